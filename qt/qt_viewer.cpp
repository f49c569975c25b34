#include "qt/qt_viewer.h"

#include <QWebEngineProfile>

#include "qt/event_forwarding.h"

namespace lantu::qt {

QtViewer::QtViewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree,
                   const QString& downloadFolder)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.widget(browser); }, state.hookTable),
      downloads_(QWebEngineProfile::defaultProfile(), downloadFolder, &view_),
      viewer_{controls_,   window_,     browsers_,   dialogs_, shell_,   clock_,
              pointer_,    screen_,     badge_,      prompt_,  network_, windowTree_,
              fullScreen_, catalogTree, resultsTree, state} {
    // Making the main window's native window is the larger part of showing it
    // the first time, and the prompt shown right after it takes longer to
    // build than to show; made while the start page loads, both stay hidden
    // until their step as before.
    clock_.prepareInNextPause([this] { (void)view_.winId(); });
    clock_.prepareInNextPause([this] { prompt_.prepare(); });
    QObject::connect(&downloads_, &Downloads::openAsDropped, &view_,
                     [this](const QString& path) { emit view_.filesDropped({path}); });
}

void QtViewer::forwardEventsTo(ViewEvents& events) {
    forwarding_ = std::make_unique<QObject>();
    forwardEvents(*this, events, *forwarding_);
}

}  // namespace lantu::qt

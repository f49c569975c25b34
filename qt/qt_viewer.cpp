#include "qt/qt_viewer.h"

#include <QWebEngineProfile>

#include "qt/event_forwarding.h"

namespace lantu::qt {

QtViewer::QtViewer(SharedState& state, CatalogTree& catalogTree, CatalogTree& resultsTree,
                   const QString& downloadFolder)
    : view_(catalogTree, resultsTree),
      windowTree_([this](Control browser) { return view_.widget(browser); }, state.hookTable),
      downloads_(downloadFolder, &view_),
      viewer_{controls_,   window_,     browsers_,   dialogs_, shell_,   clock_,
              pointer_,    screen_,     badge_,      prompt_,  network_, windowTree_,
              fullScreen_, catalogTree, resultsTree, state} {
    engine_.whenStarted([this] {
        fullScreen_.followPage();
        downloads_.follow(QWebEngineProfile::defaultProfile());
    });
    // The web engine's start, making the main window's native window (the
    // larger part of showing it the first time) and building the prompt shown
    // right after it all fit in the pause before the window shows; the
    // window and the prompt stay hidden until their step as before.
    clock_.prepareInNextPause([this] { engine_.start(); });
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

#include "qt/event_forwarding.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWebEngineView>
#include <optional>
#include <string>
#include <vector>

#include "qt/catalog_tree_view.h"
#include "qt/clickable_label.h"
#include "qt/key_codes.h"
#include "qt/tab_control.h"
#include "qt/window_keys.h"
#include "viewer/keyboard_design.h"

namespace lantu::qt {
namespace {

// Tells the keys of the key table pressed in one control, and lets the
// control have them too.
class KeyReporter : public QObject {
public:
    KeyReporter(QWidget* control, Control id, ViewEvents& events)
        : QObject(control), id_(id), events_(events) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const std::optional<int> code = windowsKeyCode(*static_cast<QKeyEvent*>(event));
            if (code && reportsKey(id_, *code)) {
                events_.controlEvent(id_, ControlEvent::KeyPressed, *code);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Control id_;
    ViewEvents& events_;
};

void forwardControlEvent(MainWindowView& view, Control id, ControlEvent event, ViewEvents& events) {
    QWidget* widget = view.widget(id);
    const auto report = [&events, id, event] { events.controlEvent(id, event); };
    switch (event) {
        case ControlEvent::Clicked:
            QObject::connect(qobject_cast<QPushButton*>(widget), &QPushButton::clicked, &view,
                             report);
            break;
        case ControlEvent::Released:
            QObject::connect(qobject_cast<ClickableLabel*>(widget), &ClickableLabel::clicked, &view,
                             report);
            break;
        case ControlEvent::DoubleClicked:
            QObject::connect(qobject_cast<CatalogTreeView*>(widget),
                             &CatalogTreeView::itemDoubleClicked, &view, report);
            break;
        case ControlEvent::SelectionMoved:
            QObject::connect(qobject_cast<CatalogTreeView*>(widget),
                             &CatalogTreeView::itemSelectionChanged, &view, report);
            break;
        case ControlEvent::TabChosen:
            QObject::connect(qobject_cast<TabControl*>(widget), &TabControl::pageChosenByUser,
                             &view, report);
            break;
        case ControlEvent::KeyPressed:
            new KeyReporter(widget, id, events);
            break;
    }
}

// Each browser tells when a page has come, loaded or not.
void forwardPageLoads(MainWindowView& view, ViewEvents& events) {
    for (Control browser : {Control::超文本浏览框1, Control::超文本浏览框2}) {
        QObject::connect(view.browser(browser), &QWebEngineView::loadFinished, &view,
                         [&events, browser] { events.pageLoaded(browser); });
    }
}

void forwardWindowEvents(MainWindowView& view, ViewEvents& events) {
    QObject::connect(&view, &MainWindowView::resized, &view,
                     [&events] { events.windowEvent(WindowEvent::Resized); });
    QObject::connect(&view, &MainWindowView::moved, &view,
                     [&events] { events.windowEvent(WindowEvent::Moved); });
    QObject::connect(&view, &MainWindowView::closing, &view,
                     [&events] { events.windowEvent(WindowEvent::CloseRequested); });
    QObject::connect(&view, &MainWindowView::filesDropped, &view,
                     [&events](const QStringList& paths) {
                         std::vector<std::string> utf8;
                         for (const QString& path : paths) {
                             utf8.push_back(path.toStdString());
                         }
                         events.filesDropped(utf8);
                     });
}

}  // namespace

void forwardEvents(QtViewer& qt, ViewEvents& events) {
    MainWindowView& view = qt.view();
    for (const ControlDesign& d : mainWindowDesign()) {
        if (d.kind == ControlKind::Timer) {
            QObject::connect(view.timer(d.id), &QTimer::timeout, &view,
                             [&events, id = d.id] { events.timerFired(id); });
        }
        for (ControlEvent event : kEveryControlEvent) {
            if (d.events.has(event)) {
                forwardControlEvent(view, d.id, event, events);
            }
        }
    }
    forwardWindowEvents(view, events);
    forwardPageLoads(view, events);
    new WindowKeys(view, view.browser(Control::超文本浏览框1), qt.fullScreen(), events);
    qt.fullScreen().forwardTo(events);
    qt.network().whenAnnouncementsArrive(
        [&events](std::vector<Text> list) { events.announcementsArrived(std::move(list)); });
    qt.prompt().forwardTo(events);
}

}  // namespace lantu::qt

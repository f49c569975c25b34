#include "qt/event_forwarding.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <string>
#include <vector>

#include "qt/catalog_tree_view.h"
#include "qt/clickable_label.h"
#include "qt/tab_control.h"

namespace lantu::qt {
namespace {

// The handlers speak Windows virtual-key codes; these keys have the same code
// in Qt, the others are not told.
int windowsKeyCode(const QKeyEvent& key) {
    constexpr int kEnter = 13, kEscape = 27;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnter;
        case Qt::Key_Escape:
            return kEscape;
        default:
            break;
    }
    const bool sameCode = key.key() == Qt::Key_Space ||
                          (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) ||
                          (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z);
    return sameCode ? key.key() : 0;
}

// Tells the keys pressed in one control and lets the control have them too.
class KeyReporter : public QObject {
public:
    KeyReporter(QWidget* control, Control id, ViewEvents& events)
        : QObject(control), id_(id), events_(events) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            if (const int code = windowsKeyCode(*static_cast<QKeyEvent*>(event)); code != 0) {
                events_.controlEvent(id_, ControlEvent::KeyPressed, code);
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

// The Qt key of a Windows virtual-key code of the shortcut table: letters and
// digits share their codes, F1 to F24 follow on from 0x70.
Qt::Key qtKey(int keyCode) {
    constexpr int kF1 = 0x70, kF24 = 0x87;
    if (keyCode >= kF1 && keyCode <= kF24) {
        return static_cast<Qt::Key>(Qt::Key_F1 + (keyCode - kF1));
    }
    return static_cast<Qt::Key>(keyCode);
}

void forwardShortcuts(MainWindowView& view, ViewEvents& events) {
    for (const ShortcutKey& key : kShortcutKeys) {
        const QKeySequence chord(key.control
                                     ? QKeyCombination(Qt::ControlModifier, qtKey(key.keyCode))
                                     : QKeyCombination(qtKey(key.keyCode)));
        auto* shortcut = new QShortcut(chord, &view);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &view,
                         [&events, id = key.shortcut] { events.shortcutPressed(id); });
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
    forwardShortcuts(view, events);
    qt.network().whenAnnouncementsArrive(
        [&events](std::vector<Text> list) { events.announcementsArrived(std::move(list)); });
    qt.prompt().forwardTo(events);
}

}  // namespace lantu::qt

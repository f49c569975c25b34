#include "qt/qt_window_tree.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWebEngineView>
#include <QWidget>

#include "viewer/context_menu.h"

namespace lantu {
namespace {

QWidget* widget(WindowHandle window) {
    return static_cast<QWidget*>(const_cast<void*>(window));
}

bool isRightButton(QEvent* event) {
    return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

}  // namespace

QtWindowTree::QtWindowTree(std::function<QWidget*(Control)> widgetOf,
                           std::vector<HookRecord>& hookTable)
    : widgetOf_(std::move(widgetOf)), hookTable_(hookTable) {}

WindowHandle QtWindowTree::windowOf(Control browser) {
    return widgetOf_(browser);
}

std::vector<WindowHandle> QtWindowTree::children(WindowHandle window) {
    std::vector<WindowHandle> result;
    for (QObject* child : widget(window)->children()) {
        if (child->isWidgetType()) {
            result.push_back(static_cast<QWidget*>(child));
        }
    }
    return result;
}

void QtWindowTree::installRightButtonFilter(WindowHandle window) {
    QWidget* w = widget(window);
    w->installEventFilter(this);
    // The page may still ask for its menu by keyboard; the view then shows none.
    if (auto* view = qobject_cast<QWebEngineView*>(w)) {
        view->setContextMenuPolicy(Qt::PreventContextMenu);
    }
}

bool QtWindowTree::eventFilter(QObject* watched, QEvent* event) {
    const WindowHandle window = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!isRightButton(event)) {
                return false;
            }
            {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                OnRightButtonDown(hookTable_, window, at.x(), at.y());
            }
            return true;
        case QEvent::MouseButtonRelease:
            return isRightButton(event);
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        case QEvent::ChildAdded: {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            const auto record = findHook(hookTable_, window);
            if (child->isWidgetType() && record) {
                auto* added = static_cast<QWidget*>(child);
                // A new widget may take the address of a destroyed one that
                // still has its record; it is filtered all the same.
                installRightButtonFilter(added);
                suppressContextMenu(*this, hookTable_, added, record->callback);
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace lantu

#include "qt/widget_tree_watch.h"

#include <QChildEvent>
#include <QObject>

namespace lantu::qt {

void watchWidgetTree(QObject* root, QObject* filter) {
    root->installEventFilter(filter);
    for (QObject* child : root->children()) {
        if (child->isWidgetType()) {
            watchWidgetTree(child, filter);
        }
    }
}

void watchAddedWidget(QEvent* event, QObject* filter) {
    if (event->type() != QEvent::ChildAdded) {
        return;
    }
    if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
        watchWidgetTree(child, filter);
    }
}

}  // namespace lantu::qt

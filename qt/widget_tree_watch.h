#pragma once

class QEvent;
class QObject;

namespace lantu::qt {

// A web view's inner widgets come and go with its pages. These install an
// event filter on a widget and every widget below it, now and later.
void watchWidgetTree(QObject* root, QObject* filter);
// For the filter's eventFilter: a widget added below a watched one is watched too.
void watchAddedWidget(QEvent* event, QObject* filter);

}  // namespace lantu::qt

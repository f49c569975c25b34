#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "viewer/hook_record.h"
#include "viewer/ports.h"

class QWidget;

namespace lantu {

// The widget tree below the browsers, and the filter that keeps right-button
// presses and releases (and the context-menu event they cause) from the
// widgets it covers. A widget created later below a covered one (a browser's
// render widget appears with its first page) is covered as soon as it is added.
class QtWindowTree : public QObject, public WindowTree {
public:
    QtWindowTree(std::function<QWidget*(Control)> widgetOf, std::vector<HookRecord>& hookTable);

    WindowHandle windowOf(Control browser) override;
    std::vector<WindowHandle> children(WindowHandle window) override;
    void installRightButtonFilter(WindowHandle window) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*(Control)> widgetOf_;
    std::vector<HookRecord>& hookTable_;
};

}  // namespace lantu

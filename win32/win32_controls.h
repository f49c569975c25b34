#pragma once

#include <map>
#include <string>

#include "viewer/ports.h"
#include "win32/main_window.h"

namespace lantu::win32 {

// The main window's controls by name, over the windows and timers of the view.
class Win32Controls : public Controls {
public:
    explicit Win32Controls(MainWindowView& view) : view_(view) {}

    int left(Control c) const override;
    int top(Control c) const override;
    int width(Control c) const override;
    int height(Control c) const override;
    void setLeft(Control c, int value) override;
    void setTop(Control c, int value) override;
    void setWidth(Control c, int value) override;
    void setHeight(Control c, int value) override;
    bool visible(Control c) const override;
    void setVisible(Control c, bool visible) override;
    bool disabled(Control c) const override;
    void setDisabled(Control c, bool disabled) override;
    std::string caption(Control c) const override;
    void setCaption(Control c, std::string_view utf8) override;
    void setTextColour(Control c, Colour colour) override;
    void setFont(Control c, const Font& font) override;
    void raise(Control c) override;
    int timerPeriod(Control timer) const override;
    void setTimerPeriod(Control timer, int milliseconds) override;
    int currentTab() const override;
    void setCurrentTab(int index) override;
    void setFocus(Control c) override;
    void toggleCurrentItem(Control tree) override;

private:
    // The control's rectangle in its container's client coordinates, in design pixels.
    RECT place(Control c) const;
    void move(Control c, const RECT& place);

    MainWindowView& view_;
    // The text of a component without a window: the open dialog's file name.
    std::map<Control, std::string> componentTexts_;
};

}  // namespace lantu::win32

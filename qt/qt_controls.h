#pragma once

#include <map>
#include <string>

#include "qt/main_window.h"
#include "viewer/ports.h"

namespace lantu::qt {

// The main window's controls by name, over the widgets and timers of the view.
class QtControls : public Controls {
public:
    explicit QtControls(MainWindowView& view) : view_(view) {}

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
    QWidget& widget(Control c) const;

    MainWindowView& view_;
    // The text of a component without a widget: the open dialog's file name.
    std::map<Control, std::string> componentTexts_;
};

}  // namespace lantu::qt

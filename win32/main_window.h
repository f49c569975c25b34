#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "catalog/catalog_tree.h"
#include "viewer/control.h"
#include "viewer/ports.h"
#include "win32/catalog_tree_view.h"
#include "win32/dpi_scale.h"

namespace lantu::win32 {

// What the main window and its controls report. The wiring binds each to its
// handler; an unbound event is ignored.
struct WindowEvents {
    std::function<void()> resized;
    std::function<void()> moved;
    std::function<void()> closing;
    std::function<void(const std::vector<std::wstring>& paths)> filesDropped;
    // A button pressed, or the left button released on a label or picture box.
    std::function<void(Control)> clicked;
    std::function<void(Control, int virtualKey)> keyPressed;
    // The user chose another page of 选择夹1; the program's own changes are not told.
    std::function<void()> tabChosen;
    std::function<void(Control timer)> timerFired;
    std::function<void(std::vector<Text> announcements)> announcementsArrived;
};

// One control of the design as a window, and what the window itself does not keep.
struct ControlWindow {
    HWND hwnd = nullptr;
    int tabPage = -1;
    bool shown = true;  // its own flag: true on a page that is not current
    std::optional<COLORREF> textColour;
    Font fontDesign;
    HFONT font = nullptr;  // owned: fontDesign at the window's scale
    int timerPeriod = 0;   // timers only
};

// The main window with every control of its design, each at its design place
// in its container. Controls on a page of 选择夹1 are children of the tab
// control, placed relative to it, and shown while their page is current.
// Places and fonts are the design's at the window's DPI; when the window
// moves to a monitor of another DPI, every control keeps its place in design
// pixels and takes the new scale.
class MainWindowView {
public:
    MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree);
    ~MainWindowView();
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

    HWND handle() const { return hwnd_; }
    WindowEvents& events() { return events_; }
    DpiScale scale() const { return scale_; }

    // Null for the components without a window (timers, open dialog, drop target).
    HWND window(Control control) const;
    std::optional<Control> controlOf(HWND window) const;
    ControlWindow& control(Control control) { return controls_.at(control); }
    CatalogTreeView& tree(Control control) { return *trees_.at(control); }

    void setFont(Control control, const Font& design);
    void setTimerPeriod(Control timer, int milliseconds);
    int currentTab() const;
    void setCurrentTab(int index);
    void applyVisibility(Control control);

    // The window reports its size once it is shown, as it does on every change.
    void reportSize();

private:
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT notify(const NMHDR& header);
    LRESULT colourControl(HDC dc, HWND control, int background);
    bool setCursor(HWND under, int hitTest);
    void changeScale(DpiScale scale, const RECT& suggested);
    void applyFont(ControlWindow& control);
    void dropFiles(HDROP drop);
    void createControls(CatalogTree& catalogTree, CatalogTree& resultsTree);
    HWND createControl(const ControlDesign& design, const RECT& place, HWND parent, int id);
    HWND containerOf(const ControlDesign& design) const;

    HWND hwnd_ = nullptr;
    DpiScale scale_;
    WindowEvents events_;
    std::map<Control, ControlWindow> controls_;
    std::map<Control, std::unique_ptr<CatalogTreeView>> trees_;
};

}  // namespace lantu::win32

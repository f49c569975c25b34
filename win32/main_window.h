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
#include "viewer/view_events.h"
#include "win32/catalog_tree_view.h"
#include "win32/dpi_scale.h"
#include "win32/full_screen_player.h"

namespace lantu::win32 {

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
// Until it is told where to, it reports nothing and closes as any window does.
class MainWindowView {
public:
    MainWindowView(CatalogTree& catalogTree, CatalogTree& resultsTree);
    ~MainWindowView();
    MainWindowView(const MainWindowView&) = delete;
    MainWindowView& operator=(const MainWindowView&) = delete;

    HWND handle() const { return hwnd_; }
    DpiScale scale() const { return scale_; }
    // The view whose main window `window` is, or null.
    static MainWindowView* of(HWND window);
    // Every event the design table lists for a control, the timers' ticks, the
    // window's own events, drops and the announcement list go to `events`.
    void forwardTo(ViewEvents& events);

    // Null for the components without a window (timers, open dialog, drop target).
    HWND window(Control control) const;
    std::optional<Control> controlOf(HWND window) const;
    ControlWindow& control(Control control) { return controls_.at(control); }
    CatalogTreeView& tree(Control control) { return *trees_.at(control); }

    // A control's place in its container, in physical pixels. While the
    // player covers the screen, its place is the one it goes back to.
    RECT placeOf(Control control) const;
    void setPlace(Control control, const RECT& physical);
    FullScreenPlayer& fullScreen() { return *fullScreen_; }

    void setFont(Control control, const Font& design);
    void setTimerPeriod(Control timer, int milliseconds);
    int currentTab() const;
    void setCurrentTab(int index);
    void applyVisibility(Control control);

    // The window reports its size once it is shown, as it does on every change.
    void reportSize();
    // One of the shortcut keys was pressed somewhere in the window.
    void reportShortcut(Shortcut shortcut);

private:
    static constexpr int kFirstControlId = 1000;
    static constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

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

    void report(Control control, ControlEvent event, int keyCode = 0);
    void forwardBrowserEvents();
    void reportFullScreen(FullScreenEvent event);

    HWND hwnd_ = nullptr;
    DpiScale scale_;

    ViewEvents* events_ = nullptr;
    std::map<Control, ControlWindow> controls_;
    std::map<Control, std::unique_ptr<CatalogTreeView>> trees_;
    std::optional<FullScreenPlayer> fullScreen_;
};

}  // namespace lantu::win32

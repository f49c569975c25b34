#pragma once

#include <windows.h>

#include <exdisp.h>
#include <mshtml.h>
#include <wrl/client.h>

#include <functional>
#include <string>
#include <string_view>

#include "viewer/zoom_steps.h"

namespace lantu::win32 {

class BrowserSite;

// The system's web browser control (CLSID_WebBrowser) in a child window of
// our own, with the small OLE container it needs: a client site, an in-place
// site and frame, and a sink for its events. The control fills the window.
class BrowserHost {
public:
    // The window and its control; the window owns the host.
    static HWND create(HWND parent, int id, int left, int top, int width, int height);
    static BrowserHost* of(HWND window);

    // The container side the control talks to (its client site).
    Microsoft::WRL::ComPtr<IOleClientSite> site() const;

    void navigate(std::wstring_view address);
    void refresh();
    // The control's document, when it has an HTML one at this moment.
    Microsoft::WRL::ComPtr<IHTMLDocument2> document() const;
    // Gives a key meant for a page (Tab, Enter in a form, copying) to its
    // control first; true when the control took it.
    static bool translateAccelerator(MSG& message);

    // The page shown larger or smaller (the control's optical zoom), and every
    // page after it too.
    void setZoom(int percent);
    int zoom() const { return zoomPercent_; }

    // Asks the page every quarter second whether it shows an element full
    // screen, which the control has no documented way to tell its host.
    // `changed` hears each change.
    void watchPageFullScreen(std::function<void(bool fullScreen)> changed);
    // Asks the page to show its element in its place again.
    void exitPageFullScreen();

    // Between a navigation asked for here and its document completing or failing.
    bool navigating() const { return navigating_; }

    // Told of every navigation the control is about to make, with its address.
    std::function<void(const std::wstring& address)> beforeNavigate;

private:
    friend class BrowserSite;

    explicit BrowserHost(HWND window);
    ~BrowserHost();
    void embed();
    void resize();
    void navigationEnded(IDispatch* frame);
    bool pageIsFullScreen() const;

    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    BrowserSite* site_;
    Microsoft::WRL::ComPtr<IOleObject> object_;
    Microsoft::WRL::ComPtr<IWebBrowser2> browser_;
    Microsoft::WRL::ComPtr<IConnectionPoint> events_;
    DWORD eventsCookie_ = 0;
    bool navigating_ = false;
    int zoomPercent_ = kActualSizePercent;
    std::function<void(bool)> pageFullScreenChanged_;
    bool pageFullScreen_ = false;
};

}  // namespace lantu::win32

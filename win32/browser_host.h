#pragma once

#include <windows.h>

#include <exdisp.h>
#include <mshtml.h>
#include <wrl/client.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "win32/page_full_screen_watch.h"

namespace lantu::win32 {

class BrowserSite;

// The system's web browser control (CLSID_WebBrowser) in a child window of
// our own, with the small OLE container it needs (`BrowserSite`). The
// control fills the window.
class BrowserHost {
public:
    // The window and its control; the window owns the host.
    static HWND create(HWND parent, int id, int left, int top, int width, int height);
    static BrowserHost* of(HWND window);

    HWND window() const { return window_; }
    // The control itself, as OLE sees it; null where none could be made.
    Microsoft::WRL::ComPtr<IOleObject> control() const { return object_; }

    void navigate(std::wstring_view address);
    void refresh();
    // The control's document, when it has an HTML one at this moment.
    Microsoft::WRL::ComPtr<IHTMLDocument2> document() const;
    // Our page has been written into the document: a lesson page shows.
    void pageWritten();
    // Gives a key meant for a page (Tab, Enter in a form, copying) to the
    // control holding the focus first; true when the control took it.
    static bool translateAccelerator(MSG& message);

    // The page shown larger or smaller (the control's optical zoom). A page
    // that comes later starts at the control's own size.
    void setZoom(int percent);

    // `changed` hears each time the page starts or stops showing an element
    // over the screen.
    void watchPageFullScreen(std::function<void(bool fullScreen)> changed);
    // Asks the page to show its element in its place again.
    void exitPageFullScreen();
    PageFullScreenWatch* pageFullScreenWatch() { return fullScreenWatch_.get(); }

    // Between a navigation asked for here and its document completing or failing.
    bool navigating() const { return navigating_; }

    // Told of every navigation the control is about to make, with its address.
    std::function<void(const std::wstring& address)> beforeNavigate;
    // Told when the control has shown a page, or failed to, whatever asked for it.
    std::function<void()> pageLoaded;

private:
    friend class BrowserSite;

    explicit BrowserHost(HWND window);
    ~BrowserHost();
    void embed();
    void resize();
    void navigationEnded(IDispatch* frame, bool withDocument);

    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
    BrowserSite* site_;
    Microsoft::WRL::ComPtr<IOleObject> object_;
    Microsoft::WRL::ComPtr<IWebBrowser2> browser_;
    Microsoft::WRL::ComPtr<IOleInPlaceActiveObject> activeObject_;  // as the control sets it
    Microsoft::WRL::ComPtr<IConnectionPoint> events_;
    DWORD eventsCookie_ = 0;
    bool navigating_ = false;
    std::unique_ptr<PageFullScreenWatch> fullScreenWatch_;
};

}  // namespace lantu::win32

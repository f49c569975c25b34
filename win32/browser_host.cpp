#include "win32/browser_host.h"

#include <oleidl.h>

#include "win32/browser_site.h"
#include "win32/document_mode.h"
#include "win32/window_class.h"
#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kClassName[] = L"LantuBrowserHost";

}  // namespace

HWND BrowserHost::create(HWND parent, int id, int left, int top, int width, int height) {
    registerWindowClass(kClassName, windowProcedure, systemColourBrush(COLOR_WINDOW));
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left, top,
                           width, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

BrowserHost* BrowserHost::of(HWND window) {
    wchar_t name[32] = {};
    if (window == nullptr || GetClassNameW(window, name, 32) == 0 ||
        lstrcmpW(name, kClassName) != 0) {
        return nullptr;
    }
    return reinterpret_cast<BrowserHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK BrowserHost::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            auto* host = new BrowserHost(hwnd);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
            host->embed();
            return 0;
        }
        case WM_SIZE:
            if (BrowserHost* host = of(hwnd)) {
                host->resize();
            }
            return 0;
        case WM_TIMER:
            if (BrowserHost* host = of(hwnd); host != nullptr && host->fullScreenWatch_ &&
                                              wParam == PageFullScreenWatch::kTimer) {
                host->fullScreenWatch_->tick();
            }
            return 0;
        case kPageFullScreenChanged:
            if (BrowserHost* host = of(hwnd); host != nullptr && host->fullScreenWatch_) {
                host->fullScreenWatch_->changeHeard();
            }
            return 0;
        case WM_DESTROY:
            delete of(hwnd);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

BrowserHost::BrowserHost(HWND window) : window_(window), site_(new BrowserSite(this)) {}

// Without a browser control (none installed) the window stays an empty area.
// The control reads its document mode when the first one is made.
void BrowserHost::embed() {
    static const bool modeAskedFor = [] {
        askForCurrentDocumentMode();
        return true;
    }();
    (void)modeAskedFor;
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&object_)))) {
        return;
    }
    object_->SetClientSite(site_);
    RECT area;
    GetClientRect(window_, &area);
    object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_, 0, window_, &area);
    if (FAILED(object_.As(&browser_))) {
        return;
    }
    // Files dropped on a page belong to the main window, not to the page.
    browser_->put_RegisterAsDropTarget(VARIANT_FALSE);
    ComPtr<IConnectionPointContainer> points;
    if (SUCCEEDED(browser_.As(&points)) &&
        SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &events_))) {
        events_->Advise(static_cast<IDispatch*>(site_), &eventsCookie_);
    }
}

// The watch goes first: its document may call it until it has let go.
BrowserHost::~BrowserHost() {
    fullScreenWatch_.reset();
    site_->detach();
    activeObject_.Reset();
    if (events_) {
        events_->Unadvise(eventsCookie_);
    }
    if (object_) {
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
    }
    site_->Release();
}

void BrowserHost::resize() {
    ComPtr<IOleInPlaceObject> inPlace;
    if (object_ && SUCCEEDED(object_.As(&inPlace))) {
        RECT area;
        GetClientRect(window_, &area);
        inPlace->SetObjectRects(&area, &area);
    }
}

// The page shown goes with the navigation: nothing of it is full screen any more.
void BrowserHost::navigate(std::wstring_view address) {
    if (!browser_) {
        return;
    }
    if (fullScreenWatch_) {
        fullScreenWatch_->forget();
    }
    BSTR url = SysAllocStringLen(address.data(), static_cast<UINT>(address.size()));
    VARIANT none;
    VariantInit(&none);
    navigating_ = true;
    if (FAILED(browser_->Navigate(url, &none, &none, &none, &none))) {
        navigating_ = false;
    }
    SysFreeString(url);
}

void BrowserHost::refresh() {
    if (browser_) {
        browser_->Refresh();
    }
}

ComPtr<IHTMLDocument2> BrowserHost::document() const {
    ComPtr<IDispatch> dispatch;
    ComPtr<IHTMLDocument2> document;
    if (browser_ && SUCCEEDED(browser_->get_Document(&dispatch)) && dispatch) {
        dispatch.As(&document);
    }
    return document;
}

void BrowserHost::pageWritten() {
    if (fullScreenWatch_) {
        fullScreenWatch_->follow(document().Get(), true);
    }
}

// The object the control made active takes the keys; before it has made
// one, the control's own.
bool BrowserHost::translateAccelerator(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return false;
    }
    for (HWND window = message.hwnd; window != nullptr; window = GetParent(window)) {
        BrowserHost* host = of(window);
        if (host == nullptr) {
            continue;
        }
        ComPtr<IOleInPlaceActiveObject> active = host->activeObject_;
        if (!active && host->browser_) {
            host->browser_.As(&active);
        }
        return active && active->TranslateAccelerator(&message) == S_OK;
    }
    return false;
}

void BrowserHost::watchPageFullScreen(std::function<void(bool fullScreen)> changed) {
    fullScreenWatch_ =
        changed ? std::make_unique<PageFullScreenWatch>(window_, std::move(changed)) : nullptr;
}

void BrowserHost::exitPageFullScreen() {
    if (fullScreenWatch_) {
        fullScreenWatch_->exitPageFullScreen();
    }
}

void BrowserHost::setZoom(int percent) {
    if (!browser_) {
        return;
    }
    VARIANT zoom;
    VariantInit(&zoom);
    zoom.vt = VT_I4;
    zoom.lVal = percent;
    browser_->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr);
}

// Only the top frame's document ends a navigation; a page's frames come and go.
void BrowserHost::navigationEnded(IDispatch* frame, bool withDocument) {
    ComPtr<IUnknown> frameIdentity;
    ComPtr<IUnknown> topIdentity;
    if (frame == nullptr || FAILED(frame->QueryInterface(IID_PPV_ARGS(&frameIdentity))) ||
        FAILED(browser_.As(&topIdentity)) || frameIdentity != topIdentity) {
        return;
    }
    navigating_ = false;
    if (fullScreenWatch_ && withDocument) {
        fullScreenWatch_->follow(document().Get(), false);
    }
    if (pageLoaded) {
        pageLoaded();
    }
}

}  // namespace lantu::win32

#include "win32/browser_host.h"

#include <exdispid.h>
#include <mshtmhst.h>
#include <oleidl.h>

#include "win32/document_mode.h"
#include "win32/window_class.h"

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kClassName[] = L"LantuBrowserHost";
constexpr UINT_PTR kFullScreenWatch = 1;
constexpr UINT kFullScreenWatchPeriod = 250;  // ms

// The address a BeforeNavigate2 event carries, by reference as the control sends it.
std::wstring addressArgument(const VARIANT& argument) {
    const VARIANT* value = (argument.vt & VT_BYREF) != 0 ? argument.pvarVal : &argument;
    if (value == nullptr || value->vt != VT_BSTR || value->bstrVal == nullptr) {
        return {};
    }
    return {value->bstrVal, SysStringLen(value->bstrVal)};
}

}  // namespace

// The container side of the control: the one COM object it talks to. It
// lives as long as the control holds it; the host only points at it.
class BrowserSite : public IOleClientSite,
                    public IOleInPlaceSite,
                    public IOleInPlaceFrame,
                    public IDocHostUIHandler,
                    public IDispatch {
public:
    explicit BrowserSite(BrowserHost* host) : host_(host) {}

    void detach() { host_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == IID_IUnknown || riid == IID_IOleClientSite) {
            *object = static_cast<IOleClientSite*>(this);
        } else if (riid == IID_IOleWindow || riid == IID_IOleInPlaceSite) {
            *object = static_cast<IOleInPlaceSite*>(this);
        } else if (riid == IID_IOleInPlaceUIWindow || riid == IID_IOleInPlaceFrame) {
            *object = static_cast<IOleInPlaceFrame*>(this);
        } else if (riid == IID_IDocHostUIHandler) {
            *object = static_cast<IDocHostUIHandler*>(this);
        } else if (riid == IID_IDispatch || riid == DIID_DWebBrowserEvents2) {
            *object = static_cast<IDispatch*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        *moniker = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, for both the in-place site and the frame
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        *window = host_ != nullptr ? host_->window_ : nullptr;
        return *window != nullptr ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame,
                                               IOleInPlaceUIWindow** document, LPRECT position,
                                               LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
        *frame = static_cast<IOleInPlaceFrame*>(this);
        AddRef();
        *document = nullptr;
        const HWND window = host_ != nullptr ? host_->window_ : nullptr;
        GetClientRect(window, position);
        GetClientRect(window, clip);
        info->fMDIApp = FALSE;
        info->hwndFrame = GetAncestor(window, GA_ROOT);
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow and IOleInPlaceFrame: no tool space, menus or status line.
    HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override {
        return INPLACE_E_NOTOOLSPACE;
    }
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
    // For the frame and the UI handler alike.
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IDocHostUIHandler: the pages have no 3-D border, follow the visual
    // style and scale with the screen as the windows do. Everything else is
    // left as the control does it when its host has no handler: S_FALSE or
    // E_NOTIMPL lets it go on its own way. Right clicks never reach a page
    // (the context-menu hooks), so the menu is never asked for.
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override {
        if (info == nullptr || info->cbSize < sizeof(DOCHOSTUIINFO)) {
            return E_INVALIDARG;
        }
        info->dwFlags = kHostFlags;
        info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
        info->pchHostCss = nullptr;
        info->pchHostNS = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*,
                                     IOleInPlaceFrame*, IOleInPlaceUIWindow*) override {
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE HideUI() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UpdateUI() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, const GUID*, DWORD) override {
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* key, DWORD) override {
        *key = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget*, IDropTarget** target) override {
        *target = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** external) override {
        *external = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD, LPWSTR, LPWSTR* translated) override {
        *translated = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject*, IDataObject** filtered) override {
        *filtered = nullptr;
        return S_FALSE;
    }

    // IDispatch, as the sink of DWebBrowserEvents2
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                     VARIANT*, EXCEPINFO*, UINT*) override {
        if (host_ == nullptr || parameters == nullptr) {
            return S_OK;
        }
        // The arguments come last first: rgvarg[cArgs - 1] is the frame's IDispatch.
        const UINT count = parameters->cArgs;
        switch (id) {
            case DISPID_BEFORENAVIGATE2:
                if (count >= 2 && host_->beforeNavigate) {
                    host_->beforeNavigate(addressArgument(parameters->rgvarg[count - 2]));
                }
                break;
            case DISPID_DOCUMENTCOMPLETE:
            case DISPID_NAVIGATEERROR:
                if (count >= 1 && parameters->rgvarg[count - 1].vt == VT_DISPATCH) {
                    host_->navigationEnded(parameters->rgvarg[count - 1].pdispVal);
                }
                break;
            default:
                break;
        }
        return S_OK;
    }

private:
    static constexpr DWORD kHostFlags =
        DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_DPI_AWARE;

    virtual ~BrowserSite() = default;

    BrowserHost* host_;
    ULONG references_ = 1;
};

HWND BrowserHost::create(HWND parent, int id, int left, int top, int width, int height) {
    registerWindowClass(kClassName, windowProcedure, systemColourBrush(COLOR_WINDOW));
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left, top,
                           width, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
}

BrowserHost* BrowserHost::of(HWND window) {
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
            if (BrowserHost* host = of(hwnd); host != nullptr && wParam == kFullScreenWatch) {
                const bool fullScreen = host->pageIsFullScreen();
                if (fullScreen != host->pageFullScreen_) {
                    host->pageFullScreen_ = fullScreen;
                    host->pageFullScreenChanged_(fullScreen);
                }
            }
            return 0;
        case WM_DESTROY:
            KillTimer(hwnd, kFullScreenWatch);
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

BrowserHost::~BrowserHost() {
    site_->detach();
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

void BrowserHost::navigate(std::wstring_view address) {
    if (!browser_) {
        return;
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

ComPtr<IOleClientSite> BrowserHost::site() const {
    return static_cast<IOleClientSite*>(site_);
}

ComPtr<IHTMLDocument2> BrowserHost::document() const {
    ComPtr<IDispatch> dispatch;
    ComPtr<IHTMLDocument2> document;
    if (browser_ && SUCCEEDED(browser_->get_Document(&dispatch)) && dispatch) {
        dispatch.As(&document);
    }
    return document;
}

bool BrowserHost::translateAccelerator(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return false;
    }
    wchar_t name[32] = {};
    for (HWND window = message.hwnd; window != nullptr; window = GetParent(window)) {
        GetClassNameW(window, name, 32);
        if (lstrcmpW(name, kClassName) != 0) {
            continue;
        }
        BrowserHost* host = of(window);
        ComPtr<IOleInPlaceActiveObject> active;
        return host != nullptr && host->browser_ && SUCCEEDED(host->browser_.As(&active)) &&
               active->TranslateAccelerator(&message) == S_OK;
    }
    return false;
}

void BrowserHost::watchPageFullScreen(std::function<void(bool fullScreen)> changed) {
    pageFullScreenChanged_ = std::move(changed);
    SetTimer(window_, kFullScreenWatch, kFullScreenWatchPeriod, nullptr);
}

namespace {

// A member of the document called by name, as a script would: its result, or empty.
VARIANT callDocument(IHTMLDocument2* document, const wchar_t* member, WORD how) {
    VARIANT result;
    VariantInit(&result);
    DISPID id = 0;
    auto* name = const_cast<LPOLESTR>(member);
    DISPPARAMS none{};
    if (document != nullptr &&
        SUCCEEDED(document->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
        document->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, how, &none, &result, nullptr, nullptr);
    }
    return result;
}

}  // namespace

bool BrowserHost::pageIsFullScreen() const {
    VARIANT element = callDocument(document().Get(), L"msFullscreenElement", DISPATCH_PROPERTYGET);
    const bool fullScreen = element.vt == VT_DISPATCH && element.pdispVal != nullptr;
    VariantClear(&element);
    return fullScreen;
}

void BrowserHost::exitPageFullScreen() {
    VARIANT result = callDocument(document().Get(), L"msExitFullscreen", DISPATCH_METHOD);
    VariantClear(&result);
}

void BrowserHost::setZoom(int percent) {
    zoomPercent_ = percent;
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
void BrowserHost::navigationEnded(IDispatch* frame) {
    ComPtr<IUnknown> frameIdentity;
    ComPtr<IUnknown> topIdentity;
    if (frame != nullptr && SUCCEEDED(frame->QueryInterface(IID_PPV_ARGS(&frameIdentity))) &&
        SUCCEEDED(browser_.As(&topIdentity)) && frameIdentity == topIdentity) {
        navigating_ = false;
        // Each new document starts at the control's own zoom.
        if (zoomPercent_ != kActualSizePercent) {
            setZoom(zoomPercent_);
        }
    }
}

}  // namespace lantu::win32

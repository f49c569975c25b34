#include "win32/browser_site.h"

#include <exdispid.h>

#include <string>

#include "win32/browser_host.h"

namespace lantu::win32 {
namespace {

// The address a BeforeNavigate2 event carries, by reference as the control sends it.
std::wstring addressArgument(const VARIANT& argument) {
    const VARIANT* value = (argument.vt & VT_BYREF) != 0 ? argument.pvarVal : &argument;
    if (value == nullptr || value->vt != VT_BSTR || value->bstrVal == nullptr) {
        return {};
    }
    return {value->bstrVal, SysStringLen(value->bstrVal)};
}

}  // namespace

HRESULT STDMETHODCALLTYPE BrowserSite::QueryInterface(REFIID riid, void** object) {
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

ULONG STDMETHODCALLTYPE BrowserSite::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT STDMETHODCALLTYPE BrowserSite::GetWindow(HWND* window) {
    *window = host_ != nullptr ? host_->window() : nullptr;
    return *window != nullptr ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE BrowserSite::GetWindowContext(IOleInPlaceFrame** frame,
                                                        IOleInPlaceUIWindow** document,
                                                        LPRECT position, LPRECT clip,
                                                        LPOLEINPLACEFRAMEINFO info) {
    *frame = static_cast<IOleInPlaceFrame*>(this);
    AddRef();
    *document = nullptr;
    const HWND window = host_ != nullptr ? host_->window() : nullptr;
    GetClientRect(window, position);
    GetClientRect(window, clip);
    info->fMDIApp = FALSE;
    info->hwndFrame = GetAncestor(window, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
}

// The object the control makes active when it takes the focus is the one
// that takes the keys meant for a page.
HRESULT STDMETHODCALLTYPE BrowserSite::SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) {
    if (host_ != nullptr) {
        host_->activeObject_ = active;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserSite::GetHostInfo(DOCHOSTUIINFO* info) {
    if (info == nullptr || info->cbSize < sizeof(DOCHOSTUIINFO)) {
        return E_INVALIDARG;
    }
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME | DOCHOSTUIFLAG_DPI_AWARE;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    info->pchHostCss = nullptr;
    info->pchHostNS = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserSite::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters,
                                              VARIANT*, EXCEPINFO*, UINT*) {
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
                host_->navigationEnded(parameters->rgvarg[count - 1].pdispVal,
                                       id == DISPID_DOCUMENTCOMPLETE);
            }
            break;
        default:
            break;
    }
    return S_OK;
}

}  // namespace lantu::win32

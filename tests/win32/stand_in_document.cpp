#include "tests/win32/stand_in_document.h"

#include <algorithm>

namespace lantu::win32::testing {
namespace {

constexpr DISPID kElement = 1;
constexpr DISPID kExit = 2;

// The element shown full screen: any object will do, the document's own.
class Element : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }
};

Element video;

}  // namespace

Microsoft::WRL::ComPtr<StandInDocument> StandInDocument::make(bool withChangeEvent) {
    Microsoft::WRL::ComPtr<StandInDocument> document;
    document.Attach(new StandInDocument(withChangeEvent));
    return document;
}

StandInDocument::~StandInDocument() {
    for (IDispatch* listener : listeners_) {
        listener->Release();
    }
}

ULONG STDMETHODCALLTYPE StandInDocument::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

void StandInDocument::showFullScreen(bool shown) {
    shown_ = shown;
    const std::vector<IDispatch*> listening = listeners_;
    for (IDispatch* listener : listening) {
        DISPPARAMS none{};
        listener->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                         nullptr, nullptr, nullptr);
    }
}

HRESULT STDMETHODCALLTYPE StandInDocument::QueryInterface(REFIID riid, void** object) {
    if (riid == IID_IUnknown || riid == IID_IDispatch ||
        (riid == __uuidof(IEventTarget) && withChangeEvent_)) {
        *object = static_cast<IEventTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE StandInDocument::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInDocument::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                                         DISPID* ids) {
    if (count != 1) {
        return DISP_E_UNKNOWNNAME;
    }
    const std::wstring name = names[0];
    if (name == L"msFullscreenElement") {
        ids[0] = kElement;
    } else if (name == L"msExitFullscreen") {
        ids[0] = kExit;
    } else {
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInDocument::Invoke(DISPID id, REFIID, LCID, WORD how, DISPPARAMS*,
                                                  VARIANT* result, EXCEPINFO*, UINT*) {
    if (id == kElement && (how & DISPATCH_PROPERTYGET) != 0 && result != nullptr) {
        ++asked_;
        VariantInit(result);
        if (shown_) {
            result->vt = VT_DISPATCH;
            result->pdispVal = &video;
        } else {
            result->vt = VT_NULL;
        }
        return S_OK;
    }
    if (id == kExit && (how & DISPATCH_METHOD) != 0) {
        ++exitsAsked_;
        if (toldToLeave) {
            toldToLeave();
        }
        showFullScreen(false);
        return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT STDMETHODCALLTYPE StandInDocument::addEventListener(BSTR type, IDispatch* listener,
                                                            VARIANT_BOOL) {
    if (std::wstring(type, SysStringLen(type)) != L"MSFullscreenChange") {
        return E_INVALIDARG;
    }
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listener->AddRef();
        listeners_.push_back(listener);
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE StandInDocument::removeEventListener(BSTR, IDispatch* listener,
                                                               VARIANT_BOOL) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) {
        (*it)->Release();
        listeners_.erase(it);
    }
    return S_OK;
}

}  // namespace lantu::win32::testing

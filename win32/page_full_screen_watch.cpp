#include "win32/page_full_screen_watch.h"

#include <mshtml.h>

#include "win32/waiting.h"
#include "win32/window_messages.h"

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

constexpr UINT kAskingPeriod = 250;  // ms
constexpr wchar_t kChangeEvent[] = L"MSFullscreenChange";

// A member of the document called by name, as a script would: its result, or empty.
VARIANT callDocument(IDispatch* document, const wchar_t* member, WORD how) {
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

bool showsElementFullScreen(IDispatch* document) {
    VARIANT element = callDocument(document, L"msFullscreenElement", DISPATCH_PROPERTYGET);
    const bool fullScreen = element.vt == VT_DISPATCH && element.pdispVal != nullptr;
    VariantClear(&element);
    return fullScreen;
}

// The event's name as the document takes it, freed with the call.
class EventName {
public:
    EventName() : name_(SysAllocString(kChangeEvent)) {}
    ~EventName() { SysFreeString(name_); }
    EventName(const EventName&) = delete;
    EventName& operator=(const EventName&) = delete;
    operator BSTR() const { return name_; }

private:
    BSTR name_;
};

}  // namespace

// What the document calls with each change event. It lives as long as a
// document holds it; the watch lets go of it when it goes.
class FullScreenListener : public IDispatch {
public:
    explicit FullScreenListener(PageFullScreenWatch* watch) : watch_(watch) {}
    void detach() { watch_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (riid == IID_IUnknown || riid == IID_IDispatch) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    // The event itself says nothing of the change: the document is asked.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        if (watch_ != nullptr) {
            watch_->check();
        }
        return S_OK;
    }

private:
    virtual ~FullScreenListener() = default;

    PageFullScreenWatch* watch_;
    ULONG references_ = 1;
};

PageFullScreenWatch::PageFullScreenWatch(HWND browser, std::function<void(bool)> changed)
    : browser_(browser), changed_(std::move(changed)), listener_(new FullScreenListener(this)) {}

PageFullScreenWatch::~PageFullScreenWatch() {
    listener_->detach();
    stopListening();
    listener_->Release();
}

// A document written again keeps its identity but may have dropped its
// listeners, so it is listened to again; the same listener is taken once.
void PageFullScreenWatch::follow(IDispatch* document, bool lessonPage) {
    stopListening();
    document_ = document;
    if (!document_) {
        return;
    }
    ComPtr<IEventTarget> target;
    listening_ = SUCCEEDED(document_.As(&target)) &&
                 SUCCEEDED(target->addEventListener(EventName(), listener_, VARIANT_FALSE));
    asking_ = !listening_ && lessonPage;
    if (asking_) {
        SetTimer(browser_, kTimer, kAskingPeriod, nullptr);
    }
    check();
}

void PageFullScreenWatch::forget() {
    stopListening();
    if (fullScreen_) {
        fullScreen_ = false;
        changed_(false);
    }
}

void PageFullScreenWatch::stopListening() {
    if (document_ && listening_) {
        ComPtr<IEventTarget> target;
        if (SUCCEEDED(document_.As(&target))) {
            target->removeEventListener(EventName(), listener_, VARIANT_FALSE);
        }
    }
    if (asking_) {
        KillTimer(browser_, kTimer);
    }
    document_.Reset();
    listening_ = asking_ = false;
}

void PageFullScreenWatch::changeHeard() {
    if (listening_) {
        check();
    }
}

void PageFullScreenWatch::tick() {
    if (asking_ && mayAsk(browser_)) {
        check();
    }
}

// The main window is the root owner both of the control in its place and of
// the control covering the screen.
bool PageFullScreenWatch::mayAsk(HWND browser) {
    const HWND main = GetAncestor(browser, GA_ROOTOWNER);
    return !waitingForWork() && IsWindowVisible(browser) && IsWindowEnabled(main) &&
           !IsIconic(main);
}

void PageFullScreenWatch::check() {
    const bool fullScreen = showsElementFullScreen(document_.Get());
    if (fullScreen != fullScreen_) {
        fullScreen_ = fullScreen;
        changed_(fullScreen);
    }
}

// The player is home already: what the page says from now on counts, its
// answer to this too.
void PageFullScreenWatch::exitPageFullScreen() {
    fullScreen_ = false;
    VARIANT result = callDocument(document_.Get(), L"msExitFullscreen", DISPATCH_METHOD);
    VariantClear(&result);
}

}  // namespace lantu::win32

#pragma once

#include <windows.h>

#include <mshtml.h>
#include <wrl/client.h>

#include <functional>
#include <string>
#include <vector>

namespace lantu::win32::testing {

// Stands in for the document of a page, which Wine's browser control never
// delivers (it has no page engine): what a page with a video shows of its
// full screen to a script, msFullscreenElement and msExitFullscreen, and,
// where `withChangeEvent`, its change event, heard by addEventListener.
// Counted as COM objects are: whoever holds it keeps it.
class StandInDocument : public IEventTarget {
public:
    static Microsoft::WRL::ComPtr<StandInDocument> make(bool withChangeEvent);

    // The page puts its video over the screen, or takes it back, as its own
    // full-screen button does (and msExitFullscreen, the latter): the
    // element changes, then the event comes.
    void showFullScreen(bool shown);

    int listeners() const { return static_cast<int>(listeners_.size()); }
    // How often it was asked for its full-screen element, and told to leave.
    int asked() const { return asked_; }
    int exitsAsked() const { return exitsAsked_; }
    // Called when it is told to leave full screen, before it does.
    std::function<void()> toldToLeave;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD how, DISPPARAMS*,
                                     VARIANT* result, EXCEPINFO*, UINT*) override;
    HRESULT STDMETHODCALLTYPE addEventListener(BSTR type, IDispatch* listener,
                                               VARIANT_BOOL useCapture) override;
    HRESULT STDMETHODCALLTYPE removeEventListener(BSTR type, IDispatch* listener,
                                                  VARIANT_BOOL useCapture) override;
    HRESULT STDMETHODCALLTYPE dispatchEvent(IDOMEvent*, VARIANT_BOOL*) override {
        return E_NOTIMPL;
    }

private:
    explicit StandInDocument(bool withChangeEvent) : withChangeEvent_(withChangeEvent) {}
    virtual ~StandInDocument();

    bool withChangeEvent_;
    bool shown_ = false;
    int asked_ = 0;
    int exitsAsked_ = 0;
    std::vector<IDispatch*> listeners_;
    ULONG references_ = 1;
};

}  // namespace lantu::win32::testing

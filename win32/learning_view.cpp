#include "win32/learning_view.h"

#include <mshtml.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <cmath>
#include <optional>

#include "viewer/learning_handlers.h"
#include "win32/browser_host.h"
#include "win32/win32_viewer.h"

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

constexpr UINT kVideoReadInterval = 1000;
// A thread timer's procedure is told only its id: the one view that follows a video.
Win32LearningView* following = nullptr;

// A member of a script object called by name, as a script would: its
// result, or empty. `argument`, when given, is the one argument (or the
// value put).
VARIANT callMember(IDispatch* object, const wchar_t* member, WORD how,
                   const VARIANT* argument = nullptr) {
    VARIANT result;
    VariantInit(&result);
    DISPID id = 0;
    auto* name = const_cast<LPOLESTR>(member);
    if (object == nullptr ||
        FAILED(object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id))) {
        return result;
    }
    VARIANT value;
    VariantInit(&value);
    if (argument != nullptr) {
        VariantCopy(&value, const_cast<VARIANT*>(argument));
    }
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{argument != nullptr ? &value : nullptr, nullptr,
                          argument != nullptr ? 1u : 0u, 0};
    if (how == DISPATCH_PROPERTYPUT) {
        parameters.rgdispidNamedArgs = &named;
        parameters.cNamedArgs = 1;
    }
    object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, how, &parameters,
                   how == DISPATCH_PROPERTYPUT ? nullptr : &result, nullptr, nullptr);
    VariantClear(&value);
    return result;
}

std::optional<double> numberOf(IDispatch* object, const wchar_t* member) {
    VARIANT value = callMember(object, member, DISPATCH_PROPERTYGET);
    std::optional<double> number;
    if (SUCCEEDED(VariantChangeType(&value, &value, 0, VT_R8))) {
        number = value.dblVal;
    }
    VariantClear(&value);
    return number;
}

bool flagOf(IDispatch* object, const wchar_t* member) {
    VARIANT value = callMember(object, member, DISPATCH_PROPERTYGET);
    const bool set =
        SUCCEEDED(VariantChangeType(&value, &value, 0, VT_BOOL)) && value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return set;
}

// The page's first <video>, if its document has one.
ComPtr<IDispatch> videoOf(IHTMLDocument2* document) {
    VARIANT tag;
    VariantInit(&tag);
    tag.vt = VT_BSTR;
    tag.bstrVal = SysAllocString(L"video");
    VARIANT videos = callMember(document, L"getElementsByTagName", DISPATCH_METHOD, &tag);
    VariantClear(&tag);
    ComPtr<IDispatch> video;
    if (videos.vt == VT_DISPATCH && videos.pdispVal != nullptr) {
        VARIANT first;
        VariantInit(&first);
        first.vt = VT_I4;
        first.lVal = 0;
        VARIANT element = callMember(videos.pdispVal, L"item", DISPATCH_METHOD, &first);
        if (element.vt == VT_DISPATCH && element.pdispVal != nullptr) {
            video = element.pdispVal;
        }
        VariantClear(&element);
    }
    VariantClear(&videos);
    return video;
}

}  // namespace

Win32LearningView::Win32LearningView(Win32Viewer& win32) : win32_(win32) {
    for (Control tree : {Control::树型框1, Control::树型框2}) {
        win32_.view().tree(tree).setMarks(
            [this, tree](int item) { return lessonMark(win32_.viewer(), tree, item); });
    }
}

Win32LearningView::~Win32LearningView() {
    if (videoTimer_ != 0) {
        KillTimer(nullptr, videoTimer_);
    }
    if (following == this) {
        following = nullptr;
    }
}

void Win32LearningView::followVideo(double startAt) {
    startAt_ = startAt;
    started_ = false;
    following = this;
    if (videoTimer_ == 0) {
        videoTimer_ = SetTimer(nullptr, 0, kVideoReadInterval, videoTimerProcedure);
    }
}

void CALLBACK Win32LearningView::videoTimerProcedure(HWND, UINT, UINT_PTR, DWORD) {
    if (following != nullptr) {
        following->readVideo();
    }
}

// Once the video knows its length it is started at startAt_ (that reading
// tells nothing); from then on each reading is told.
void Win32LearningView::readVideo() {
    BrowserHost* host = BrowserHost::of(win32_.view().window(Control::超文本浏览框1));
    if (host == nullptr || host->navigating()) {
        return;
    }
    ComPtr<IHTMLDocument2> document = host->document();
    ComPtr<IDispatch> video = document ? videoOf(document.Get()) : nullptr;
    if (!video || numberOf(video.Get(), L"readyState").value_or(0) < 1) {
        return;
    }
    if (!started_) {
        started_ = true;
        if (startAt_ > 0) {
            VARIANT at;
            VariantInit(&at);
            at.vt = VT_R8;
            at.dblVal = startAt_;
            callMember(video.Get(), L"currentTime", DISPATCH_PROPERTYPUT, &at);
        }
        return;
    }
    const bool ended = flagOf(video.Get(), L"ended");
    const double duration = numberOf(video.Get(), L"duration").value_or(0);
    if (events_ != nullptr) {
        events_->videoReported(VideoState{numberOf(video.Get(), L"currentTime").value_or(0),
                                          std::isfinite(duration) ? duration : 0,
                                          !flagOf(video.Get(), L"paused") && !ended, ended});
    }
}

void Win32LearningView::markChanged(Control tree, int item) {
    win32_.view().tree(tree).markChanged(item);
}

void Win32LearningView::offerToContinue(std::string_view line) {
    win32_.prompt().offerToContinue(line);
}

void Win32LearningView::withdrawContinueOffer() {
    win32_.prompt().withdrawContinueOffer();
}

}  // namespace lantu::win32

#include "win32/win32_browsers.h"

#include "base/utf16.h"
#include "win32/browser_host.h"
#include "win32/waiting.h"

namespace lantu::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// How long a document may take to come after a navigation; a control that
// never delivers one (no HTML engine, a failing page) holds nothing longer.
constexpr DWORD kDocumentDeadline = 3000;

// The document of a browser: what is written replaces what it showed. The
// browser is found again by its window for each write, being gone maybe.
class BrowserDocument : public Document {
public:
    BrowserDocument(HWND browser, ComPtr<IHTMLDocument2> document)
        : browser_(browser), document_(std::move(document)) {}

    void write(std::string_view htmlUtf8) override {
        const std::wstring html = widen(htmlUtf8);
        SAFEARRAY* pieces = SafeArrayCreateVector(VT_VARIANT, 0, 1);
        if (pieces == nullptr) {
            return;
        }
        VARIANT* piece = nullptr;
        SafeArrayAccessData(pieces, reinterpret_cast<void**>(&piece));
        piece->vt = VT_BSTR;
        piece->bstrVal = SysAllocStringLen(html.data(), static_cast<UINT>(html.size()));
        SafeArrayUnaccessData(pieces);
        document_->write(pieces);
        document_->close();
        SafeArrayDestroy(pieces);
        if (BrowserHost* host = BrowserHost::of(browser_)) {
            host->pageWritten();
        }
    }

private:
    HWND browser_;
    ComPtr<IHTMLDocument2> document_;
};

BrowserHost* hostOf(MainWindowView& view, Control browser) {
    return BrowserHost::of(view.window(browser));
}

}  // namespace

void Win32Browsers::navigate(Control browser, std::string_view address) {
    if (BrowserHost* host = hostOf(view_, browser)) {
        host->navigate(address.empty() ? std::wstring(L"about:blank") : widen(address));
    }
}

void Win32Browsers::refresh(Control browser) {
    if (BrowserHost* host = hostOf(view_, browser)) {
        host->refresh();
    }
}

// The document of the page asked for last: a navigation still under way
// would replace a document obtained now, and what was written into it.
std::shared_ptr<Document> Win32Browsers::document(Control browser) {
    BrowserHost* host = hostOf(view_, browser);
    if (host == nullptr) {
        return nullptr;
    }
    waitUntil([host] { return !host->navigating(); }, kDocumentDeadline);
    ComPtr<IHTMLDocument2> document = host->document();
    if (!document) {
        return nullptr;
    }
    return std::make_shared<BrowserDocument>(host->window(), std::move(document));
}

void Win32Browsers::setZoom(Control browser, int percent) {
    if (BrowserHost* host = hostOf(view_, browser)) {
        host->setZoom(percent);
    }
}

}  // namespace lantu::win32

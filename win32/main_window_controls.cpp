#include "win32/main_window.h"

#include <commctrl.h>

#include "base/utf16.h"
#include "win32/browser_host.h"
#include "win32/control_subclasses.h"
#include "win32/picture.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/scaled_font.h"

// The controls of the main window's design, each made as the window its kind is.
namespace lantu::win32 {
namespace {

// `r` is the control's place in physical pixels.
HWND createChild(DWORD extendedStyle, const wchar_t* className, const std::wstring& text,
                 DWORD style, const RECT& r, HWND parent, int id) {
    return CreateWindowExW(
        extendedStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
        r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The pictures the design puts in its picture boxes; 0 for none.
int pictureResourceOf(Control control) {
    switch (control) {
        case Control::图片框_旺旺:
            return LANTU_PICTURE_WANGWANG;
        case Control::图片框_QQ:
            return LANTU_PICTURE_QQ;
        default:
            return 0;
    }
}

HWND createTabControl(const RECT& r, HWND parent, int id) {
    HWND tabs =
        createChild(0, WC_TABCONTROLW, L"", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, r, parent, id);
    int index = 0;
    for (std::string_view caption : kTabCaptions) {
        std::wstring text = widen(caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        TabCtrl_InsertItem(tabs, index++, &item);
    }
    forwardNotifications(tabs);
    return tabs;
}

HWND createTreeView(const ControlDesign& d, const RECT& r, HWND parent, int id) {
    if (d.id == Control::树型框1) {
        return createChild(0, WC_TREEVIEWW, L"",
                           WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                               TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                           r, parent, id);
    }
    return createChild(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                       WS_TABSTOP | TVS_HASBUTTONS | TVS_SHOWSELALWAYS, r, parent, id);
}

}  // namespace

void MainWindowView::createControls(CatalogTree& catalogTree, CatalogTree& resultsTree) {
    int id = kFirstControlId;
    for (const ControlDesign& d : mainWindowDesign()) {
        ControlWindow c;
        c.tabPage = d.tabPage;
        if (d.kind == ControlKind::Timer) {
            controls_[d.id] = c;
            ++id;
            continue;
        }
        const RECT design{d.left, d.top, d.left + d.width, d.top + d.height};
        c.hwnd = createControl(d, scale_.toPhysical(design), containerOf(d), id++);
        if (c.hwnd != nullptr) {
            c.fontDesign = d.kind == ControlKind::TreeView ? kTreeFont : kViewerFont;
            applyFont(c);
            // A later control lies above the earlier ones it overlaps.
            SetWindowPos(c.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        controls_[d.id] = c;
        if (d.kind == ControlKind::TreeView) {
            trees_[d.id] = std::make_unique<CatalogTreeView>(
                c.hwnd, d.id == Control::树型框1 ? catalogTree : resultsTree, scale_);
        }
    }
    setCurrentTab(0);
}

HWND MainWindowView::containerOf(const ControlDesign& d) const {
    return d.container ? window(*d.container) : hwnd_;
}

HWND MainWindowView::createControl(const ControlDesign& d, const RECT& r, HWND parent, int id) {
    const std::wstring text = widen(d.text);
    switch (d.kind) {
        case ControlKind::PictureBox: {
            HWND box = createPictureBox(parent, id, r);
            if (const int picture = pictureResourceOf(d.id); picture != 0) {
                setPicture(box, pictureResource(picture));
            }
            return box;
        }
        case ControlKind::Button:
            return createChild(0, WC_BUTTONW, text, WS_TABSTOP | BS_PUSHBUTTON, r, parent, id);
        case ControlKind::Label:
            // Plain text whatever it holds: no '&' is taken for a mnemonic.
            return createChild(0, WC_STATICW, text, SS_LEFT | SS_NOTIFY | SS_NOPREFIX, r, parent,
                               id);
        case ControlKind::EditBox:
            return createChild(WS_EX_CLIENTEDGE, WC_EDITW, text, WS_TABSTOP | ES_AUTOHSCROLL, r,
                               parent, id);
        case ControlKind::TabControl:
            return createTabControl(r, parent, id);
        case ControlKind::TreeView:
            return createTreeView(d, r, parent, id);
        case ControlKind::HtmlBrowser:
            return BrowserHost::create(parent, id, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top);
        case ControlKind::Timer:
        case ControlKind::OpenDialog:
        case ControlKind::DropTarget:
            return nullptr;
    }
    return nullptr;
}

}  // namespace lantu::win32

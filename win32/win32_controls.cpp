#include "win32/win32_controls.h"

#include <algorithm>

#include "base/utf16.h"

namespace lantu::win32 {

RECT Win32Controls::place(Control c) const {
    return view_.scale().toDesign(view_.placeOf(c));
}

void Win32Controls::move(Control c, const RECT& r) {
    view_.setPlace(c, view_.scale().toPhysical(r));
}

int Win32Controls::left(Control c) const {
    return place(c).left;
}
int Win32Controls::top(Control c) const {
    return place(c).top;
}
int Win32Controls::width(Control c) const {
    const RECT r = place(c);
    return r.right - r.left;
}
int Win32Controls::height(Control c) const {
    const RECT r = place(c);
    return r.bottom - r.top;
}

// A negative width or height, which the layout may compute for a tiny
// window, is kept as a rectangle of no size.
void Win32Controls::setLeft(Control c, int value) {
    RECT r = place(c);
    move(c, {value, r.top, value + (r.right - r.left), r.bottom});
}
void Win32Controls::setTop(Control c, int value) {
    RECT r = place(c);
    move(c, {r.left, value, r.right, value + (r.bottom - r.top)});
}
void Win32Controls::setWidth(Control c, int value) {
    RECT r = place(c);
    move(c, {r.left, r.top, r.left + std::max(value, 0), r.bottom});
}
void Win32Controls::setHeight(Control c, int value) {
    RECT r = place(c);
    move(c, {r.left, r.top, r.right, r.top + std::max(value, 0)});
}

// The control's own flag: a control on a tab page that is not current still
// counts as visible.
bool Win32Controls::visible(Control c) const {
    return view_.control(c).shown;
}
void Win32Controls::setVisible(Control c, bool visible) {
    view_.control(c).shown = visible;
    view_.applyVisibility(c);
}
bool Win32Controls::disabled(Control c) const {
    return !IsWindowEnabled(view_.window(c));
}
void Win32Controls::setDisabled(Control c, bool disabled) {
    EnableWindow(view_.window(c), disabled ? FALSE : TRUE);
}

std::string Win32Controls::caption(Control c) const {
    const HWND hwnd = view_.window(c);
    if (hwnd == nullptr) {
        const auto it = componentTexts_.find(c);
        return it == componentTexts_.end() ? std::string() : it->second;
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)), L'\0');
    const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size() + 1));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return narrow(text);
}

void Win32Controls::setCaption(Control c, std::string_view utf8) {
    const HWND hwnd = view_.window(c);
    if (hwnd == nullptr) {
        componentTexts_[c] = std::string(utf8);
        return;
    }
    SetWindowTextW(hwnd, widen(utf8).c_str());
}

// Colour values are the system's own: red + green * 256 + blue * 65536.
void Win32Controls::setTextColour(Control c, Colour colour) {
    view_.control(c).textColour = static_cast<COLORREF>(colour);
    InvalidateRect(view_.window(c), nullptr, TRUE);
}

void Win32Controls::setFont(Control c, const Font& font) {
    view_.setFont(c, font);
}

void Win32Controls::raise(Control c) {
    SetWindowPos(view_.window(c), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

int Win32Controls::timerPeriod(Control timer) const {
    return view_.control(timer).timerPeriod;
}
void Win32Controls::setTimerPeriod(Control timer, int milliseconds) {
    view_.setTimerPeriod(timer, milliseconds);
}

int Win32Controls::currentTab() const {
    return view_.currentTab();
}
void Win32Controls::setCurrentTab(int index) {
    view_.setCurrentTab(index);
}

// A text box takes the focus with its text selected, to be typed over.
void Win32Controls::setFocus(Control c) {
    const HWND hwnd = view_.window(c);
    SetFocus(hwnd);
    if (design(c).kind == ControlKind::EditBox) {
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
    }
}

void Win32Controls::toggleCurrentItem(Control tree) {
    view_.tree(tree).toggleCurrentItem();
}

}  // namespace lantu::win32

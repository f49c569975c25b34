#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "viewer/control.h"

// The small interfaces through which the handlers reach the windows and the
// platform. The Qt view implements them; tests use in-memory fakes. Texts that
// cross these ports are UTF-8 (what a widget shows); core data stays GBK and
// the handlers convert at the crossing.
namespace lantu {

// A 24-bit colour value: red + green * 256 + blue * 65536.
using Colour = std::uint32_t;

struct Font {
    std::string face;
    int pointSize = 0;  // one of pointSize and pixelHeight is set
    int pixelHeight = 0;
    bool bold = false;
};

// The main window's controls by name: geometry relative to their container,
// state the user sees, and the two timers' periods (0 = stopped).
class Controls {
public:
    virtual ~Controls() = default;
    virtual int left(Control c) const = 0;
    virtual int top(Control c) const = 0;
    virtual int width(Control c) const = 0;
    virtual int height(Control c) const = 0;
    virtual void setLeft(Control c, int value) = 0;
    virtual void setTop(Control c, int value) = 0;
    virtual void setWidth(Control c, int value) = 0;
    virtual void setHeight(Control c, int value) = 0;
    virtual bool visible(Control c) const = 0;
    virtual void setVisible(Control c, bool visible) = 0;
    virtual bool disabled(Control c) const = 0;
    virtual void setDisabled(Control c, bool disabled) = 0;
    virtual std::string caption(Control c) const = 0;
    virtual void setCaption(Control c, std::string_view utf8) = 0;
    virtual void setTextColour(Control c, Colour colour) = 0;
    virtual void setFont(Control c, const Font& font) = 0;
    // Top of the stacking order among its siblings; nothing moves or activates.
    virtual void raise(Control c) = 0;
    virtual int timerPeriod(Control timer) const = 0;
    virtual void setTimerPeriod(Control timer, int milliseconds) = 0;
    virtual int currentTab() const = 0;  // of 选择夹1
    virtual void setCurrentTab(int index) = 0;
    // The keyboard's focus, and the cursor with it when the control takes text.
    virtual void setFocus(Control c) = 0;
    // Opens the tree's current item (a chapter) when closed, closes it when
    // open, as a double-click on it does.
    virtual void toggleCurrentItem(Control tree) = 0;
};

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // Outer rectangle in screen coordinates.
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual int width() const = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual void show() = 0;
    virtual void acceptDrops() = 0;
    virtual void redraw() = 0;
    virtual void applyFlatLook() = 0;
};

// The document of the player browser at the time it was obtained.
class Document {
public:
    virtual ~Document() = default;
    virtual void write(std::string_view htmlUtf8) = 0;
};

// The two HTML browsers, 超文本浏览框1 and 超文本浏览框2.
class Browsers {
public:
    virtual ~Browsers() = default;
    // An empty address shows about:blank.
    virtual void navigate(Control browser, std::string_view address) = 0;
    virtual void refresh(Control browser) = 0;
    // Null when the browser offers no document at this moment.
    virtual std::shared_ptr<Document> document(Control browser) = 0;
    // Shows the browser's page at `percent` of its size. A page that comes
    // later may start at the engine's own level: the viewer sets it again.
    virtual void setZoom(Control browser, int percent) = 0;
};

// The player browser over the whole screen, in a window of its own, while
// its page shows an element full screen. The main window and its other
// controls are not touched meanwhile.
class FullScreen {
public:
    virtual ~FullScreen() = default;
    // Whether the player covers the screen now.
    virtual bool active() const = 0;
    // The player leaves its place in the main window for the whole screen.
    virtual void enter() = 0;
    // The player goes back to exactly its place, size and stacking, at once:
    // nothing here waits on the page, whose renderer may be hung.
    virtual void leave() = 0;
    // Tells the page its element is no longer shown full screen; asks for
    // no answer.
    virtual void endPageFullScreen() = 0;
};

enum class MessageIcon { None, Information, Error };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Task-modal, one OK button.
    virtual void message(std::string_view text, std::string_view title, MessageIcon icon) = 0;
    // The open dialog 通用对话框1, offering `initialPath`; nullopt when cancelled.
    virtual std::optional<std::string> openCatalogFile(std::string_view initialPath) = 0;
};

// Hands a web address to the user's browser. Only openWebAddress calls it,
// with an address it has checked: the view checks nothing again.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual void open(std::string_view address) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t tickCount() = 0;     // milliseconds
    virtual void sleep(int milliseconds) = 0;  // blocks; no events processed
    virtual void processPendingEvents() = 0;   // once, whatever is queued
    // Processes events as they come, waiting for them, for `milliseconds`.
    virtual void processEventsFor(int milliseconds) = 0;
    // Runs `work`, a blocking call, off the user-interface thread and returns
    // when it has ended. Meanwhile the windows paint and run their timers but
    // take no input, and a close request ends the process at once.
    virtual void waitFor(const std::function<void()>& work) = 0;
    // Whether such a wait is going on.
    virtual bool waiting() const = 0;
};

class Pointer {
public:
    virtual ~Pointer() = default;
    // The control under the mouse pointer, by the smallest-sibling rule.
    virtual std::optional<Control> controlUnderPointer() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width() const = 0;  // of the primary screen
    virtual int height() const = 0;
};

// The floating badge window; every operation is a no-op while it does not exist.
class BadgeWindow {
public:
    virtual ~BadgeWindow() = default;
    virtual void load() = 0;  // create it, hidden
    virtual bool exists() const = 0;
    virtual void draw(std::string_view pictureFile) = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual void move(int left, int top) = 0;
    virtual void setVisible(bool visible) = 0;
};

class RecommendationPrompt {
public:
    virtual ~RecommendationPrompt() = default;
    virtual void load() = 0;  // create and show, not modal
    virtual bool exists() const = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// The network facilities as the handlers use them. A handler waits for the
// first two; the window keeps painting meanwhile and takes no input.
class Network {
public:
    virtual ~Network() = default;
    virtual Bytes httpGet(std::string_view address) = 0;
    virtual bool probeConnectivity() = 0;
    // Fetches the announcement list in the background and hands it to
    // OnAnnouncementsArrived when the fetch has ended.
    virtual void requestAnnouncements() = 0;
};

}  // namespace lantu

namespace lantu {

// An opaque handle of a native window or widget.
using WindowHandle = const void*;

// The widget tree below a browser and the filter that swallows right-button
// presses and releases on one widget (and passes everything else on).
class WindowTree {
public:
    virtual ~WindowTree() = default;
    virtual WindowHandle windowOf(Control browser) = 0;
    virtual std::vector<WindowHandle> children(WindowHandle window) = 0;
    virtual void installRightButtonFilter(WindowHandle window) = 0;
};

}  // namespace lantu

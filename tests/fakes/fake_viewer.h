#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog_tree.h"
#include "viewer/shared_state.h"
#include "viewer/viewer.h"

// In-memory ports for the handlers. Every call that changes something or
// reaches outside appends one line to the shared log, so tests can check exact
// sequences; geometry and captions start from the window design.
namespace lantu::testing {

using Log = std::vector<std::string>;

class FakeControls : public Controls {
public:
    struct State {
        int left = 0, top = 0, width = 0, height = 0;
        bool visible = true, disabled = false;
        std::string caption;
        Colour textColour = 0;
        Font font;
        int timerPeriod = 0;
        int raised = 0;  // how often raised
    };

    explicit FakeControls(Log& log);
    State& operator[](Control c) { return state_.at(c); }

    int left(Control c) const override { return state_.at(c).left; }
    int top(Control c) const override { return state_.at(c).top; }
    int width(Control c) const override { return state_.at(c).width; }
    int height(Control c) const override { return state_.at(c).height; }
    void setLeft(Control c, int v) override;
    void setTop(Control c, int v) override;
    void setWidth(Control c, int v) override;
    void setHeight(Control c, int v) override;
    bool visible(Control c) const override { return state_.at(c).visible; }
    void setVisible(Control c, bool v) override;
    bool disabled(Control c) const override { return state_.at(c).disabled; }
    void setDisabled(Control c, bool v) override;
    std::string caption(Control c) const override { return state_.at(c).caption; }
    void setCaption(Control c, std::string_view v) override;
    void setTextColour(Control c, Colour colour) override;
    void setFont(Control c, const Font& font) override;
    void raise(Control c) override;
    int timerPeriod(Control t) const override { return state_.at(t).timerPeriod; }
    void setTimerPeriod(Control t, int ms) override;
    int currentTab() const override { return currentTab_; }
    void setCurrentTab(int index) override;
    void setFocus(Control c) override;
    void toggleCurrentItem(Control tree) override;
    std::optional<Control> focused;

private:
    Log& log_;
    std::map<Control, State> state_;
    int currentTab_ = 0;
};

class FakeMainWindow : public MainWindow {
public:
    explicit FakeMainWindow(Log& log) : log_(log) {}
    int outerLeft = 50, outerTop = 50, outerWidth = 1030;
    int clientW = 1014, clientH = 632;
    bool shown = false, dropsAccepted = false;

    int left() const override { return outerLeft; }
    int top() const override { return outerTop; }
    int width() const override { return outerWidth; }
    int clientWidth() const override { return clientW; }
    int clientHeight() const override { return clientH; }
    void show() override;
    void acceptDrops() override;
    void redraw() override;
    void applyFlatLook() override;

private:
    Log& log_;
};

class FakeBrowsers : public Browsers {
public:
    explicit FakeBrowsers(Log& log) : log_(log) {}
    std::map<Control, std::string> address;
    std::string written;  // everything written into the player's document
    bool documentAvailable = true;
    std::map<Control, int> zoom;  // per cent, once set

    void navigate(Control browser, std::string_view address) override;
    void refresh(Control browser) override;
    std::shared_ptr<Document> document(Control browser) override;
    void setZoom(Control browser, int percent) override;

private:
    Log& log_;
};

class FakeFullScreen : public FullScreen {
public:
    explicit FakeFullScreen(Log& log) : log_(log) {}
    bool covering = false;

    bool active() const override { return covering; }
    void enter() override;
    void leave() override;
    void endPageFullScreen() override;

private:
    Log& log_;
};

class FakeDialogs : public Dialogs {
public:
    explicit FakeDialogs(Log& log) : log_(log) {}
    struct Message {
        std::string text, title;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    std::deque<std::optional<std::string>> openAnswers;  // cancelled when none left
    std::vector<std::string> openInitialPaths;

    void message(std::string_view text, std::string_view title, MessageIcon icon) override;
    std::optional<std::string> openCatalogFile(std::string_view initialPath) override;

private:
    Log& log_;
};

class FakeShell : public DesktopShell {
public:
    explicit FakeShell(Log& log) : log_(log) {}
    std::vector<std::string> opened;
    void open(std::string_view address) override;

private:
    Log& log_;
};

// Every pass over the events and every sleep advances the ticks; a wait for
// events lasts its whole time.
class FakeClock : public Clock {
public:
    explicit FakeClock(Log& log) : log_(log) {}
    std::uint32_t ticks = 0;
    int eventPasses = 0;
    std::vector<int> sleeps;
    std::function<void()> onEvents;  // runs inside each pass, like another handler
    int waits = 0;
    std::function<void()> duringWait;  // runs inside each wait, like an event meanwhile

    std::uint32_t tickCount() override { return ticks; }
    void sleep(int milliseconds) override;
    void processPendingEvents() override;
    void processEventsFor(int milliseconds) override;
    void waitFor(const std::function<void()>& work) override;
    bool waiting() const override { return waiting_; }

private:
    Log& log_;
    bool waiting_ = false;
};

class FakePointer : public Pointer {
public:
    std::optional<Control> under;
    std::optional<Control> controlUnderPointer() override { return under; }
};

class FakeScreen : public Screen {
public:
    int w = 1920, h = 1080;
    int width() const override { return w; }
    int height() const override { return h; }
};

class FakeBadge : public BadgeWindow {
public:
    explicit FakeBadge(Log& log) : log_(log) {}
    bool created = false, shown = false, drawn = false;
    int x = 50, y = 50;

    void load() override;
    bool exists() const override { return created; }
    void draw(std::string_view pictureFile) override;
    int left() const override { return x; }
    int top() const override { return y; }
    void move(int left, int top) override;
    void setVisible(bool visible) override;

private:
    Log& log_;
};

class FakePrompt : public RecommendationPrompt {
public:
    explicit FakePrompt(Log& log) : log_(log) {}
    bool created = false, shown = false;

    void load() override;
    bool exists() const override { return created; }
    void hide() override;
    void destroy() override;

private:
    Log& log_;
};

class FakeNetwork : public Network {
public:
    explicit FakeNetwork(Log& log) : log_(log) {}
    std::map<std::string, Bytes, std::less<>> bodies;  // by address; others fail
    bool online = true;

    Bytes httpGet(std::string_view address) override;
    bool probeConnectivity() override;
    void requestAnnouncements() override;

private:
    Log& log_;
};

// A browser window with two children, the second of which has one child.
class FakeWindowTree : public WindowTree {
public:
    explicit FakeWindowTree(Log& log) : log_(log) {}
    std::vector<WindowHandle> filtered;

    WindowHandle windowOf(Control browser) override;
    std::vector<WindowHandle> children(WindowHandle window) override;
    void installRightButtonFilter(WindowHandle window) override;

private:
    Log& log_;
};

struct FakeViewer {
    FakeViewer();
    FakeViewer(const FakeViewer&) = delete;
    FakeViewer& operator=(const FakeViewer&) = delete;

    Log log;
    FakeControls controls{log};
    FakeMainWindow window{log};
    FakeBrowsers browsers{log};
    FakeDialogs dialogs{log};
    FakeShell shell{log};
    FakeClock clock{log};
    FakePointer pointer;
    FakeScreen screen;
    FakeBadge badge{log};
    FakePrompt prompt{log};
    FakeNetwork network{log};
    FakeWindowTree windowTree{log};
    FakeFullScreen fullScreen{log};
    CatalogTree catalogTree;
    CatalogTree resultsTree;
    SharedState state;
    Viewer viewer;
};

}  // namespace lantu::testing

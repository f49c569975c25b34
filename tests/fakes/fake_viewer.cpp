#include "tests/fakes/fake_viewer.h"

#include <array>

namespace lantu::testing {
namespace {

std::string name(Control c) {
    return std::string(controlName(c));
}

}  // namespace

FakeControls::FakeControls(Log& log) : log_(log) {
    for (const ControlDesign& d : mainWindowDesign()) {
        State s;
        s.left = d.left;
        s.top = d.top;
        s.width = d.width;
        s.height = d.height;
        s.caption = std::string(d.text);
        s.timerPeriod = d.id == Control::时钟_文本变色 ? kPathBoxColourPeriod : 0;
        state_[d.id] = s;
    }
}

void FakeControls::setLeft(Control c, int v) {
    state_.at(c).left = v;
    log_.push_back(name(c) + ".left=" + std::to_string(v));
}
void FakeControls::setTop(Control c, int v) {
    state_.at(c).top = v;
    log_.push_back(name(c) + ".top=" + std::to_string(v));
}
void FakeControls::setWidth(Control c, int v) {
    state_.at(c).width = v;
    log_.push_back(name(c) + ".width=" + std::to_string(v));
}
void FakeControls::setHeight(Control c, int v) {
    state_.at(c).height = v;
    log_.push_back(name(c) + ".height=" + std::to_string(v));
}
void FakeControls::setVisible(Control c, bool v) {
    state_.at(c).visible = v;
    log_.push_back(name(c) + ".visible=" + (v ? "true" : "false"));
}
void FakeControls::setDisabled(Control c, bool v) {
    state_.at(c).disabled = v;
    log_.push_back(name(c) + ".disabled=" + (v ? "true" : "false"));
}
void FakeControls::setCaption(Control c, std::string_view v) {
    state_.at(c).caption = std::string(v);
    log_.push_back(name(c) + ".caption=" + std::string(v));
}
void FakeControls::setTextColour(Control c, Colour colour) {
    state_.at(c).textColour = colour;
    log_.push_back(name(c) + ".textColour=" + std::to_string(colour));
}
void FakeControls::setFont(Control c, const Font& font) {
    state_.at(c).font = font;
    log_.push_back(name(c) + ".font=" + font.face);
}
void FakeControls::raise(Control c) {
    ++state_.at(c).raised;
    log_.push_back(name(c) + ".raise");
}
void FakeControls::setTimerPeriod(Control t, int ms) {
    state_.at(t).timerPeriod = ms;
    log_.push_back(name(t) + ".period=" + std::to_string(ms));
}
void FakeControls::setCurrentTab(int index) {
    currentTab_ = index;
    log_.push_back("选择夹1.tab=" + std::to_string(index));
}
void FakeControls::setFocus(Control c) {
    focused = c;
    log_.push_back(name(c) + ".focus");
}
void FakeControls::toggleCurrentItem(Control tree) {
    log_.push_back(name(tree) + ".toggle");
}

void FakeMainWindow::show() {
    shown = true;
    log_.push_back("window.show");
}
void FakeMainWindow::acceptDrops() {
    dropsAccepted = true;
    log_.push_back("window.acceptDrops");
}
void FakeMainWindow::redraw() {
    log_.push_back("window.redraw");
}
void FakeMainWindow::applyFlatLook() {
    log_.push_back("window.flatLook");
}

namespace {

class FakeDocument : public Document {
public:
    explicit FakeDocument(FakeBrowsers& browsers, Log& log) : browsers_(browsers), log_(log) {}
    void write(std::string_view html) override {
        browsers_.written += html;
        log_.push_back("document.write");
    }

private:
    FakeBrowsers& browsers_;
    Log& log_;
};

}  // namespace

void FakeBrowsers::navigate(Control browser, std::string_view to) {
    address[browser] = std::string(to);
    if (browser == Control::超文本浏览框1) {
        written.clear();
    }
    log_.push_back(name(browser) + ".navigate=" + std::string(to));
}
void FakeBrowsers::refresh(Control browser) {
    log_.push_back(name(browser) + ".refresh");
}
std::shared_ptr<Document> FakeBrowsers::document(Control browser) {
    log_.push_back(name(browser) + ".document");
    if (!documentAvailable) {
        return nullptr;
    }
    return std::make_shared<FakeDocument>(*this, log_);
}

void FakeBrowsers::setZoom(Control browser, int percent) {
    zoom[browser] = percent;
    log_.push_back(name(browser) + ".zoom=" + std::to_string(percent));
}

void FakeFullScreen::enter() {
    covering = true;
    log_.push_back("fullScreen.enter");
}
void FakeFullScreen::leave() {
    covering = false;
    log_.push_back("fullScreen.leave");
}
void FakeFullScreen::endPageFullScreen() {
    log_.push_back("fullScreen.endPageFullScreen");
}

void FakeDialogs::message(std::string_view text, std::string_view title, MessageIcon icon) {
    messages.push_back({std::string(text), std::string(title), icon});
    log_.push_back("message=" + std::string(title));
}
std::optional<std::string> FakeDialogs::openCatalogFile(std::string_view initialPath) {
    openInitialPaths.emplace_back(initialPath);
    log_.push_back("openDialog");
    if (openAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

void FakeShell::open(std::string_view address) {
    opened.emplace_back(address);
    log_.push_back("shell.open=" + std::string(address));
}

void FakeClock::sleep(int milliseconds) {
    sleeps.push_back(milliseconds);
    ticks += static_cast<std::uint32_t>(milliseconds);
    log_.push_back("sleep=" + std::to_string(milliseconds));
}
void FakeClock::processPendingEvents() {
    ++eventPasses;
    ++ticks;
    if (onEvents) {
        onEvents();
    }
}
void FakeClock::processEventsFor(int milliseconds) {
    ++eventPasses;
    ticks += static_cast<std::uint32_t>(milliseconds);
    if (onEvents) {
        onEvents();
    }
}

void FakeClock::waitFor(const std::function<void()>& work) {
    ++waits;
    const bool outer = !waiting_;
    waiting_ = true;
    work();
    if (const std::function<void()> during = duringWait) {
        during();
    }
    waiting_ = !outer;
}

void FakeBadge::load() {
    created = true;
    log_.push_back("badge.load");
}
void FakeBadge::draw(std::string_view) {
    drawn = true;
    log_.push_back("badge.draw");
}
void FakeBadge::move(int left, int top) {
    x = left;
    y = top;
    log_.push_back("badge.move=" + std::to_string(left) + "," + std::to_string(top));
}
void FakeBadge::setVisible(bool visible) {
    shown = visible;
    log_.push_back(std::string("badge.visible=") + (visible ? "true" : "false"));
}

void FakePrompt::load() {
    created = shown = true;
    log_.push_back("prompt.load");
}
void FakePrompt::hide() {
    shown = false;
    log_.push_back("prompt.hide");
}
void FakePrompt::destroy() {
    created = shown = false;
    log_.push_back("prompt.destroy");
}

Bytes FakeNetwork::httpGet(std::string_view address) {
    log_.push_back("httpGet=" + std::string(address));
    auto it = bodies.find(address);
    return it == bodies.end() ? Bytes() : it->second;
}
bool FakeNetwork::probeConnectivity() {
    log_.push_back("probeConnectivity");
    return online;
}
void FakeNetwork::requestAnnouncements() {
    log_.push_back("requestAnnouncements");
}

namespace {

// Handles of the fake widget tree: the browsers, then their descendants.
std::array<int, 8> windows;

}  // namespace

WindowHandle FakeWindowTree::windowOf(Control browser) {
    return browser == Control::超文本浏览框1 ? &windows[0] : &windows[4];
}
std::vector<WindowHandle> FakeWindowTree::children(WindowHandle window) {
    for (int root : {0, 4}) {
        if (window == &windows[root]) {
            return {&windows[root + 1], &windows[root + 2]};
        }
        if (window == &windows[root + 2]) {
            return {&windows[root + 3]};
        }
    }
    return {};
}
void FakeWindowTree::installRightButtonFilter(WindowHandle window) {
    filtered.push_back(window);
    log_.push_back("filter");
}

FakeViewer::FakeViewer()
    : viewer{controls, window, browsers, dialogs,    shell,      clock,       pointer,     screen,
             badge,    prompt, network,  windowTree, fullScreen, catalogTree, resultsTree, state} {}

}  // namespace lantu::testing

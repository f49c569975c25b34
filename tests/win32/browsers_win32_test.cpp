#include <mshtmhst.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>

#include "base/text_codec.h"
#include "base/utf16.h"
#include "tests/fakes/recorded_events.h"
#include "tests/support/loopback_server.h"
#include "tests/win32/win32_fixture.h"
#include "texts/builtin_texts.h"
#include "viewer/context_menu.h"
#include "viewer/player_page.h"
#include "win32/browser_host.h"
#include "win32/document_mode.h"
#include "win32/waiting.h"
#include "win32/win32_viewer.h"

namespace lantu::win32::testing {
namespace {

using lantu::testing::RecordedEvents;

using enum Control;

std::wstring builtinAddress(const BuiltinText& text) {
    return widen(gbkToUtf8Lossy(loadBuiltinText(text)));
}

// Every address each browser was about to navigate to, in order.
class BrowsersTest : public Win32ViewerTest {
protected:
    void SetUp() override {
        win32.forwardEventsTo(win32.dispatch());
        for (Control browser : {超文本浏览框1, 超文本浏览框2}) {
            ASSERT_NE(BrowserHost::of(window(browser)), nullptr)
                << "the system's web browser control could not be made";
            host(browser).beforeNavigate = [this, browser](const std::wstring& address) {
                asked[browser].push_back(address);
            };
        }
    }

    BrowserHost& host(Control browser) { return *BrowserHost::of(window(browser)); }

    std::map<Control, std::vector<std::wstring>> asked;
};

// The value is named after the program that makes the controls: here, the test.
std::wstring programName() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).filename().wstring();
}

std::optional<DWORD> documentModeValue(const wchar_t* name) {
    DWORD mode = 0;
    DWORD size = sizeof mode;
    if (RegGetValueW(HKEY_CURRENT_USER, kBrowserEmulationKey, name, RRF_RT_REG_DWORD, nullptr,
                     &mode, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return mode;
}

void setDocumentModeValue(DWORD mode) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kBrowserEmulationKey, programName().c_str(), REG_DWORD,
                    &mode, sizeof mode);
}

// Whether anything writes a value of the key while `run` runs, as the
// system tells it.
bool writesTheKey(const std::function<void()>& run) {
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, kBrowserEmulationKey, 0, KEY_NOTIFY, &key);
    HANDLE changed = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    RegNotifyChangeKeyValue(key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed, TRUE);
    run();
    const bool written = WaitForSingleObject(changed, 0) == WAIT_OBJECT_0;
    CloseHandle(changed);
    RegCloseKey(key);
    return written;
}

// The controls made at start-up asked for the current mode; asking again
// writes only a value that is missing or names another mode, and never the
// key's default value.
TEST_F(BrowsersTest, TheCurrentDocumentModeIsWrittenOnlyWhereItIsMissingOrOther) {
    const std::wstring program = programName();
    EXPECT_EQ(documentModeValue(program.c_str()), 11001u);
    EXPECT_FALSE(writesTheKey(askForCurrentDocumentMode));

    setDocumentModeValue(7000);
    EXPECT_TRUE(writesTheKey(askForCurrentDocumentMode));
    EXPECT_EQ(documentModeValue(program.c_str()), 11001u);

    RegDeleteKeyValueW(HKEY_CURRENT_USER, kBrowserEmulationKey, program.c_str());
    EXPECT_TRUE(writesTheKey(askForCurrentDocumentMode));
    EXPECT_EQ(documentModeValue(program.c_str()), 11001u);
    EXPECT_EQ(documentModeValue(nullptr), std::nullopt);
}

// The handler the control itself holds, reached from the control as it
// reaches it: its pages scale with the screen (the users' 125 to 200 per
// cent) and have no sunken border.
TEST_F(BrowsersTest, TheControlsOwnSiteAsksForPagesThatScaleWithTheScreen) {
    for (Control browser : {超文本浏览框1, 超文本浏览框2}) {
        SCOPED_TRACE(controlName(browser));
        ASSERT_TRUE(host(browser).control());
        Microsoft::WRL::ComPtr<IOleClientSite> site;
        ASSERT_EQ(host(browser).control()->GetClientSite(&site), S_OK);
        Microsoft::WRL::ComPtr<IDocHostUIHandler> handler;
        ASSERT_TRUE(SUCCEEDED(site.As(&handler)));
        DOCHOSTUIINFO info{};
        info.cbSize = sizeof info;
        ASSERT_EQ(handler->GetHostInfo(&info), S_OK);
        EXPECT_TRUE(info.dwFlags & DOCHOSTUIFLAG_DPI_AWARE);
        EXPECT_TRUE(info.dwFlags & DOCHOSTUIFLAG_NO3DBORDER);
    }
}

TEST_F(BrowsersTest, StartUpAsksForBlankThenTheStartPageThenTheDownloadArea) {
    win32.dispatch().start();
    pumpUntil([&] { return asked[超文本浏览框1].size() >= 2 && !asked[超文本浏览框2].empty(); },
              5000);
    const std::vector<std::wstring>& player = asked[超文本浏览框1];
    ASSERT_GE(player.size(), 2u);
    EXPECT_EQ(player[0], L"about:blank");
    EXPECT_EQ(player[1], builtinAddress(builtin::startPageAddress()));
    ASSERT_FALSE(asked[超文本浏览框2].empty());
    EXPECT_EQ(asked[超文本浏览框2].back(), builtinAddress(builtin::downloadAreaAddress()));
}

TEST_F(BrowsersTest, ANavigationReachesTheServerItNames) {
    test::LoopbackServer server(
        {{"/download/index.html", test::Reply(test::response("HTTP/1.1 200 OK", "<p>x</p>"))}});
    const std::string address = server.address("/download/index.html");
    win32.viewer().browsers.navigate(超文本浏览框2, address);
    ASSERT_TRUE(pumpUntil([&] { return !server.requests().empty(); }, 10000));
    EXPECT_EQ(asked[超文本浏览框2].back(), widen(address));
    EXPECT_TRUE(server.requests().front().starts_with("GET /download/index.html HTTP/1.1"));
}

// Each page a browser shows, or fails to show, is told, whatever asked for
// it: the viewer sets the player's zoom again on each.
TEST_F(BrowsersTest, EveryPageShownOrFailedIsTold) {
    RecordedEvents recorded;
    win32.forwardEventsTo(recorded);
    for (Control browser : {超文本浏览框1, 超文本浏览框2}) {
        SCOPED_TRACE(controlName(browser));
        recorded.clear();
        win32.viewer().browsers.navigate(browser, "http://127.0.0.1:9/");
        EXPECT_TRUE(pumpUntil([&] { return !recorded.pagesLoaded.empty(); }, 30000));
        EXPECT_EQ(recorded.pagesLoaded, std::vector<Control>{browser});
    }
}

// A control that never gets a document (no page engine, a refused address)
// holds a page write up for a bounded time only: 3 s of our own waiting for
// the document. Wine's control also stalls for about 10 s when it first looks
// for its missing page engine, inside whatever call or message gets there
// first; so the wait is timed on a blank page (which never completes without a
// page engine) a few times, and the shortest time is ours alone.
TEST_F(BrowsersTest, APageWriteAfterAFailedNavigationEndsWithinItsDeadline) {
    Browsers& browsers = win32.viewer().browsers;
    ULONGLONG shortest = ~0ull;
    for (int attempt = 0; attempt < 3; ++attempt) {
        browsers.navigate(超文本浏览框1, "");
        const ULONGLONG start = GetTickCount64();
        (void)browsers.document(超文本浏览框1);
        shortest = std::min(shortest, GetTickCount64() - start);
    }
    EXPECT_LT(shortest, 3000u + 1000u);

    browsers.navigate(超文本浏览框1, "http://127.0.0.1:9/");
    const ULONGLONG writing = GetTickCount64();
    writePlayerPage(win32.viewer(), gbk("<p>页</p>"));
    EXPECT_LT(GetTickCount64() - writing, 30'000u);
    EXPECT_EQ(asked[超文本浏览框1].back(), L"about:blank");
    EXPECT_EQ(state.currentPlayerPage, gbk("<p>页</p>"));
}

// A window made later below a browser, as the control makes its page
// windows, that notes which mouse messages reach its own procedure.
struct ProbeWindow {
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message >= WM_LBUTTONDOWN && message <= WM_RBUTTONUP) {
            reached().push_back(message);
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    static std::vector<UINT>& reached() {
        static std::vector<UINT> messages;
        return messages;
    }
    static HWND createBelow(HWND parent) {
        static const bool registered = [] {
            WNDCLASSW c{};
            c.lpfnWndProc = procedure;
            c.hInstance = GetModuleHandleW(nullptr);
            c.lpszClassName = L"LantuTestProbe";
            return RegisterClassW(&c) != 0;
        }();
        (void)registered;
        return CreateWindowExW(0, L"LantuTestProbe", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                               parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
};

bool covered(const SharedState& state, HWND window) {
    return findHook(state.hookTable, window).has_value();
}

BOOL CALLBACK checkCovered(HWND window, LPARAM uncovered) {
    auto& list = *reinterpret_cast<std::pair<const SharedState*, std::vector<HWND>>*>(uncovered);
    if (!covered(*list.first, window)) {
        list.second.push_back(window);
    }
    return TRUE;
}

TEST_F(BrowsersTest, RightClicksNeverReachTheBrowsersWindowsAndLeftClicksDo) {
    win32.dispatch().start();
    for (Control browser : {超文本浏览框1, 超文本浏览框2}) {
        ASSERT_TRUE(covered(state, window(browser)));
        std::pair<const SharedState*, std::vector<HWND>> uncovered{&state, {}};
        EnumChildWindows(window(browser), checkCovered, reinterpret_cast<LPARAM>(&uncovered));
        EXPECT_TRUE(uncovered.second.empty());
    }

    HWND innermost = window(超文本浏览框1);
    while (GetWindow(innermost, GW_CHILD) != nullptr) {
        innermost = GetWindow(innermost, GW_CHILD);
    }
    HWND probe = ProbeWindow::createBelow(innermost);
    ASSERT_TRUE(covered(state, probe));
    ProbeWindow::reached().clear();
    const LPARAM at = MAKELPARAM(10, 20);
    SendMessageW(probe, WM_RBUTTONDOWN, MK_RBUTTON, at);
    SendMessageW(probe, WM_RBUTTONUP, 0, at);
    SendMessageW(probe, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(probe, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(ProbeWindow::reached(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    DestroyWindow(probe);
}

// The hooks that watch a thread's new windows are the thread's, one of each
// kind: a viewer going takes its listening away, not the other's.
TEST(WindowTreeHooks, AViewerGoingLeavesAnotherOnTheThreadCoveringItsBrowser) {
    SharedState firstState, secondState;
    CatalogTree firstTrees[2], secondTrees[2];
    Win32Viewer first{firstState, firstTrees[0], firstTrees[1]};
    suppressContextMenu(first.viewer(), 超文本浏览框1);
    {
        Win32Viewer second{secondState, secondTrees[0], secondTrees[1]};
        suppressContextMenu(second.viewer(), 超文本浏览框1);
    }
    HWND probe = ProbeWindow::createBelow(first.view().window(超文本浏览框1));
    EXPECT_TRUE(covered(firstState, probe));
    DestroyWindow(probe);
}

// Counts the ticks as they come, for a worker thread to wait on.
class CountedTicks : public RecordedEvents {
public:
    void timerFired(Control timer) override {
        RecordedEvents::timerFired(timer);
        ++ticks;
    }
    std::atomic<int> ticks = 0;
};

// Returns once the GUI thread has taken every message posted to it before
// the call: a sent message is taken before the posted ones of the same pass,
// so the second is taken only after that pass has dealt with them.
void awaitPostedMessagesTaken(HWND window) {
    SendMessageW(window, WM_NULL, 0, 0);
    SendMessageW(window, WM_NULL, 0, 0);
}

TEST_F(BrowsersTest, WhileAWaitRunsTimersAndPaintingGoOnAndClicksAreDropped) {
    win32.viewer().window.show();
    CountedTicks recorded;
    win32.forwardEventsTo(recorded);
    controls().setTimerPeriod(时钟_滚动公告, 50);
    HWND button = window(按钮_隐藏目录);
    runWhilePainting([&] {
        PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        awaitPostedMessagesTaken(button);
        for (int k = 0; recorded.ticks < 3 && k < 3000; ++k) {
            Sleep(10);
        }
    });
    EXPECT_EQ(recorded.controlEvents.size(), 0u);
    EXPECT_GE(recorded.timers.size(), 3u);
}

}  // namespace
}  // namespace lantu::win32::testing

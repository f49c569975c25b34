#include "viewer/catalog_loading.h"

#include <functional>
#include <string>
#include <utility>

#include "base/text_codec.h"
#include "base/whole_file.h"
#include "catalog/catalog_envelope.h"
#include "crypto/cipher.h"
#include "texts/builtin_texts.h"
#include "viewer/learning_handlers.h"
#include "viewer/panel_state.h"
#include "viewer/panel_toggles.h"
#include "viewer/player_page.h"

namespace lantu {
namespace {

constexpr int kCatalogTab = 0;

// The dialog keeps the last chosen or dropped path as its file name.
std::string dialogFileName(const Viewer& v) {
    return v.controls.caption(Control::通用对话框1);
}

// No catalog file is larger than its container's 32-bit length word allows.
constexpr std::uintmax_t kLargestCatalogFile = kLargestContainer;

// An unreadable file (or no file at all) reads as nothing, like a file that is
// no catalog; so does a file too large to be one, before anything is allocated.
Bytes readCatalogFile(std::string_view path) {
    WholeFile file = readWholeFile(std::string(path), kLargestCatalogFile);
    return file.error ? Bytes() : std::move(file.bytes);
}

// Reading a catalog (a file on a slow share, perhaps) and deciphering it take
// a wait of their own: the window paints meanwhile. The learning record knows
// a catalog by its content's digest, taken in the same wait.
Bytes decodeWhileWaiting(Viewer& v, const std::function<Bytes()>& read, std::string& digest) {
    Bytes content;
    const bool digested = keepingRecord(v);
    v.clock.waitFor([&content, &read, &digest, digested] {
        content = decodeCatalog(read());
        if (digested) {
            digest = catalogDigest(content);
        }
    });
    return content;
}

void writeCatalogReadyPage(Viewer& v) {
    writePlayerPage(v, loadBuiltinText(builtin::catalogReadyPage()));
}

}  // namespace

void OnOpenCatalogClicked(Viewer& v) {
    std::optional<std::string> path = v.dialogs.openCatalogFile(dialogFileName(v));
    if (!path) {
        return;
    }
    v.controls.setCaption(Control::通用对话框1, *path);
    loadCatalogFile(v, *path);
}

void OnCatalogFileDropped(Viewer& v, std::string_view text) {
    if (!text.ends_with(".lt")) {
        v.dialogs.message(gbkToUtf8Lossy(loadBuiltinText(builtin::notACatalogMessage())),
                          gbkToUtf8Lossy(loadBuiltinText(builtin::notACatalogTitle())),
                          MessageIcon::Error);
        return;
    }
    v.controls.setCaption(Control::通用对话框1, text);
    loadCatalogFile(v, text);
}

std::string dropText(const std::vector<std::string>& paths) {
    if (paths.size() == 1) {
        return paths.front();
    }
    std::string text;
    for (const std::string& path : paths) {
        text += path + "\r\n";
    }
    return text;
}

void loadCatalogFile(Viewer& v, std::string_view path) {
    v.controls.setCaption(Control::编辑框_文件名, path);
    v.controls.setTimerPeriod(Control::时钟_文本变色, 0);
    v.controls.setTextColour(Control::编辑框_文件名, 0);
    v.controls.setFont(Control::编辑框_文件名, Font{.face = "宋体", .pointSize = 9, .bold = false});
    v.catalogTree.setContent({});
    std::string digest;
    noteCatalogComing(v, path, false);
    v.catalogTree.setContent(decodeWhileWaiting(
        v, [path = std::string(path)] { return readCatalogFile(path); }, digest));
    noteCatalogOpened(v, std::move(digest));
    v.controls.setCurrentTab(kCatalogTab);
    v.controls.setDisabled(Control::树型框1, false);
    if (v.badge.exists()) {
        v.badge.setVisible(false);
    }
    writeCatalogReadyPage(v);
    if (currentDownloadAreaState(v.controls) != DownloadAreaState::Collapsed) {
        toggleDownloadArea(v);
    }
    if (currentCatalogState(v.controls) != CatalogState::Shown) {
        toggleCatalogPanel(v);
    }
}

void OnLoadRecommendedClicked(Viewer& v, const BuiltinText& address) {
    v.prompt.hide();
    const Text fetchedFrom = loadBuiltinText(address);
    noteCatalogComing(v, gbkToUtf8Lossy(fetchedFrom), true);
    loadFetchedCatalog(v, v.network.httpGet(fetchedFrom));
}

void loadFetchedCatalog(Viewer& v, Bytes bytes) {
    v.browsers.navigate(Control::超文本浏览框1, "");
    v.catalogTree.setContent({});
    std::string digest;
    v.catalogTree.setContent(decodeWhileWaiting(
        v, [&bytes] { return std::move(bytes); }, digest));
    noteCatalogOpened(v, std::move(digest));
    v.controls.setCurrentTab(kCatalogTab);
    writeCatalogReadyPage(v);
    v.prompt.destroy();
}

void OnNotNowClicked(Viewer& v) {
    v.dialogs.message(
        "左侧资源区为您预备了丰富的视频课程。\r\n下载后拉进上方视频路径框中即可播放！",
        "手动载入提示！", MessageIcon::None);
    v.prompt.destroy();
}

}  // namespace lantu

#include "catalog/catalog_loading.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "catalog/catalog_envelope.h"
#include "player/player_page.h"
#include "shell/builtin_texts.h"
#include "shell/text_codec.h"
#include "ui/panel_toggles.h"

namespace lantu {
namespace {

constexpr int kCatalogTab = 0;

// The dialog keeps the last chosen or dropped path as its file name.
std::string dialogFileName(const Viewer& v) {
    return v.controls.caption(Control::通用对话框1);
}

// No catalog file is larger than its container's 32-bit length word allows.
constexpr std::uintmax_t kLargestCatalogFile = 4 + 0x7FFFFFFFull + 7;

// An unreadable file (or no file at all) reads as nothing, like a file that is
// no catalog; so does a file too large to be one, before anything is allocated.
Bytes readWholeFile(std::string_view path) {
    std::error_code error;
    // UTF-8 whatever the platform's narrow code page: a Windows path holds
    // characters that code page cannot.
    const std::filesystem::path file{
        std::u8string_view(reinterpret_cast<const char8_t*>(path.data()), path.size())};
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestCatalogFile) {
        return {};
    }
    try {
        std::ifstream in{file, std::ios::binary};
        Bytes bytes;
        bytes.reserve(static_cast<std::size_t>(size));
        std::array<char, 1 << 16> buffer;
        while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
            bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
        return in.bad() ? Bytes() : bytes;
    } catch (const std::bad_alloc&) {
        return {};
    }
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

void loadCatalogFile(Viewer& v, std::string_view path) {
    v.controls.setCaption(Control::编辑框_文件名, path);
    v.controls.setTimerPeriod(Control::时钟_文本变色, 0);
    v.controls.setTextColour(Control::编辑框_文件名, 0);
    v.controls.setFont(Control::编辑框_文件名, Font{.face = "宋体", .pointSize = 9, .bold = false});
    v.catalogTree.setContent({});
    Bytes bytes = readWholeFile(path);
    v.catalogTree.setContent(decodeCatalog(bytes));
    v.controls.setCurrentTab(kCatalogTab);
    v.controls.setDisabled(Control::树型框1, false);
    if (v.badge.exists()) {
        v.badge.setVisible(false);
    }
    writeCatalogReadyPage(v);
    if (v.controls.caption(Control::按钮_展开下载框) != "展开目录") {
        toggleDownloadArea(v);
    }
    if (v.controls.caption(Control::按钮_隐藏目录) != "隐藏目录") {
        toggleCatalogPanel(v);
    }
}

void OnLoadRecommendedClicked(Viewer& v, const BuiltinText& address) {
    v.prompt.hide();
    Bytes bytes = v.network.httpGet(loadBuiltinText(address));
    loadFetchedCatalog(v, bytes);
}

void loadFetchedCatalog(Viewer& v, const Bytes& bytes) {
    v.browsers.navigate(Control::超文本浏览框1, "");
    v.catalogTree.setContent({});
    v.catalogTree.setContent(decodeCatalog(bytes));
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

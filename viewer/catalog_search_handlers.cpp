#include "viewer/catalog_search_handlers.h"

#include <optional>
#include <string>
#include <vector>

#include "base/text_codec.h"
#include "catalog/catalog_search.h"
#include "catalog/pinyin_search.h"
#include "viewer/play_request.h"

namespace lantu {
namespace {

// The search box may hold characters that GBK lacks. For the checks each
// counts as one byte, as in a code-page edit box; no title can contain them.
struct SearchText {
    Text gbk;
    bool inGbk = true;
};

SearchText searchTextOf(std::string_view utf8) {
    if (std::optional<Text> text = utf8ToGbk(utf8)) {
        return {*text, true};
    }
    SearchText text{{}, false};
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
        text.gbk += utf8ToGbk(utf8.substr(start, end - start)).value_or("?");
        start = end;
    }
    return text;
}

void showResults(Viewer& v) {
    CatalogTree& from = v.catalogTree;
    for (std::int32_t i : v.state.searchResultItems) {
        v.resultsTree.addItem(from.itemText(i), from.itemImage(i), from.itemSelectedImage(i),
                              from.itemValue(i), from.itemIsBold(i));
    }
}

void reportResults(Viewer& v) {
    if (v.state.searchResultItems.empty()) {
        v.dialogs.message(
            "没有找到相关视频，请在左侧资源区下载相关视频文件，然后拉到上方视频路径框中再重新搜索！"
            "\r\n您也可以尝试缩短搜索关键词长度，如把‘直通车推广’改为‘直通车’",
            "搜索失败", MessageIcon::Information);
        return;
    }
    v.dialogs.message("搜索完成，共找到" + std::to_string(v.state.searchResultItems.size()) +
                          "个视频，双击视频标题即可播放！",
                      "搜索成功", MessageIcon::Information);
}

// The catalog item behind the selected result; none when no result is
// selected or the result has no element.
std::optional<std::int32_t> selectedResult(const Viewer& v) {
    int result = v.resultsTree.currentItem();
    const std::vector<std::int32_t>& items = v.state.searchResultItems;
    if (result < 0 || static_cast<std::size_t>(result) >= items.size()) {
        return std::nullopt;
    }
    return items[static_cast<std::size_t>(result)];
}

}  // namespace

void searchCatalog(Viewer& v, std::string_view textUtf8) {
    SearchText text = searchTextOf(textUtf8);
    v.clock.processPendingEvents();
    switch (checkSearchText(text.gbk)) {
        case SearchOutcome::Kind::EmptyText:
            v.dialogs.message("操作错误！搜索内容不可为空！", "搜索内容不可为空",
                              MessageIcon::Information);
            return;
        case SearchOutcome::Kind::TooShort:
            v.dialogs.message("搜索内容不得少于2个汉字或4个字符",
                              "搜索内容不得少于2个汉字或4个字符", MessageIcon::Error);
            return;
        case SearchOutcome::Kind::Results:
            break;
    }
    v.clock.processPendingEvents();
    v.resultsTree.setContent({});
    v.state.searchResultItems.clear();
    if (text.inGbk) {
        for (int item : searchLessonsAndPinyin(v.catalogTree, text.gbk).items) {
            v.state.searchResultItems.push_back(item);
        }
    }
    showResults(v);
    reportResults(v);
    v.clock.processPendingEvents();
}

void OnSearchClicked(Viewer& v) {
    searchCatalog(v, v.controls.caption(Control::编辑框_查找内容));
}

void OnSearchKeyPressed(Viewer& v, int keyCode) {
    if (keyCode == kEnterKeyCode) {
        OnSearchClicked(v);
    }
}

void OnResultSelected(Viewer& v) {
    if (std::optional<std::int32_t> item = selectedResult(v)) {
        v.catalogTree.setCurrentItem(*item);
    }
}

void OnResultDoubleClicked(Viewer& v) {
    std::optional<std::int32_t> item = selectedResult(v);
    if (!item) {
        return;
    }
    v.catalogTree.setCurrentItem(*item);
    playSelectedItem(v);
}

}  // namespace lantu

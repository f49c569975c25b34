#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/text_codec.h"
#include "catalog/catalog_search.h"
#include "catalog/pinyin_search.h"
#include "tools/lantu-catalog/catalog_file.h"
#include "tools/lantu-catalog/commands.h"
#include "tools/lantu-catalog/text_field.h"
#include "tools/lantu-catalog/tool_error.h"

namespace lantu::tool {
namespace {

// The viewer's own messages for a search text it refuses.
constexpr const char* kEmptyTextMessage = "操作错误！搜索内容不可为空！";
constexpr const char* kTooShortMessage = "搜索内容不得少于2个汉字或4个字符";
constexpr int kRefusedText = 2;

}  // namespace

int search(const Arguments& args) {
    std::optional<Text> text = utf8ToGbk(args[1]);
    if (!text) {
        throw ToolError("the search text holds characters that GBK cannot represent");
    }
    CatalogTree tree;
    loadContent(tree, readCatalogContent(args[0]), args[0]);
    SearchOutcome outcome = searchLessonsAndPinyin(tree, *text, TitleIndex::None);
    if (outcome.kind == SearchOutcome::Kind::EmptyText) {
        throw ToolError(kEmptyTextMessage, kRefusedText);
    }
    if (outcome.kind == SearchOutcome::Kind::TooShort) {
        throw ToolError(kTooShortMessage, kRefusedText);
    }
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < outcome.items.size(); ++k) {
        int i = outcome.items[k];
        nlohmann::ordered_json result{{"index", i},
                                      {"value", tree.itemValue(i)},
                                      {"matched", k < outcome.textMatches ? "text" : "pinyin"}};
        putText(result, tree.itemText(i));
        results.push_back(std::move(result));
    }
    nlohmann::ordered_json answer{{"count", outcome.items.size()}, {"results", std::move(results)}};
    std::cout << answer.dump(2) << '\n';
    return 0;
}

}  // namespace lantu::tool

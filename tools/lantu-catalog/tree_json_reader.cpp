#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "catalog/catalog_record.h"
#include "tools/lantu-catalog/text_field.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

namespace lantu::tool {
namespace {

using nlohmann::json;

// The field checks throw messages that follow the item's path ("items[0]"),
// which is only spelled out when something is wrong.

constexpr std::string_view kItemFields[] = {"text",          "textHex",    "image",
                                            "selectedImage", "value",      "bold",
                                            "expanded",      "stateImage", "children"};

std::int64_t integerField(const json& item, const char* name, std::int64_t low, std::int64_t high) {
    if (!item.contains(name)) {
        return 0;
    }
    const json& v = item[name];
    bool inRange =
        v.is_number_integer() &&
        (v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                : v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high);
    if (!inRange) {
        throw ToolError(std::string(".") + name + ": expected an integer from " +
                        std::to_string(low) + " to " + std::to_string(high) + ", got " + v.dump());
    }
    return v.get<std::int64_t>();
}

std::int32_t int32Field(const json& item, const char* name) {
    return static_cast<std::int32_t>(integerField(item, name,
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

bool booleanField(const json& item, const char* name) {
    if (!item.contains(name)) {
        return false;
    }
    if (!item[name].is_boolean()) {
        throw ToolError(std::string(".") + name + ": expected true or false, got " +
                        item[name].dump());
    }
    return item[name].get<bool>();
}

const json& childrenOf(const json& item) {
    static const json none = json::array();
    if (!item.contains("children")) {
        return none;
    }
    if (!item["children"].is_array()) {
        throw ToolError(".children: expected an array");
    }
    return item["children"];
}

void checkItemFields(const json& item) {
    if (!item.is_object()) {
        throw ToolError(": expected an object");
    }
    for (const auto& [key, value] : item.items()) {
        if (std::find(std::begin(kItemFields), std::end(kItemFields), key) ==
            std::end(kItemFields)) {
            throw ToolError(": unknown field \"" + key + "\"");
        }
    }
}

void appendItem(Bytes& content, const json& item, std::int32_t depth) {
    checkItemFields(item);
    Text text = takeText(item);
    std::uint32_t flags = (booleanField(item, "bold") ? kFlagBold : 0u) |
                          (booleanField(item, "expanded") ? kFlagExpanded : 0u) |
                          static_cast<std::uint32_t>(integerField(item, "stateImage", 0, 15))
                              << kStateImageShift;
    appendCatalogRecord(content,
                        {text, int32Field(item, "image"), int32Field(item, "selectedImage"),
                         int32Field(item, "value"), flags, depth});
}

const json& topLevelItems(const json& document) {
    if (!document.is_object()) {
        throw ToolError("the JSON tree must be an object with \"items\"");
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "items") {
            throw ToolError("unknown field \"" + key + "\" beside \"items\"");
        }
    }
    static const json none = json::array();
    if (!document.contains("items")) {
        return none;
    }
    if (!document["items"].is_array()) {
        throw ToolError("items: expected an array");
    }
    return document["items"];
}

}  // namespace

Bytes contentFromJson(const json& document) {
    struct Level {
        const json* items;
        std::size_t next;
    };
    std::vector<Level> levels{{&topLevelItems(document), 0}};
    Bytes content;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.items->size()) {
            levels.pop_back();
            continue;
        }
        const json& item = (*level.items)[level.next++];
        try {
            appendItem(content, item, static_cast<std::int32_t>(levels.size()));
            const json& children = childrenOf(item);
            if (!children.empty()) {
                levels.push_back({&children, 0});
            }
        } catch (const ToolError& e) {
            std::string path = "items";
            for (std::size_t k = 0; k < levels.size(); ++k) {
                path += (k > 0 ? ".children[" : "[") + std::to_string(levels[k].next - 1) + "]";
            }
            throw ToolError(path + e.what());
        }
    }
    return content;
}

}  // namespace lantu::tool

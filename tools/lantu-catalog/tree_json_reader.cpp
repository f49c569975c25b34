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

constexpr std::string_view kItemFields[] = {"text",          "textHex",    "image",
                                            "selectedImage", "value",      "bold",
                                            "expanded",      "stateImage", "children"};

std::int64_t integerField(const json& item, const char* name, const std::string& where,
                          std::int64_t low, std::int64_t high) {
    if (!item.contains(name)) {
        return 0;
    }
    const json& v = item[name];
    bool inRange =
        v.is_number_integer() &&
        (v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)
                                : v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high);
    if (!inRange) {
        throw ToolError(where + "." + name + ": expected an integer from " + std::to_string(low) +
                        " to " + std::to_string(high) + ", got " + v.dump());
    }
    return v.get<std::int64_t>();
}

std::int32_t int32Field(const json& item, const char* name, const std::string& where) {
    return static_cast<std::int32_t>(integerField(item, name, where,
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

bool booleanField(const json& item, const char* name, const std::string& where) {
    if (!item.contains(name)) {
        return false;
    }
    if (!item[name].is_boolean()) {
        throw ToolError(where + "." + name + ": expected true or false, got " + item[name].dump());
    }
    return item[name].get<bool>();
}

const json& arrayField(const json& object, const char* name, const std::string& where) {
    static const json none = json::array();
    if (!object.contains(name)) {
        return none;
    }
    if (!object[name].is_array()) {
        throw ToolError((where.empty() ? "" : where + ".") + name + ": expected an array");
    }
    return object[name];
}

void checkItemFields(const json& item, const std::string& where) {
    if (!item.is_object()) {
        throw ToolError(where + ": expected an object");
    }
    for (const auto& [key, value] : item.items()) {
        if (std::find(std::begin(kItemFields), std::end(kItemFields), key) ==
            std::end(kItemFields)) {
            throw ToolError(where + ": unknown field \"" + key + "\"");
        }
    }
}

}  // namespace

Bytes contentFromJson(const json& document) {
    if (!document.is_object()) {
        throw ToolError("the JSON tree must be an object with \"items\"");
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "items") {
            throw ToolError("unknown field \"" + key + "\" beside \"items\"");
        }
    }
    struct Level {
        const json* items;
        std::size_t next;
        std::string path;
        std::int32_t depth;
    };
    std::vector<Level> levels{{&arrayField(document, "items", ""), 0, "items", 1}};
    Bytes content;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.items->size()) {
            levels.pop_back();
            continue;
        }
        const json& item = (*level.items)[level.next];
        std::string where = level.path + "[" + std::to_string(level.next) + "]";
        ++level.next;
        checkItemFields(item, where);
        Text text = takeText(item, where);
        std::uint32_t flags =
            (booleanField(item, "bold", where) ? kFlagBold : 0u) |
            (booleanField(item, "expanded", where) ? kFlagExpanded : 0u) |
            static_cast<std::uint32_t>(integerField(item, "stateImage", where, 0, 15))
                << kStateImageShift;
        std::int32_t depth = level.depth;
        appendCatalogRecord(content, {text, int32Field(item, "image", where),
                                      int32Field(item, "selectedImage", where),
                                      int32Field(item, "value", where), flags, depth});
        const json& children = arrayField(item, "children", where);
        if (!children.empty()) {
            levels.push_back({&children, 0, where + ".children", depth + 1});
        }
    }
    return content;
}

}  // namespace lantu::tool

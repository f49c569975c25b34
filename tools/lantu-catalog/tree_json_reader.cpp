/*
 * Turns a JSON tree into catalog record bytes in one streaming pass: the library's SAX parser
 * calls TreeReader's handlers, which keep a stack of frames (the document, an items array, an item
 * object) to know where each value belongs. Each object opened inside an items array becomes an
 * Item whose depth is the number of items arrays on the stack. Each scalar is checked and stored
 * into the item named by the top frame's index and key, and texts are appended to one shared
 * string. Errors throw ToolError with a path built from the frames, and once parsing ends
 * content() writes one record per item in opening order.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/catalog_record.h"
#include "tools/lantu-catalog/text_field.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

namespace lantu::tool {
namespace {

using nlohmann::json;

// The only keys an item object may carry; key() refuses any other before its value is read, so
// setField never sees an unknown key.
constexpr std::string_view kItemFields[] = {"text",          "textHex",    "image",
                                            "selectedImage", "value",      "bold",
                                            "expanded",      "stateImage", "children"};

// One JSON value as the parser reports it, and how to name it in a message.
struct Value {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
    Kind kind;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    std::string text{};  // a string's content, or a number's spelling

    // How a value appears in an error message: strings are quoted and escaped through a JSON dump,
    // floats keep the spelling of the source text, and objects and arrays are named rather than
    // printed.
    std::string shown() const {
        switch (kind) {
            case Kind::Null:
                return "null";
            case Kind::Boolean:
                return boolean ? "true" : "false";
            case Kind::Integer:
                return std::to_string(integer);
            case Kind::Unsigned:
                return std::to_string(unsignedInteger);
            case Kind::Float:
                return text;
            case Kind::String:
                return json(text).dump();
            case Kind::Object:
                return "an object";
            case Kind::Array:
                return "an array";
        }
        // Not reached for any of the listed kinds; it keeps every path returning.
        return {};
    }
};

// Signed values must lie in [low, high]; unsigned ones are checked only against high, which is
// enough because every caller passes a low of zero or below. For example, "stateImage": 16 arrives
// as Unsigned 16, is above 15, and gives ".stateImage: expected an integer from 0 to 15, got 16";
// 3.0 is a Float and is refused whatever its value.
std::int64_t integerIn(const Value& v, const std::string& key, std::int64_t low,
                       std::int64_t high) {
    bool inRange =
        (v.kind == Value::Kind::Integer && v.integer >= low && v.integer <= high) ||
        (v.kind == Value::Kind::Unsigned && v.unsignedInteger <= static_cast<std::uint64_t>(high));
    if (!inRange) {
        throw ToolError("." + key + ": expected an integer from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", got " + v.shown());
    }
    // The unsigned value is at most high, which fits in int64, so the cast keeps it.
    return v.kind == Value::Kind::Integer ? v.integer
                                          : static_cast<std::int64_t>(v.unsignedInteger);
}

// For example, 2147483648 arrives as Unsigned, is above the int32 maximum and is refused with the
// int32 range in the message.
std::int32_t int32In(const Value& v, const std::string& key) {
    return static_cast<std::int32_t>(integerIn(v, key, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

// The parser's events, turned into item records. An item is numbered when its
// object opens, before any of its children's, so the numbers are pre-order
// whatever order an object's fields come in; fields are kept until the end.
class TreeReader {
public:
    Bytes content() const;

    // These handlers carry the names the SAX parser calls; each scalar becomes a Value and goes to
    // value(), which decides what it means in its context.
    bool null() { return value({Value::Kind::Null}); }
    bool boolean(bool b) { return value({Value::Kind::Boolean, b}); }
    bool number_integer(json::number_integer_t n) {
        return value({Value::Kind::Integer, false, n});
    }
    bool number_unsigned(json::number_unsigned_t n) {
        return value({Value::Kind::Unsigned, false, 0, n});
    }
    bool number_float(json::number_float_t, const std::string& spelling) {
        return value({Value::Kind::Float, false, 0, 0, spelling});
    }
    bool string(std::string& s) { return value({Value::Kind::String, false, 0, 0, s}); }
    // A binary value is passed on as null, so it is refused with the message a null would get.
    bool binary(json::binary_t&) { return value({Value::Kind::Null}); }
    bool start_object(std::size_t);
    bool key(std::string& k);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    // Throwing here, rather than returning false, means sax_parse either finishes the whole text
    // or leaves by an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw ToolError(std::string("not valid JSON: ") + e.what());
    }

private:
    // An item's record fields, zero or empty when the JSON leaves them out; textStart and
    // textLength point into texts_.
    struct Item {
        std::size_t textStart = 0;
        std::size_t textLength = 0;
        std::int32_t image = 0, selectedImage = 0, value = 0;
        std::uint32_t flags = 0;
        // The number of items arrays open when the item's object opened: 1 at the top, 2 for a
        // child.
        std::int32_t depth = 0;
        // Which text key was seen, so that an item giving both is refused.
        bool hasText = false, hasTextHex = false;
    };
    enum class Context { Document, Items, Item };
    struct Frame {
        Context context;
        std::size_t index = 0;  // Items: elements opened so far; Item: its number
        // The last key read in this object; value() and start_array use it to know which field the
        // coming value belongs to.
        std::string key{};
    };

    bool value(const Value& v);
    void setField(Item& item, const std::string& key, const Value& v);
    [[noreturn]] void fail(const std::string& message) const;

    // The open containers, outermost first; the first object parsed is always the Document frame.
    std::vector<Frame> frames_;
    // Items in the order their objects opened, which is pre-order.
    std::vector<Item> items_;
    std::string texts_;  // the items' GBK texts, end to end
};

// The first object is the document itself; inside an items array an object starts a new item;
// anywhere else it is a field value and goes to value() to be refused there.
bool TreeReader::start_object(std::size_t) {
    if (frames_.empty()) {
        frames_.push_back({Context::Document});
        return true;
    }
    Frame& top = frames_.back();
    if (top.context != Context::Items) {
        return value({Value::Kind::Object});
    }
    // The element count is raised before anything can fail, so fail() can name this element as
    // index - 1.
    ++top.index;
    Item item;
    // For example, the first child of items[0] opens with frames Document, Items, Item, Items on
    // the stack, giving depth 2.
    item.depth =
        static_cast<std::int32_t>(std::count_if(frames_.begin(), frames_.end(), [](const Frame& f) {
            return f.context == Context::Items;
        }));
    items_.push_back(item);
    // The frame keeps the item's place in items_, so fields that come after "children" still land
    // on this item and not on its last child.
    frames_.push_back({Context::Item, items_.size() - 1});
    return true;
}

// At document level only "items" may appear; in an item only the names in kItemFields. A repeated
// key is accepted, and its later value overwrites the earlier one.
bool TreeReader::key(std::string& k) {
    Frame& top = frames_.back();
    if (top.context == Context::Document && k != "items") {
        throw ToolError("unknown field \"" + k + "\" beside \"items\"");
    }
    if (top.context == Context::Item &&
        std::find(std::begin(kItemFields), std::end(kItemFields), k) == std::end(kItemFields)) {
        fail(": unknown field \"" + k + "\"");
    }
    top.key = k;
    return true;
}

// Closes either an item or the document; nothing more is done at an item's end because its fields
// were stored as they came.
bool TreeReader::end_object() {
    frames_.pop_back();
    return true;
}

// A top-level array is refused; the array under "items" and an item's "children" array open an
// Items frame, and any other array goes to value(), which refuses it with its field's message.
bool TreeReader::start_array(std::size_t) {
    if (frames_.empty()) {
        throw ToolError("the JSON tree must be an object with \"items\"");
    }
    Frame& top = frames_.back();
    if (top.context == Context::Document ||
        (top.context == Context::Item && top.key == "children")) {
        frames_.push_back({Context::Items});
        return true;
    }
    return value({Value::Kind::Array});
}

bool TreeReader::end_array() {
    frames_.pop_back();
    return true;
}

// Only a value inside an item can be stored: a scalar or object as "items" is refused, and so is a
// non-object element of an items array, which is first counted so the path names it.
bool TreeReader::value(const Value& v) {
    if (frames_.empty()) {
        throw ToolError("the JSON tree must be an object with \"items\"");
    }
    Frame& top = frames_.back();
    switch (top.context) {
        case Context::Document:
            throw ToolError("items: expected an array");
        case Context::Items:
            ++top.index;
            fail(": expected an object");
        case Context::Item:
            break;
    }
    // setField's messages start at the field, as ".image: ..."; fail() puts the item's path in
    // front, giving for example "items[1].image: ...".
    try {
        setField(items_[top.index], top.key, v);
    } catch (const ToolError& e) {
        fail(e.what());
    }
    return true;
}

// Converts one field value into the item, checking its type and range. The text helpers turn a
// "text" or "textHex" string into GBK or throw.
void TreeReader::setField(Item& item, const std::string& key, const Value& v) {
    if (key == "text" || key == "textHex") {
        if (v.kind != Value::Kind::String) {
            throw ToolError("." + key + ": expected a string");
        }
        if ((key == "text" && item.hasTextHex) || (key == "textHex" && item.hasText)) {
            throw ToolError(": give \"text\" or \"textHex\", not both");
        }
        Text text = key == "text" ? textFromUtf8(v.text) : textFromHex(v.text);
        (key == "text" ? item.hasText : item.hasTextHex) = true;
        // Each text goes to the end of texts_; a repeated "text" leaves the earlier bytes unused
        // there and points the item at the newer ones.
        item.textStart = texts_.size();
        item.textLength = text.size();
        texts_ += text;
    } else if (key == "image") {
        item.image = int32In(v, key);
    } else if (key == "selectedImage") {
        item.selectedImage = int32In(v, key);
    } else if (key == "value") {
        item.value = int32In(v, key);
    } else if (key == "stateImage") {
        // The state image takes four bits at kStateImageShift: those bits are cleared and then set
        // to the value, so a later value replaces an earlier one, not ORs with it.
        item.flags = (item.flags & ~(0xFu << kStateImageShift)) |
                     static_cast<std::uint32_t>(integerIn(v, key, 0, 15)) << kStateImageShift;
    } else if (key == "bold" || key == "expanded") {
        if (v.kind != Value::Kind::Boolean) {
            throw ToolError("." + key + ": expected true or false, got " + v.shown());
        }
        std::uint32_t bit = key == "bold" ? kFlagBold : kFlagExpanded;
        // Each flag bit is set for true and cleared for false, so only the last value given
        // counts.
        item.flags = v.boolean ? item.flags | bit : item.flags & ~bit;
    } else {
        // Only "children" can reach here, since key() admits nothing outside kItemFields; reaching
        // here means children was given as something other than an array.
        throw ToolError(".children: expected an array");
    }
}

// Names the item being read, as "items[2].children[0]", before the message.
void TreeReader::fail(const std::string& message) const {
    // Each Items frame adds one index step, written as index - 1 because the index counts elements
    // already opened; the Document and Item frames add nothing.
    std::string path = "items";
    bool first = true;
    for (const Frame& f : frames_) {
        if (f.context == Context::Items) {
            path += (first ? "[" : ".children[") + std::to_string(f.index - 1) + "]";
            first = false;
        }
    }
    throw ToolError(path + message);
}

// The reserve is an estimate from the text bytes plus a fixed overhead per record; records come
// out in items_ order, each with its depth.
Bytes TreeReader::content() const {
    Bytes content;
    content.reserve(texts_.size() + items_.size() * kRecordOverhead);
    for (const Item& item : items_) {
        appendCatalogRecord(
            content, {std::string_view(texts_).substr(item.textStart, item.textLength), item.image,
                      item.selectedImage, item.value, item.flags, item.depth});
    }
    return content;
}

}  // namespace

// The content is returned only when the whole text has parsed; every failure leaves by a
// ToolError.
Bytes contentFromJson(std::string_view jsonText) {
    TreeReader reader;
    json::sax_parse(jsonText, &reader);
    return reader.content();
}

}  // namespace lantu::tool

/*
 * Writes a CatalogTree as the JSON tree that the reader takes in, in one flat loop over the items
 * and without recursion. Each item's depth comes from its parent's, and the change in depth
 * between items decides how many children arrays to close. Text is built in a string and handed to
 * the stream once it grows past kFlushSize, so memory stays bounded however large the tree is.
 * printTreeJson writes to standard output and turns a failed write into ToolError.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tools/lantu-catalog/text_field.h"
#include "tools/lantu-catalog/tool_error.h"
#include "tools/lantu-catalog/tree_json.h"

namespace lantu::tool {
namespace {

// Once the buffered text passes this many bytes (1 MiB) it is written out and cleared.
constexpr std::size_t kFlushSize = 1 << 20;

// Indentation stops growing at some depth, so that deep trees stay linear in size.
std::string indent(int levels) {
    // For example, depth 40 is indented 64 spaces, the same as depth 32.
    return std::string(2 * static_cast<std::size_t>(std::min(levels, 32)), ' ');
}

std::string boolean(bool b) {
    return b ? "true" : "false";
}

void writeFields(std::string& out, const CatalogTree& tree, int i) {
    out += '{';
    writeTextField(out, tree.itemText(i));
    out += ", \"image\": " + std::to_string(tree.itemImage(i)) +
           ", \"selectedImage\": " + std::to_string(tree.itemSelectedImage(i)) +
           ", \"value\": " + std::to_string(tree.itemValue(i)) +
           ", \"bold\": " + boolean(tree.itemIsBold(i)) +
           ", \"expanded\": " + boolean(tree.itemIsExpanded(i)) +
           ", \"stateImage\": " + std::to_string(tree.itemStateImage(i));
}

}  // namespace

// Items come in pre-order; an item with children opens its "children" array,
// and each step back up the tree closes one array and the object around it.
void writeTreeJson(std::ostream& out, const CatalogTree& tree) {
    std::string text = "{\n  \"items\": [";
    // Filled as items are visited; a parent's entry must already be set when its child comes, as
    // pre-order gives.
    std::vector<int> depth(static_cast<std::size_t>(tree.itemCount()));
    int previous = -1;
    bool previousOpened = false;
    for (int i = 0; i < tree.itemCount(); ++i) {
        int p = tree.parentItem(i);
        int d = p < 0 ? 0 : depth[static_cast<std::size_t>(p)] + 1;
        depth[static_cast<std::size_t>(i)] = d;
        // When the previous item opened children, this item is its first child and needs no comma.
        // Otherwise every level deeper than this one is closed: previous depth 3 and d 1 close
        // levels 3 and 2, two "]}" before the comma.
        if (i > 0 && !previousOpened) {
            for (int k = previous; k > d; --k) {
                text += "\n" + indent(k + 1) + "]}";
            }
            text += ',';
        }
        text += "\n" + indent(d + 2);
        writeFields(text, tree, i);
        previousOpened = tree.itemHasChildren(i);
        text += previousOpened ? ", \"children\": [" : "}";
        previous = d;
        if (text.size() > kFlushSize) {
            out << text;
            text.clear();
        }
    }
    // Closes every children array still open after the last item.
    for (int k = previous; k > 0; --k) {
        text += "\n" + indent(k + 1) + "]}";
    }
    // An empty tree gives "{\n  \"items\": []\n}\n".
    text += tree.itemCount() > 0 ? "\n  ]\n}\n" : "]\n}\n";
    out << text;
}

void printTreeJson(const CatalogTree& tree) {
    writeTreeJson(std::cout, tree);
    std::cout.flush();
    // The flush comes first so that a write failing only at flush time is also reported.
    if (!std::cout) {
        throw ToolError("cannot write the JSON tree to standard output");
    }
}

}  // namespace lantu::tool

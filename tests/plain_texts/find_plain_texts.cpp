// find-plain-texts TEXTS_DIR FILE...
//
// Fails when any FILE (a built program) holds one of the built-in texts of
// TEXTS_DIR in plain, in UTF-8 or in GBK: the addresses, the page pieces and
// the catalog password must exist in a program only in their stored forms.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_codec.h"

namespace fs = std::filesystem;

namespace {

// The two message texts are short phrases that a program's own captions may
// share by right; they are kept out of sight but not searched for.
const std::set<std::string> kNotSearched = {"recipes", "notACatalogMessage", "notACatalogTitle"};

struct Needle {
    std::string name;
    std::string bytes;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<Needle> needles(const fs::path& folder) {
    std::vector<Needle> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string role = entry.path().stem().string();
        if (!entry.is_regular_file() || kNotSearched.count(role) != 0) {
            continue;
        }
        const std::string utf8 = readFile(entry.path());
        found.push_back({role + " (UTF-8)", utf8});
        if (std::optional<std::string> gbk = lantu::utf8ToGbk(utf8); gbk && *gbk != utf8) {
            found.push_back({role + " (GBK)", *gbk});
        }
    }
    return found;
}

bool contains(const std::string& haystack, const std::string& needle) {
    return std::search(haystack.begin(), haystack.end(),
                       std::boyer_moore_horspool_searcher(needle.begin(), needle.end())) !=
           haystack.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: find-plain-texts TEXTS_DIR FILE...\n";
        return 2;
    }
    const std::vector<Needle> texts = needles(argv[1]);
    if (texts.empty()) {
        std::cerr << "no texts in " << argv[1] << '\n';
        return 2;
    }
    bool clean = true;
    for (int i = 2; i < argc; ++i) {
        const std::string bytes = readFile(argv[i]);
        if (bytes.empty()) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 2;
        }
        for (const Needle& text : texts) {
            if (contains(bytes, text.bytes)) {
                std::cout << argv[i] << " holds " << text.name << " in plain\n";
                clean = false;
            }
        }
        std::cout << argv[i] << ": " << texts.size() << " texts searched\n";
    }
    return clean ? 0 : 1;
}

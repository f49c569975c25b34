// lantu-texts TEXTS_DIR OUTPUT_CPP
//
// Reads the built-in texts (UTF-8 files named after their roles) and their
// recipes from TEXTS_DIR, and writes a C++ source that defines every function of
// texts/builtin_texts.h with nothing but the stored forms: GBK bytes scrambled
// with their key pair, or enciphered with RC4 under their password.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/text_codec.h"
#include "crypto/cipher.h"
#include "crypto/xor_pass.h"

namespace fs = std::filesystem;
using lantu::Bytes;
using lantu::Text;
using Json = nlohmann::json;

namespace {

// The two stored forms: XOR with a key pair, or RC4 under a password.
enum class Form { Scrambled, Rc4 };

struct Role {
    const char* name;
    Form form;
};

// Every function of texts/builtin_texts.h, in its order, with its stored form.
constexpr Role kRoles[] = {
    {"startPageAddress", Form::Scrambled},
    {"downloadAreaAddress", Form::Scrambled},
    {"offlinePage", Form::Scrambled},
    {"chapterPage", Form::Scrambled},
    {"lessonPageOuterHead", Form::Scrambled},
    {"lessonPageInnerHead", Form::Rc4},
    {"lessonPageInnerTail", Form::Rc4},
    {"lessonPageOuterTail", Form::Rc4},
    {"catalogPassword", Form::Scrambled},
    {"catalogReadyPage", Form::Scrambled},
    {"notACatalogMessage", Form::Scrambled},
    {"notACatalogTitle", Form::Rc4},
    {"recommendedCatalogAddress1", Form::Scrambled},
    {"recommendedCatalogAddress2", Form::Scrambled},
    {"announcementListAddress", Form::Scrambled},
    {"wangwangContactAddress", Form::Scrambled},
    {"qqContactAddress", Form::Scrambled},
    {"connectivityProbeAddress", Form::Scrambled},
};

// Every failure of the generator; main reports it and exits with code 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Read in binary so the file's bytes reach the GBK conversion unchanged.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure("cannot read " + path.string());
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Refuses text that utf8ToGbk cannot convert and any result holding a zero byte; `what` names the
// file or password in the message.
Text toGbk(const std::string& utf8, const std::string& what) {
    std::optional<Text> text = lantu::utf8ToGbk(utf8);
    if (!text) {
        throw Failure(what + " is not UTF-8 text that GBK can hold");
    }
    if (text->find('\0') != Text::npos) {
        throw Failure(what + " holds a zero byte");
    }
    return *text;
}

// The text files of the folder by role: each file's name without its extension.
std::map<std::string, fs::path> textFiles(const fs::path& folder) {
    // Roles come from file stems, so "offlinePage.html" and "offlinePage.txt" clash and stop the
    // run; files whose stem is no role are never looked up.
    std::map<std::string, fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "recipes.json") {
            continue;
        }
        std::string role = entry.path().stem().string();
        if (!files.emplace(role, entry.path()).second) {
            throw Failure("two files hold the text " + role + " in " + folder.string());
        }
    }
    return files;
}

// Accepts only JSON integers from 1 to UINT32_MAX; the type is checked before any value is read,
// so floats and strings are refused too.
std::uint32_t positiveKey(const Json& key, const std::string& role) {
    if (!key.is_number_integer() || key.get<std::int64_t>() <= 0 ||
        key.get<std::int64_t>() > UINT32_MAX) {
        throw Failure("the keys of " + role + " must be positive 32-bit integers");
    }
    return key.get<std::uint32_t>();
}

// The entry of `role` under `section`, or a Failure naming both when either is missing.
const Json& recipe(const Json& recipes, const char* section, const std::string& role) {
    if (!recipes.contains(section) || !recipes[section].contains(role)) {
        throw Failure(std::string("recipes.json has no ") + section + " entry for " + role);
    }
    return recipes[section][role];
}

const Json& keyPair(const Json& recipes, const std::string& role) {
    const Json& pair = recipe(recipes, "keyPairs", role);
    if (!pair.is_array() || pair.size() != 2) {
        throw Failure("the recipe of " + role + " must be a pair of keys");
    }
    return pair;
}

// Octal escapes of three digits cannot run into the character that follows.
std::string literal(std::string_view bytes) {
    // Writes each byte as a three-digit octal escape, e.g. byte 65 as \101, breaking into adjacent
    // string literals every 24 bytes; the explicit length keeps zero bytes of the stored form
    // inside the view.
    std::string out = "std::string_view(\"";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 24 == 0) {
            out += "\"\n        \"";
        }
        char escape[5];
        // Five chars hold the backslash, three digits and the terminator.
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(bytes[i]));
        out += escape;
    }
    out += "\", " + std::to_string(bytes.size()) + ")";
    return out;
}

std::string definition(const Role& role, const Json& recipes, const Text& plain) {
    const std::string name = role.name;
    std::string body;
    if (role.form == Form::Scrambled) {
        const Json& pair = keyPair(recipes, name);
        std::uint32_t key1 = positiveKey(pair[0], name);
        std::uint32_t key2 = positiveKey(pair[1], name);
        // A pair whose low eight bits agree is refused: 256 and 512 XOR to 768, whose low byte is
        // 0.
        if (((key1 ^ key2) & 255) == 0) {
            throw Failure("the keys of " + name + " cancel out and would leave it plain");
        }
        // The stored bytes are the plain GBK text XORed with key1 and then with key2; both keys go
        // into the source as unsigned literals.
        Bytes stored = lantu::xorBytes(lantu::xorBytes(plain, key1), key2);
        body = "{" + literal(stored) + ", BuiltinText::Recipe::Scrambled, " + std::to_string(key1) +
               "u, " + std::to_string(key2) + "u, {}}";
    } else {
        const Json& password = recipe(recipes, "rc4Passwords", name);
        // Empty or non-string passwords are refused before conversion.
        if (!password.is_string() || password.get<std::string>().empty()) {
            throw Failure("the RC4 password of " + name + " must be a non-empty text");
        }
        Text passwordGbk = toGbk(password.get<std::string>(), "the RC4 password of " + name);
        // The GBK password is written into the source beside the enciphered bytes.
        Bytes stored = lantu::encipherData(plain, passwordGbk, lantu::CipherAlgorithm::Rc4);
        body = "{" + literal(stored) + ", BuiltinText::Recipe::Enciphered, 0u, 0u,\n            " +
               literal(passwordGbk) + "}";
    }
    return "BuiltinText " + name + "() {\n    return " + body + ";\n}\n\n";
}

std::string catalogContentKeys(const Json& recipes) {
    // A missing entry becomes null and so fails the array check below.
    const Json keys = recipes.value("catalogContentKeys", Json());
    if (!keys.is_array() || keys.size() != 2) {
        throw Failure("catalogContentKeys must be a pair of keys");
    }
    return "std::array<std::uint32_t, 2> catalogContentKeys() {\n    return {" +
           std::to_string(positiveKey(keys[0], "catalogContentKeys")) + "u, " +
           std::to_string(positiveKey(keys[1], "catalogContentKeys")) + "u};\n}\n";
}

// Parses recipes.json without exceptions, lists the folder, then defines each role in kRoles
// order, stopping at the first missing file or bad recipe, and ends with the catalog content keys.
std::string generate(const fs::path& folder) {
    const fs::path recipesFile = folder / "recipes.json";
    const Json recipes = Json::parse(readFile(recipesFile), nullptr, false);
    if (recipes.is_discarded()) {
        throw Failure(recipesFile.string() + " is not valid JSON");
    }
    const std::map<std::string, fs::path> files = textFiles(folder);
    std::string source =
        "// Generated by lantu-texts from the built-in texts; only their stored forms.\n"
        "#include \"texts/builtin_texts.h\"\n\n"
        "namespace lantu::builtin {\n\n";
    for (const Role& role : kRoles) {
        auto file = files.find(role.name);
        if (file == files.end()) {
            throw Failure(std::string("no file holds the text ") + role.name + " in " +
                          folder.string());
        }
        source += definition(role, recipes, toGbk(readFile(file->second), file->second.string()));
    }
    source += catalogContentKeys(recipes);
    source += "\n}  // namespace lantu::builtin\n";
    return source;
}

}  // namespace

// Wrong argument count exits with 2; any failure after that prints one line and exits with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: lantu-texts TEXTS_DIR OUTPUT_CPP\n";
        return 2;
    }
    try {
        std::string source = generate(argv[1]);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << source;
        // A file that could not be opened leaves the stream failed, so this check reports that
        // too.
        if (!out.flush()) {
            throw Failure(std::string("cannot write ") + argv[2]);
        }
    } catch (const std::exception& e) {
        std::cerr << "lantu-texts: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

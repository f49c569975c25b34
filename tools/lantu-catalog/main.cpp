// lantu-catalog: the publishers' tool for 澜途视频 catalog files.
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/command_line.h"
#include "tools/lantu-catalog/commands.h"
#include "tools/lantu-catalog/tool_error.h"

namespace {

using lantu::tool::Arguments;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t argumentCount;
    std::string_view summary;
    int (*run)(const Arguments&);
    std::size_t optionalArgumentCount = 0;
};

constexpr Command kCommands[] = {
    {"pack", "TREE.json OUT.lt", 2, "build a catalog file from a JSON tree", lantu::tool::pack},
    {"unpack", "IN.lt", 1, "print the catalog's JSON tree on standard output", lantu::tool::unpack},
    {"decode", "IN.lt OUT.bin", 2, "write the raw catalog content, out of its envelope",
     lantu::tool::decode},
    {"encode", "IN.bin OUT.lt", 2, "put raw catalog content into a catalog file's envelope",
     lantu::tool::encode},
    {"search", "IN.lt TEXT", 2, "search the lessons as the viewer does; print the results as JSON",
     lantu::tool::search},
    {"fetch", "ADDRESS [--save FILE]", 1,
     "fetch a catalog as the viewer does and print its JSON tree; --save keeps the body",
     lantu::tool::fetch, 2},
};

void printHelp(std::ostream& out) {
    out << "lantu-catalog: build and inspect 澜途视频 catalog files (.lt)\n\nUsage:\n";
    for (const Command& c : kCommands) {
        std::string call = std::string(c.name) + " " + std::string(c.arguments);
        out << "  lantu-catalog " << call
            << std::string(call.size() < 28 ? 28 - call.size() : 1, ' ') << c.summary << "\n";
    }
    out << "  lantu-catalog --help                      show this text\n"
           "  lantu-catalog --version                   show the version\n"
           "\n"
           "JSON tree (UTF-8; missing fields are 0, false or []):\n"
           "  {\"items\": [{\"text\": \"...\", \"image\": 0, \"selectedImage\": 0, \"value\": 0,\n"
           "              \"bold\": false, \"expanded\": false, \"stateImage\": 0,\n"
           "              \"children\": [...]}]}\n"
           "  A text that is not valid GBK is given as \"textHex\" (its bytes in hex).\n"
           "  A lesson is an item without children; its value is the lesson identifier.\n"
           "\n"
           "Search output: {\"count\": N, \"results\": [{\"index\": i, \"value\": v,\n"
           "  \"matched\": \"text\" or \"pinyin\", \"text\": \"...\"}]}: the lessons whose titles "
           "hold\n"
           "  the text, then those whose titles spell it in pinyin (TEXT of letters and digits)\n"
           "\n"
           "Exit codes: 0 success; 1 error (the message says which); 2 search text empty or\n"
           "too short (the viewer's message on standard error).\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> all = lantu::commandLineArguments(argc, argv);
    if (all.empty()) {
        printHelp(std::cerr);
        return 1;
    }
    const std::string_view name = all[0];
    if (name == "--help" || name == "-h" || name == "help") {
        printHelp(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "lantu-catalog " LANTU_VERSION "\n";
        return 0;
    }
    const Command* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                          [name](const Command& c) { return c.name == name; });
    if (command == std::end(kCommands)) {
        std::cerr << "lantu-catalog: unknown command \"" << name
                  << "\" (see lantu-catalog --help)\n";
        return 1;
    }
    Arguments args(all.begin() + 1, all.end());
    if (args.size() != command->argumentCount &&
        args.size() != command->argumentCount + command->optionalArgumentCount) {
        std::cerr << "usage: lantu-catalog " << command->name << " " << command->arguments << "\n";
        return 1;
    }
    try {
        return command->run(args);
    } catch (const lantu::tool::ToolError& e) {
        std::cerr << (e.exitCode == 1 ? "lantu-catalog: " : "") << e.what() << "\n";
        return e.exitCode;
    } catch (const std::exception& e) {
        std::cerr << "lantu-catalog: " << e.what() << "\n";
        return 1;
    }
}

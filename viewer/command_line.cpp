#include "viewer/command_line.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace lantu {

namespace {

constexpr int kRefusedExitCode = 2;

constexpr const char* kHelp =
    "Usage: lantu [FILE.lt]\n"
    "澜途视频: browse the catalog of an online training course and watch its lessons.\n"
    "\n"
    "  FILE.lt      open this catalog file once the window is up, as if it had been\n"
    "               dropped onto the window\n"
    "  --help       show this text\n"
    "  --version    show the version\n";

CommandLine request(CommandLine::Request what, std::string refusal = {}) {
    CommandLine line;
    line.request = what;
    line.refusal = std::move(refusal);
    return line;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::string_view argument : arguments) {
        if (!argument.starts_with('-')) {
            line.files.emplace_back(argument);
        } else if (argument == "--help") {
            return request(CommandLine::Request::ShowHelp);
        } else if (argument == "--version") {
            return request(CommandLine::Request::ShowVersion);
        } else {
            return request(
                CommandLine::Request::Refuse,
                "lantu: unknown option \"" + std::string(argument) + "\" (see lantu --help)");
        }
    }
    return line;
}

std::vector<std::string> fullPaths(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const std::string& file : files) {
        std::error_code failed;
        const std::filesystem::path full =
            std::filesystem::absolute(std::u8string(file.begin(), file.end()), failed);
        const std::u8string utf8 = full.u8string();
        paths.push_back(failed ? file : std::string(utf8.begin(), utf8.end()));
    }
    return paths;
}

int answerWithoutWindow(const CommandLine& line) {
    switch (line.request) {
        case CommandLine::Request::ShowHelp:
            std::fputs(kHelp, stdout);
            return 0;
        case CommandLine::Request::ShowVersion:
            std::puts("lantu " LANTU_VERSION);
            return 0;
        case CommandLine::Request::Refuse:
            std::fprintf(stderr, "%s\n", line.refusal.c_str());
            return kRefusedExitCode;
        case CommandLine::Request::RunViewer:
            break;
    }
    return 0;
}

}  // namespace lantu

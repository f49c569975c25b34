#pragma once

#include <span>
#include <string>
#include <vector>

namespace lantu::qt {

// What the viewer's command line asks for. Qt's own options are not read:
// they are refused like any other unknown option.
struct CommandLine {
    enum class Request { RunViewer, ShowHelp, ShowVersion, Refuse };
    Request request = Request::RunViewer;
    // Opened once the window is up, as one drop of these files.
    std::vector<std::string> files;
    // Why the line is refused, in one line.
    std::string refusal;
};

// The arguments after the program's name. The first option decides.
CommandLine readCommandLine(std::span<char* const> arguments);

// Answers a request that needs no display (help, version, refusal) on the
// standard streams; gives the process's exit code.
int answerWithoutDisplay(const CommandLine& line);

}  // namespace lantu::qt

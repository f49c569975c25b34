#pragma once

#include <string>
#include <vector>

namespace lantu {

// What the viewer's command line asks for, the same in every view. Toolkit
// options are not read: they are refused like any other unknown option.
struct CommandLine {
    enum class Request { RunViewer, ShowHelp, ShowVersion, Refuse };
    Request request = Request::RunViewer;
    // Opened once the window is up, as one drop of these files.
    std::vector<std::string> files;
    // Why the line is refused, in one line.
    std::string refusal;
};

// The arguments after the program's name, in UTF-8. The first option decides.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

// A drop names files by their full paths; a command line may name them
// relative to the working folder. A path that cannot be made full stays as given.
std::vector<std::string> fullPaths(const std::vector<std::string>& files);

// Answers a request that needs no window (help, version, refusal) on the
// standard streams; gives the process's exit code.
int answerWithoutWindow(const CommandLine& line);

}  // namespace lantu

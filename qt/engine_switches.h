#pragma once

namespace lantu::qt {

// The arguments the application object is given: the program's name and the
// web engine's switches, which the engine reads from the application's
// arguments. The viewer's own command line is not among them.
class ToolkitArguments {
public:
    explicit ToolkitArguments(char* programName);
    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& count() { return count_; }
    char** values() { return values_; }

private:
    char* values_[5];
    int count_;
};

}  // namespace lantu::qt

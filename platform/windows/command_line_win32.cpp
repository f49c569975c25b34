#include <windows.h>

#include <shellapi.h>

#include "base/command_line.h"
#include "base/utf16.h"

namespace lantu {
std::vector<std::string> commandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 1; wide != nullptr && k < count; ++k) {
        arguments.push_back(narrow(wide[k]));
    }
    LocalFree(wide);
    return arguments;
}

}  // namespace lantu

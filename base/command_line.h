#pragma once

#include <string>
#include <vector>

namespace lantu {

// The program's arguments after its own name, in UTF-8 on every platform.
// Windows hands `main` its arguments in the system's narrow code page, which
// cannot hold every file name or search text, so there they are read again
// from the wide command line.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace lantu

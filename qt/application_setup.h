#pragma once

#include "qt/engine_switches.h"
#include "qt/window_composition.h"

namespace lantu::qt {

// How the viewer sets the toolkit up around the creation of the application
// object. Its tests set it up the same way, so that they draw, compose and
// start the web engine as the viewer does on their machine.
class ToolkitSetup {
public:
    // Before the application object: the engine without its sandbox for the
    // super-user, its switches, controls without native windows of their
    // own, and the composition where the display alone decides it.
    explicit ToolkitSetup(char* programName);

    // What the application object is given: the program's name and the web
    // engine's switches, nothing of the viewer's own command line.
    int& argumentCount() { return arguments_.count(); }
    char** arguments() { return arguments_.values(); }

    // After: the composition where OpenGL itself must be asked, and the
    // viewer's font.
    void applicationCreated();

private:
    ToolkitArguments arguments_;
    WindowComposition composition_;
};

}  // namespace lantu::qt

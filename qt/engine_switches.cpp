#include "qt/engine_switches.h"

namespace lantu::qt {
namespace {

// Chromium starts a second zygote, without a sandbox, for helper processes
// that set up a sandbox of their own; the engine runs its network service
// inside the viewer, and the page processes come from the sandboxed zygote.
// The start waits for each zygote to load the whole engine, and the idle one
// keeps its memory: a helper that needs no zygote after all is started
// directly when it is first wanted.
char noUnsandboxedZygote[] = "--no-unsandboxed-zygote";

// The start-up reloads the player, throwing its first document away, and the
// script engine's memory reducer then wakes the page process at rest, some ten
// seconds later, for collections that give the system nothing back: the
// viewer's pages have heaps of a megabyte or two, and such a heap keeps the
// memory it has committed. The pages' own allocations still drive every other
// collection.
char noMemoryReducer[] = "--js-flags=--no-memory-reducer";

// What follows this marker is the engine's (QTWEBENGINE_CHROMIUM_FLAGS, when
// set, replaces it all).
char engineSwitchesFollow[] = "--webEngineArgs";

}  // namespace

ToolkitArguments::ToolkitArguments(char* programName)
    : values_{programName, engineSwitchesFollow, noUnsandboxedZygote, noMemoryReducer, nullptr},
      count_(4) {}

}  // namespace lantu::qt

#pragma once

namespace lantu::qt {

// How the viewer sets up the toolkit, in two steps around the creation of
// the application object, so that its tests draw and compose as it does.
// Before: the engine without its sandbox for the super-user, and OpenGL
// contexts the web engine can share.
void prepareToolkit();
// After: the composition the machine's OpenGL calls for, and the viewer's font.
void prepareApplication();

}  // namespace lantu::qt

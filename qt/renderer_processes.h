#pragma once

namespace lantu::qt {

// Both browsers show pages of the one site the viewer was built for: one
// renderer process serves them instead of one per browser. Before the
// application object exists; a limit the user set stays.
void shareOneRendererProcess();

}  // namespace lantu::qt

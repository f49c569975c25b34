#pragma once

#include "catalog/catalog_tree.h"
#include "viewer/ports.h"
#include "viewer/shared_state.h"

namespace lantu {

// Everything a handler may touch: the ports, the two catalog trees and the
// shared state. Handlers are free functions taking a Viewer&.
struct Viewer {
    Controls& controls;
    MainWindow& window;
    Browsers& browsers;
    Dialogs& dialogs;
    DesktopShell& shell;
    Clock& clock;
    Pointer& pointer;
    Screen& screen;
    BadgeWindow& badge;
    RecommendationPrompt& prompt;
    Network& network;
    WindowTree& windowTree;
    FullScreen& fullScreen;
    CatalogTree& catalogTree;  // 树型框1
    CatalogTree& resultsTree;  // 树型框2
    SharedState& state;
};

}  // namespace lantu

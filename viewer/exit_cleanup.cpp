#include "viewer/exit_cleanup.h"

#include <cstdio>
#include <cstdlib>

#include "viewer/learning.h"

namespace lantu {
namespace {

SharedState* registeredState = nullptr;

void runExitCleanup() {
    if (registeredState != nullptr) {
        releaseSharedState(*registeredState);
        registeredState = nullptr;
    }
}

template <typename T>
void freeAll(T& value) {
    T().swap(value);
}

}  // namespace

void releaseSharedState(SharedState& state) {
    if (state.learning != nullptr) {
        state.learning->lessonLeft();
        state.learning = nullptr;
    }
    freeAll(state.searchResultItems);
    freeAll(state.currentPlayerPage);
    state.playerDocument.reset();
    freeAll(state.announcementList);
    freeAll(state.hookTable);
}

void registerExitCleanup(SharedState& state) {
    registeredState = &state;
    static const bool registered = [] {
        std::atexit(runExitCleanup);
        return true;
    }();
    (void)registered;
}

// A quick exit: the browser engine's threads and windows must not be torn
// down piece by piece by static destructors while they are still running.
// The cleanup runs first, by hand: quick_exit and its handlers are missing
// from the Windows C run time.
void endProcess() {
    runExitCleanup();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace lantu

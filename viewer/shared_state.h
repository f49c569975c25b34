#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "viewer/hook_record.h"
#include "viewer/ports.h"

namespace lantu {

class Learning;

// State that several parts of the viewer read and write; created empty at
// start and released when the process ends.
struct SharedState {
    std::vector<std::int32_t> searchResultItems;
    Text currentPlayerPage;
    std::shared_ptr<Document> playerDocument;
    std::vector<Text> announcementList;
    std::vector<HookRecord> hookTable;
    // The learning record while the viewer keeps one; null when it keeps none.
    Learning* learning = nullptr;
};

}  // namespace lantu

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/bytes.h"
#include "viewer/hook_record.h"
#include "viewer/ports.h"

namespace lantu {

// State that several parts of the viewer read and write; created empty at
// start and released when the process ends.
struct SharedState {
    std::vector<std::int32_t> searchResultItems;
    Text currentPlayerPage;
    std::shared_ptr<Document> playerDocument;
    std::vector<Text> announcementList;
    std::vector<HookRecord> hookTable;
};

}  // namespace lantu

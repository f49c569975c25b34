#include "viewer/learning_handlers.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "base/text_codec.h"
#include "crypto/sha256.h"
#include "viewer/catalog_loading.h"
#include "viewer/catalog_search_handlers.h"
#include "viewer/keyboard_access.h"
#include "viewer/learning.h"
#include "viewer/prompt_addition.h"

namespace lantu {
namespace {

Learning* learning(const Viewer& v) {
    return v.state.learning;
}

void markChangedInBothTrees(Viewer& v, int item) {
    LearningView& view = learning(v)->view();
    view.markChanged(Control::树型框1, item);
    const std::vector<std::int32_t>& results = v.state.searchResultItems;
    for (std::size_t row = 0; row < results.size(); ++row) {
        if (results[row] == item) {
            view.markChanged(Control::树型框2, static_cast<int>(row));
        }
    }
}

// The first item of 树型框1 that is this lesson, or -1.
int findLesson(const CatalogTree& tree, std::int32_t value, const std::vector<std::string>& path) {
    for (int i = 0; i < tree.itemCount(); ++i) {
        if (tree.itemValue(i) == value && !tree.itemHasChildren(i) && itemPath(tree, i) == path) {
            return i;
        }
    }
    return -1;
}

void openAsOffered(Viewer& v, const ContinueOffer& offer) {
    if (offer.fromAddress) {
        v.prompt.hide();
        noteCatalogComing(v, offer.source, true);
        loadFetchedCatalog(v, v.network.httpGet(offer.source));
    } else {
        OnCatalogFileDropped(v, offer.source);
    }
}

}  // namespace

bool keepingRecord(const Viewer& v) {
    return learning(v) != nullptr && learning(v)->available();
}

std::string catalogDigest(const Bytes& content) {
    return sha256Hex(content);
}

void noteCatalogComing(Viewer& v, std::string_view source, bool fromAddress) {
    if (learning(v) != nullptr) {
        learning(v)->catalogComing(std::string(source), fromAddress);
    }
}

void noteCatalogOpened(Viewer& v, std::string digest) {
    if (learning(v) == nullptr) {
        return;
    }
    const std::string title =
        v.catalogTree.itemCount() > 0 ? gbkToUtf8Lossy(v.catalogTree.itemText(0)) : std::string();
    learning(v)->catalogOpened(std::move(digest), title);
    learning(v)->view().markChanged(Control::树型框1, -1);
}

void notePlayerPageLeaving(Viewer& v) {
    if (learning(v) != nullptr) {
        learning(v)->lessonLeft();
    }
}

void noteLessonPlayed(Viewer& v, int item) {
    if (learning(v) == nullptr) {
        return;
    }
    const double startAt = learning(v)->lessonPlayed(item, v.catalogTree.itemValue(item),
                                                     itemPath(v.catalogTree, item));
    learning(v)->view().followVideo(startAt);
    markChangedInBothTrees(v, item);
}

void offerToContinue(Viewer& v) {
    if (learning(v) == nullptr || !v.prompt.exists()) {
        return;
    }
    if (std::optional<ContinueOffer> offer = learning(v)->continueOffer()) {
        const std::string lesson = offer->path.empty() ? std::string() : offer->path.back();
        learning(v)->view().offerToContinue(std::string(kContinueLinePrefix) + lesson + "（" +
                                            offer->catalogTitle + "）");
    }
}

void OnContinueClicked(Viewer& v) {
    std::optional<ContinueOffer> offer =
        learning(v) != nullptr ? learning(v)->continueOffer() : std::nullopt;
    if (offer) {
        openAsOffered(v, *offer);
    }
    if (v.prompt.exists()) {
        v.prompt.destroy();
    }
    if (!offer) {
        return;
    }
    const int item = findLesson(v.catalogTree, offer->value, offer->path);
    if (item < 0) {
        return;
    }
    v.catalogTree.setCurrentItem(item);
    OnCatalogTreeKeyPressed(v, kEnterKeyCode);
}

void OnClearRecordClicked(Viewer& v) {
    if (learning(v) == nullptr) {
        return;
    }
    learning(v)->clear();
    learning(v)->view().withdrawContinueOffer();
    learning(v)->view().markChanged(Control::树型框1, -1);
    learning(v)->view().markChanged(Control::树型框2, -1);
}

void OnVideoReported(Viewer& v, const VideoState& video) {
    if (learning(v) != nullptr && learning(v)->videoReported(video)) {
        markChangedInBothTrees(v, learning(v)->playingItem());
    }
}

LessonMark lessonMark(const Viewer& v, Control tree, int item) {
    if (learning(v) == nullptr) {
        return LessonMark::None;
    }
    if (tree == Control::树型框2) {
        const std::vector<std::int32_t>& results = v.state.searchResultItems;
        if (item < 0 || static_cast<std::size_t>(item) >= results.size()) {
            return LessonMark::None;
        }
        item = results[static_cast<std::size_t>(item)];
    }
    return learning(v)->markOf(v.catalogTree, item);
}

std::string_view markDescription(LessonMark mark) {
    switch (mark) {
        case LessonMark::Played:
            return "已看过";
        case LessonMark::Finished:
            return "已看完";
        case LessonMark::None:
            break;
    }
    return {};
}

}  // namespace lantu

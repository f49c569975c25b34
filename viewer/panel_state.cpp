/*
 * Reads and writes the two panel switches through their buttons' captions. captionOf gives the
 * caption standing for a state, the ...OfCaption functions map a caption back, and the current...
 * functions read the live buttons.
 */
#include "viewer/panel_state.h"

namespace lantu {
std::string_view captionOf(CatalogState state) {
    return state == CatalogState::Shown ? kCatalogShownCaption : kCatalogHiddenCaption;
}

std::string_view captionOf(DownloadAreaState state) {
    return state == DownloadAreaState::Collapsed ? kDownloadAreaCollapsedCaption
                                                 : kDownloadAreaExpandedCaption;
}

// An exact comparison of UTF-8 bytes, so a caption differing by a space or by encoding gives
// nullopt, which callers must treat as no known state.
std::optional<CatalogState> catalogStateOfCaption(std::string_view captionUtf8) {
    if (captionUtf8 == kCatalogShownCaption) {
        return CatalogState::Shown;
    }
    if (captionUtf8 == kCatalogHiddenCaption) {
        return CatalogState::Hidden;
    }
    return std::nullopt;
}

std::optional<DownloadAreaState> downloadAreaStateOfCaption(std::string_view captionUtf8) {
    if (captionUtf8 == kDownloadAreaCollapsedCaption) {
        return DownloadAreaState::Collapsed;
    }
    if (captionUtf8 == kDownloadAreaExpandedCaption) {
        return DownloadAreaState::Expanded;
    }
    return std::nullopt;
}

std::optional<CatalogState> currentCatalogState(const Controls& controls) {
    return catalogStateOfCaption(controls.caption(Control::按钮_隐藏目录));
}

std::optional<DownloadAreaState> currentDownloadAreaState(const Controls& controls) {
    return downloadAreaStateOfCaption(controls.caption(Control::按钮_展开下载框));
}

}  // namespace lantu

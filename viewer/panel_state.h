#pragma once

#include <optional>
#include <string_view>

#include "viewer/ports.h"

namespace lantu {

// The catalog panel's two switches. Each button's caption holds its state by
// offering the other one.
enum class CatalogState { Shown, Hidden };
enum class DownloadAreaState { Collapsed, Expanded };

inline constexpr std::string_view kCatalogShownCaption = "隐藏目录";
inline constexpr std::string_view kCatalogHiddenCaption = "显示目录";
inline constexpr std::string_view kDownloadAreaCollapsedCaption = "展开目录";
inline constexpr std::string_view kDownloadAreaExpandedCaption = "收起目录";

// The caption of 按钮_隐藏目录 or 按钮_展开下载框 that holds `state`.
std::string_view captionOf(CatalogState state);
std::string_view captionOf(DownloadAreaState state);

// The state a caption holds; any other caption tells nothing.
std::optional<CatalogState> catalogStateOfCaption(std::string_view captionUtf8);
std::optional<DownloadAreaState> downloadAreaStateOfCaption(std::string_view captionUtf8);

// The states the buttons hold now.
std::optional<CatalogState> currentCatalogState(const Controls& controls);
std::optional<DownloadAreaState> currentDownloadAreaState(const Controls& controls);

}  // namespace lantu

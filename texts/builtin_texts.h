#pragma once

#include <array>
#include <cstdint>

#include "texts/builtin_text.h"

// The built-in texts by role. Their stored forms are generated at build time
// from the texts folder; call loadBuiltinText on each use, never keep the result.
namespace lantu::builtin {

BuiltinText startPageAddress();
BuiltinText downloadAreaAddress();
BuiltinText offlinePage();
BuiltinText chapterPage();
BuiltinText lessonPageOuterHead();
BuiltinText lessonPageInnerHead();
BuiltinText lessonPageInnerTail();
BuiltinText lessonPageOuterTail();
BuiltinText catalogPassword();
BuiltinText catalogReadyPage();
BuiltinText notACatalogMessage();
BuiltinText notACatalogTitle();
BuiltinText recommendedCatalogAddress1();
BuiltinText recommendedCatalogAddress2();
BuiltinText announcementListAddress();
BuiltinText wangwangContactAddress();
BuiltinText qqContactAddress();
BuiltinText connectivityProbeAddress();

// The two XOR keys of the catalog envelope, first and second.
std::array<std::uint32_t, 2> catalogContentKeys();

}  // namespace lantu::builtin

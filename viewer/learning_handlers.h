#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "viewer/learning_ports.h"
#include "viewer/viewer.h"

// Where the learning record meets the rest of the viewer. Each does nothing
// while the viewer keeps no record (the shared state has no `learning`).
namespace lantu {

bool keepingRecord(const Viewer& v);
// The identity of a decoded catalog's content.
std::string catalogDigest(const Bytes& content);

// A catalog is about to be read from `source`: a path, or an address.
void noteCatalogComing(Viewer& v, std::string_view source, bool fromAddress);
// It has been decoded into 树型框1 (`digest` of its content).
void noteCatalogOpened(Viewer& v, std::string digest);
// Before any page replaces the player's: the lesson leaving writes its position.
void notePlayerPageLeaving(Viewer& v);
// The lesson page of 树型框1's `item` has been written.
void noteLessonPlayed(Viewer& v, int item);

// The recommendation prompt has loaded: it offers the last lesson, if any.
void offerToContinue(Viewer& v);
void OnContinueClicked(Viewer& v);
void OnClearRecordClicked(Viewer& v);
void OnVideoReported(Viewer& v, const VideoState& video);

// The mark of an item of 树型框1 or 树型框2, as the views draw it.
LessonMark lessonMark(const Viewer& v, Control tree, int item);
// What assistive technology reads for a mark.
std::string_view markDescription(LessonMark mark);

}  // namespace lantu

#pragma once

#include "texts/builtin_text.h"
#include "viewer/viewer.h"

namespace lantu {

// Opens a built-in contact address in the user's browser, loaded afresh;
// anything but an http or https address is not handed on.
void openContactAddress(Viewer& viewer, const BuiltinText& address);

// Left button released on 图片框_旺旺 / 图片框_QQ.
void OnWangwangPictureReleased(Viewer& viewer);
void OnQQPictureReleased(Viewer& viewer);

}  // namespace lantu

#pragma once

#include <string_view>

#include "texts/builtin_text.h"
#include "viewer/viewer.h"

namespace lantu {

// The one way an address reaches the user's browser: anything but an http or
// https address is not handed on. `utf8` comes from a catalog, a server or
// the built-in texts, so it is checked here, every time.
void openWebAddress(Viewer& viewer, std::string_view utf8);

// Opens a built-in contact address in the user's browser, loaded afresh;
// anything but an http or https address is not handed on.
void openContactAddress(Viewer& viewer, const BuiltinText& address);

// Left button released on 图片框_旺旺 / 图片框_QQ.
void OnWangwangPictureReleased(Viewer& viewer);
void OnQQPictureReleased(Viewer& viewer);

}  // namespace lantu

#include "viewer/contact_links.h"

#include "base/text_codec.h"
#include "net/web_address.h"
#include "texts/builtin_texts.h"

namespace lantu {

void openWebAddress(Viewer& viewer, std::string_view utf8) {
    if (isWebAddress(utf8)) {
        viewer.shell.open(utf8);
    }
}

void openContactAddress(Viewer& viewer, const BuiltinText& address) {
    openWebAddress(viewer, gbkToUtf8Lossy(loadBuiltinText(address)));
}

void OnWangwangPictureReleased(Viewer& viewer) {
    openContactAddress(viewer, builtin::wangwangContactAddress());
}

void OnQQPictureReleased(Viewer& viewer) {
    openContactAddress(viewer, builtin::qqContactAddress());
}

}  // namespace lantu

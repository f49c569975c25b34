#include "net/contact_links.h"

#include "net/web_address.h"
#include "shell/builtin_texts.h"
#include "shell/text_codec.h"

namespace lantu {

void openContactAddress(Viewer& viewer, const BuiltinText& address) {
    const std::string utf8 = gbkToUtf8Lossy(loadBuiltinText(address));
    if (isWebAddress(utf8)) {
        viewer.shell.open(utf8);
    }
}

void OnWangwangPictureReleased(Viewer& viewer) {
    openContactAddress(viewer, builtin::wangwangContactAddress());
}

void OnQQPictureReleased(Viewer& viewer) {
    openContactAddress(viewer, builtin::qqContactAddress());
}

}  // namespace lantu

#include "net/server_list.h"

namespace lantu {

std::vector<Text> splitServerList(std::string_view text) {
    std::vector<Text> members;
    std::size_t memberStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) >= 0x80) {
            at += 2;  // a double-byte character: its second byte is never a separator
        } else if (text[at] == '|') {
            members.emplace_back(text.substr(memberStart, at - memberStart));
            memberStart = ++at;
        } else {
            ++at;
        }
    }
    if (memberStart < text.size()) {
        members.emplace_back(text.substr(memberStart));
    }
    return members;
}

}  // namespace lantu

#include "net/announcements.h"

#include <algorithm>

#include "base/text_codec.h"
#include "net/server_list.h"
#include "texts/builtin_texts.h"

namespace lantu {
namespace {

// The first bytes of a GBK text, at most `limit`, ending on a character
// boundary: a byte >= 0x80 starts a two-byte character.
void cutGbk(Text& text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + (static_cast<unsigned char>(text[end]) >= 0x80 ? 2 : 1);
        if (next > limit) {
            break;
        }
        end = next;
    }
    text.resize(std::min(end, text.size()));
}

void capAnnouncements(std::vector<Text>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i % 2 == 0) {
            cutGbk(list[i], kLongestAnnouncementText);
        } else if (list[i].size() > kLongestAnnouncementLink) {
            list[i].clear();
        }
    }
}

}  // namespace

void fetchAnnouncements(std::vector<Text>& announcementList, const ConnectivityQuery& query,
                        const HttpFetch& fetch) {
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!query()) {
            return;
        }
        Bytes body = fetch(loadBuiltinText(builtin::announcementListAddress()));
        Text text = bytesToText(utf8ToGbk(body).value_or(Text()));
        announcementList = splitServerList(text);
        capAnnouncements(announcementList);
        if (announcementList.size() >= 2) {
            return;
        }
    }
}

}  // namespace lantu

#include "net/announcements.h"

#include "base/text_codec.h"
#include "net/server_list.h"
#include "texts/builtin_texts.h"

namespace lantu {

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
        if (announcementList.size() >= 2) {
            return;
        }
    }
}

}  // namespace lantu

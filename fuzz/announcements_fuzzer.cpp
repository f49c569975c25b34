#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "net/announcements.h"
#include "net/server_list.h"

using lantu::Text;

// The announcement list as the server sends it: converted from UTF-8 to GBK,
// read up to a zero byte and split. Joining the members gives the converted
// text back, less a trailing separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    std::vector<Text> list;
    int fetches = 0;
    lantu::fetchAnnouncements(
        list, [] { return true; },
        [&](std::string_view) {
            ++fetches;
            return lantu::Bytes(body);
        });
    require(fetches == (list.size() >= 2 ? 1 : 10), "ten attempts unless two members came");

    std::vector<Text> members = lantu::splitServerList(body);
    Text joined;
    for (std::size_t i = 0; i < members.size(); ++i) {
        joined += (i == 0 ? "" : "|") + members[i];
    }
    require(joined == body || joined + "|" == body, "the members joined give the list back");
    return 0;
}

#include "net/announcements.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

#include "base/text_codec.h"
#include "texts/builtin_texts.h"

namespace lantu {
namespace {

// A server that answers the announcement list with `bodies` in turn (the last
// one again and again) while the connection holds for `onlineQueries` queries.
struct ScriptedServer {
    explicit ScriptedServer(std::deque<Bytes> bodies, int onlineQueries = 1000)
        : bodies(std::move(bodies)), onlineQueries(onlineQueries) {}

    std::deque<Bytes> bodies;
    int onlineQueries;
    int queries = 0;
    std::vector<std::string> fetched;

    void fetchInto(std::vector<Text>& list) {
        fetchAnnouncements(
            list, [this] { return ++queries <= onlineQueries; },
            [this](std::string_view address) {
                fetched.emplace_back(address);
                Bytes body = bodies.front();
                if (bodies.size() > 1) {
                    bodies.pop_front();
                }
                return body;
            });
    }
};

TEST(FetchAnnouncements, TakesTheFirstListOfTwoOrMoreMembers) {
    ScriptedServer server{{"only one", "新课程上线|http://127.0.0.1:8765/new.html|优惠|*|"}};
    std::vector<Text> list;
    server.fetchInto(list);
    EXPECT_EQ(list, (std::vector<Text>{gbk("新课程上线"), "http://127.0.0.1:8765/new.html",
                                       gbk("优惠"), "*"}));
    EXPECT_EQ(server.fetched,
              std::vector<std::string>(2, loadBuiltinText(builtin::announcementListAddress())));
}

TEST(FetchAnnouncements, TriesTenTimesWhileTheListStaysTooShort) {
    for (const Bytes& body : {
             Bytes("just one"),
             Bytes("\xEF\xBB\xBF"
                   "a|*"),                 // a byte-order mark: GBK cannot hold it
             Bytes("\xC4\xE3\xBA\xC3|*"),  // GBK, not UTF-8
             Bytes(""),
         }) {
        ScriptedServer server{{body}};
        std::vector<Text> list;
        server.fetchInto(list);
        EXPECT_EQ(server.queries, 10);
        EXPECT_EQ(server.fetched.size(), 10u);
        EXPECT_LT(list.size(), 2u);
    }
}

TEST(FetchAnnouncements, ReadsTheListOnlyUpToAZeroByte) {
    ScriptedServer server{{Bytes("a|b\0|c|d", 8)}};
    std::vector<Text> list;
    server.fetchInto(list);
    EXPECT_EQ(list, (std::vector<Text>{"a", "b"}));
}

TEST(FetchAnnouncements, KeepsEachMemberWithinItsBounds) {
    const std::string fits(kLongestAnnouncementText, 'a');
    // 1,023 bytes, then a two-byte character that does not fit whole.
    const std::string cutInside = std::string(kLongestAnnouncementText - 1, 'b') + "中文";
    const std::string longLink = "http://127.0.0.1/" + std::string(kLongestAnnouncementLink, 'x');
    const std::string longestLink = longLink.substr(0, kLongestAnnouncementLink);
    ScriptedServer server{{fits + "a|" + longestLink + "|" + cutInside + "|" + longLink}};
    std::vector<Text> list;
    server.fetchInto(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], fits);
    EXPECT_EQ(list[1], longestLink);
    EXPECT_EQ(list[2], std::string(kLongestAnnouncementText - 1, 'b'));
    EXPECT_EQ(list[3], "");
}

TEST(FetchAnnouncements, StopsWhenTheConnectionIsGone) {
    ScriptedServer offline{{"a|*"}, 0};
    std::vector<Text> list{"kept", "*"};
    offline.fetchInto(list);
    EXPECT_EQ(offline.queries, 1);
    EXPECT_TRUE(offline.fetched.empty());
    EXPECT_EQ(list, (std::vector<Text>{"kept", "*"}));

    ScriptedServer dropping{{"one", "two"}, 2};
    dropping.fetchInto(list);
    EXPECT_EQ(dropping.queries, 3);
    EXPECT_EQ(list, std::vector<Text>{"two"});
}

}  // namespace
}  // namespace lantu

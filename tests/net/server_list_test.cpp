#include "net/server_list.h"

#include <gtest/gtest.h>

#include <random>

namespace lantu {
namespace {

struct SplitCase {
    std::string text;
    std::vector<Text> members;
};

TEST(SplitServerList, FollowsTheServerListRules) {
    for (const SplitCase& c : std::vector<SplitCase>{
             {"", {}},
             {"a|b|", {"a", "b"}},
             {"|a", {"", "a"}},
             {"a||b", {"a", "", "b"}},
             {"|", {""}},
             {"||", {"", ""}},
             {"word\r\n", {"word\r\n"}},
             {" a | b ", {" a ", " b "}},
             {"\xCD\xA8\xD6\xAA|*", {"\xCD\xA8\xD6\xAA", "*"}},  // 通知|*
             {"\x81|\x81||x", {"\x81|\x81|", "x"}},              // "|" as a second byte
             {"a|\xB0", {"a", "\xB0"}},                          // a lead byte at the very end
         }) {
        EXPECT_EQ(splitServerList(c.text), c.members) << c.text;
    }
}

// Members of ASCII and double-byte characters, "|" among the second bytes.
Text randomMember(std::mt19937& random) {
    Text member;
    for (int n = static_cast<int>(random() % 6); n > 0; --n) {
        if (random() % 2 == 0) {
            char c = static_cast<char>(0x20 + random() % 0x5F);
            member += c == '|' ? '.' : c;
        } else {
            member += static_cast<char>(0x81 + random() % 0x7E);
            member += random() % 4 == 0 ? '|' : static_cast<char>(0x40 + random() % 0x3F);
        }
    }
    return member;
}

TEST(SplitServerList, JoiningTheMembersGivesTheListBack) {
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        std::vector<Text> members(1 + random() % 6);
        for (Text& member : members) {
            member = randomMember(random);
        }
        if (members.back().empty()) {
            members.back() = "x";  // else the list would end in a separator
        }
        Text list = members.front();
        for (std::size_t i = 1; i < members.size(); ++i) {
            list += "|" + members[i];
        }
        EXPECT_EQ(splitServerList(list), members) << list;
    }
}

}  // namespace
}  // namespace lantu

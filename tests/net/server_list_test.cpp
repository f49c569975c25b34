#include "net/server_list.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lantu

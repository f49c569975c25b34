#include "net/http_body.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

// The rules every platform's fetch shares, fed as a read loop would feed them.
TEST(HttpBody, KeepsOnlyAWholeBodyWithinTheLimit) {
    HttpBody announced(10);
    EXPECT_TRUE(announced.announce(4));
    EXPECT_TRUE(announced.append("ab"));
    EXPECT_TRUE(announced.append("cd"));
    EXPECT_EQ(announced.finish(true), "abcd");

    HttpBody unannounced(10);
    EXPECT_TRUE(unannounced.announce(0));
    EXPECT_TRUE(unannounced.append(std::string("a\0b", 3)));
    EXPECT_EQ(unannounced.finish(true), std::string("a\0b", 3));

    HttpBody exactlyTheLimit(4);
    EXPECT_TRUE(exactlyTheLimit.append("abcd"));
    EXPECT_EQ(exactlyTheLimit.finish(true), "abcd");
}

TEST(HttpBody, GivesNothingForAShortFailedOrOversizedBody) {
    HttpBody shortOfItsLength(100);
    shortOfItsLength.announce(10);
    shortOfItsLength.append("abcd");
    EXPECT_EQ(shortOfItsLength.finish(true), "");

    HttpBody failed(100);
    failed.append("abcd");
    EXPECT_EQ(failed.finish(false), "");

    HttpBody announcedTooLarge(10);
    EXPECT_FALSE(announcedTooLarge.announce(11));
    EXPECT_EQ(announcedTooLarge.finish(true), "");

    HttpBody grownTooLarge(10);
    EXPECT_TRUE(grownTooLarge.append("abcdefgh"));
    EXPECT_FALSE(grownTooLarge.append("ijk"));
    EXPECT_FALSE(grownTooLarge.append("l"));
    EXPECT_EQ(grownTooLarge.finish(true), "");
}

}  // namespace
}  // namespace lantu

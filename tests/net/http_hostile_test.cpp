#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/announcements.h"
#include "net/connectivity.h"
#include "net/http.h"
#include "tests/support/loopback_server.h"

namespace lantu {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::Reply;
using test::response;

// Limits short enough for tests; each server below breaks one of them, or
// never ends unless a limit stops it.
HttpLimits shortLimits() {
    HttpLimits limits;
    limits.connectTimeout = 1s;
    limits.stallTimeout = 2s;
    limits.transferTimeout = 3s;
    limits.maxBodyBytes = 1 << 20;
    return limits;
}

std::string head(std::string_view contentLength) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::string(contentLength) + "\r\n\r\n";
}

const std::string kFlood(65536, 'x');

// Servers that would hold a fetch for ever, or fill memory, if it let them.
class HostileServerTest : public ::testing::Test {
protected:
    LoopbackServer server{{
        {"/endless", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", Reply::Then::Flood, kFlood}},
        {"/claims-4gib", {head("4294967296"), Reply::Then::Flood, kFlood}},
        {"/claims-4gib-less-1", {head("4294967295"), Reply::Then::Flood, kFlood}},
        {"/claims-past-64-bits", {head("18446744073709551616"), Reply::Then::Flood, kFlood}},
        {"/never-answers", {"", Reply::Then::Stall}},
        {"/byte-a-second", {head("1000"), Reply::Then::Trickle, "0123456789"}},
        {"/byte-a-second-no-length",
         {"HTTP/1.0 200 OK\r\n\r\n", Reply::Then::Trickle, "0123456789"}},
        {"/headers-a-byte-a-second", {"HTTP/1.1 200 OK\r\n", Reply::Then::Trickle, "X: y\r\n"}},
        {"/loop", {response("HTTP/1.1 302 Found", "", "Location: /loop\r\n")}},
        {"/loop-a", {response("HTTP/1.1 301 Moved", "", "Location: /loop-b\r\n")}},
        {"/loop-b", {response("HTTP/1.1 307 Moved", "", "Location: /loop-a\r\n")}},
    }};
};

TEST_F(HostileServerTest, EachEndsEmptyWithinTheLimits) {
    const HttpLimits limits = shortLimits();
    for (const char* path :
         {"/endless", "/claims-4gib", "/claims-4gib-less-1", "/claims-past-64-bits",
          "/never-answers", "/byte-a-second", "/byte-a-second-no-length",
          "/headers-a-byte-a-second", "/loop", "/loop-a"}) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(httpGetWithin(server.address(path), limits), "") << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, limits.transferTimeout + 2s) << path;
    }
}

TEST_F(HostileServerTest, AClaimedLengthOverTheLimitIsRefusedBeforeAnyBody) {
    for (const char* path : {"/claims-4gib", "/claims-4gib-less-1"}) {
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(httpGet(server.address(path)), "") << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << path;
    }
}

// A server that accepts and never answers must not hold a play request for the
// fetch's long limits: the query gives up within its own.
TEST_F(HostileServerTest, TheConnectivityQueryGivesUpOnASilentServerWithinItsOwnLimit) {
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(queryConnectivityAt(server.address("/never-answers")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kConnectivityLimits.transferTimeout + 2s);
}

TEST(HostileAnnouncementsTest, InvalidUtf8GivesNoAnnouncements) {
    LoopbackServer server{{
        {"/overlong", {response("HTTP/1.1 200 OK", "\xC0\xAF|*|a|*")}},
        {"/cut", {response("HTTP/1.1 200 OK", "a|*|\xE6\x96")}},
        {"/surrogate", {response("HTTP/1.1 200 OK", "\xED\xA0\x80|*")}},
        {"/stray-bytes", {response("HTTP/1.1 200 OK", "\xFF\xFE|\x80|\xBF|*")}},
    }};
    for (const char* path : {"/overlong", "/cut", "/surrogate", "/stray-bytes"}) {
        std::vector<Text> list;
        int fetches = 0;
        fetchAnnouncements(
            list, [] { return true; },
            [&](std::string_view) {
                ++fetches;
                return httpGetWithin(server.address(path), shortLimits());
            });
        EXPECT_TRUE(list.empty()) << path;
        EXPECT_EQ(fetches, 10) << path;
    }
}

}  // namespace
}  // namespace lantu

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "net/http.h"
#include "tests/support/loopback_server.h"

// What the libcurl fetch does beyond what WinINet lets the Windows build do:
// proxies from the environment, no-cache request headers, a cut chunked body
// told from a whole one, a body not drained before it is refused, and a
// connect time-out (WinINet under Wine ignores it).
namespace lantu {
namespace {

// The tests' addresses are all on the loopback host: whatever proxy the
// machine running them has, it must not carry their requests elsewhere.
class LoopbackWithoutProxy : public ::testing::Environment {
public:
    void SetUp() override { setenv("no_proxy", "127.0.0.1,localhost", 1); }
};
const auto* const kLoopbackWithoutProxy =
    ::testing::AddGlobalTestEnvironment(new LoopbackWithoutProxy);

TEST(HttpProxyTest, GoesThroughTheProxyOfTheEnvironment) {
    test::LoopbackServer proxy{
        {{"http://courses.invalid/list", {test::response("HTTP/1.1 200 OK", "a|b")}}}};
    setenv("http_proxy", proxy.address("").c_str(), 1);
    Bytes body = httpGet("http://courses.invalid/list");
    unsetenv("http_proxy");
    EXPECT_EQ(body, "a|b");
}

TEST(HttpCurlTest, AsksNoCacheOnTheWay) {
    test::LoopbackServer server{{{"/page", {test::response("HTTP/1.1 200 OK", "x")}}}};
    httpGet(server.address("/page"));
    std::string request = server.requests().at(0);
    EXPECT_NE(request.find("\r\nCache-Control: no-cache\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nPragma: no-cache\r\n"), std::string::npos) << request;
}

TEST(HttpCurlTest, GetsNothingFromAChunkedBodyCutShort) {
    test::LoopbackServer server{{
        {"/cut-chunked",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + test::chunk("abcd")}},
    }};
    EXPECT_EQ(httpGet(server.address("/cut-chunked")), "");
}

TEST(HttpCurlTest, RefusesALengthOverTheDefaultLimitWithoutReadingIt) {
    const std::uint64_t justTooLarge = (std::uint64_t{256} << 20) + 1;
    test::LoopbackServer server{{
        {"/huge",
         {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(justTooLarge) + "\r\n\r\n",
          test::Reply::Then::Flood, std::string(65536, 'x')}},
    }};
    EXPECT_EQ(httpGet(server.address("/huge")), "");
}

TEST(HttpCurlTest, GivesUpOnAServerThatNeverCompletesTheConnection) {
    test::UnansweringPort unanswering;
    HttpLimits limits;
    limits.connectTimeout = std::chrono::seconds(1);
    limits.stallTimeout = std::chrono::seconds(60);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(httpGetWithin("http://127.0.0.1:" + std::to_string(unanswering.port()) + "/", limits),
              "");
    // Ended by the connect time-out, not by the far longer stall time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace lantu

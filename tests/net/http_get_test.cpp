#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "net/connectivity.h"
#include "net/http.h"
#include "tests/support/loopback_server.h"

namespace lantu {
namespace {

using test::chunk;
using test::chunkedResponse;
using test::LoopbackServer;
using test::Reply;
using test::response;

// Bytes 0..255 over and over: zero bytes and bytes that look like "|" included.
std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

const std::string kPage = "<p>hello</p>";
const std::string kChunkedBody = patterned(5000);
const std::string kErrorPage = std::string("<h1>404</h1>\0tail", 17);
const std::uint64_t kSmallLimit = 1 << 20;

class HttpGetTest : public ::testing::Test {
protected:
    LoopbackServer server{{
        {"/page", {response("HTTP/1.1 200 OK", kPage)}},
        {"/missing", {response("HTTP/1.1 404 Not Found", kErrorPage)}},
        {"/chunked", {chunkedResponse(kChunkedBody, 700)}},
        {"/until-close", {"HTTP/1.0 200 OK\r\n\r\n" + kPage}},
        {"/moved", {response("HTTP/1.1 302 Found", "see /page", "Location: /page\r\n")}},
        {"/loop", {response("HTTP/1.1 302 Found", "", "Location: /loop\r\n")}},
        {"/short", {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd"}},
        // 2^32 + 10: cut to 32 bits, the length would pass for 10.
        {"/over-32-bits", {"HTTP/1.1 200 OK\r\nContent-Length: 4294967306\r\n\r\n0123456789"}},
        {"/over-small-limit",
         {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kSmallLimit + 1) + "\r\n\r\n",
          Reply::Then::Flood, patterned(65536)}},
        {"/endless-chunked",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", Reply::Then::Flood,
          chunk(patterned(4096))}},
        {"/silent", {"", Reply::Then::Stall}},
        {"/stalls-in-body",
         {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789", Reply::Then::Stall}},
    }};
};

TEST_F(HttpGetTest, ReturnsTheBodyWhateverTheStatus) {
    EXPECT_EQ(httpGet(server.address("/page")), kPage);
    EXPECT_EQ(httpGet(server.address("/missing")), kErrorPage);
    EXPECT_EQ(httpGet(server.address("/chunked")), kChunkedBody);
    EXPECT_EQ(httpGet(server.address("/until-close")), kPage);
    EXPECT_EQ(httpGet(server.address("/moved")), kPage);
}

TEST_F(HttpGetTest, GetsNothingWhereNoWholeBodyCame) {
    for (std::string address : {
             server.address("/short"),  // Content-Length 10, closed after 4 bytes
             server.address("/over-32-bits"),
             server.address("/loop"),     // redirected for ever
             server.address("/unknown"),  // closed without an answer
             "http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/page",
             std::string("not an address"),
             std::string("file:///etc/hostname"),
         }) {
        EXPECT_EQ(httpGet(address), "") << address;
    }
}

TEST_F(HttpGetTest, AsksAsHttpread) {
    httpGet(server.address("/page"));
    std::string request = server.requests().at(0);
    EXPECT_TRUE(request.starts_with("GET /page HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("\r\nUser-Agent: HTTPREAD\r\n"), std::string::npos) << request;
}

TEST_F(HttpGetTest, RefusesAnAnnouncedLengthOverTheLimitWithoutReadingIt) {
    HttpLimits limits;
    limits.maxBodyBytes = kSmallLimit;
    EXPECT_EQ(httpGetWithin(server.address("/over-small-limit"), limits), "");
}

TEST_F(HttpGetTest, StopsABodyThatGrowsOverTheLimit) {
    HttpLimits limits;
    limits.maxBodyBytes = 5000;
    EXPECT_EQ(httpGetWithin(server.address("/chunked"), limits), kChunkedBody);
    EXPECT_EQ(httpGetWithin(server.address("/endless-chunked"), limits), "");
    limits.maxBodyBytes = 4999;
    EXPECT_EQ(httpGetWithin(server.address("/chunked"), limits), "");
}

TEST_F(HttpGetTest, GivesUpOnAServerThatFallsSilent) {
    HttpLimits limits;
    limits.stallTimeout = std::chrono::seconds(1);
    EXPECT_EQ(httpGetWithin(server.address("/silent"), limits), "");
    EXPECT_EQ(httpGetWithin(server.address("/stalls-in-body"), limits), "");
}

TEST(ConnectivityQueryTest, OnlineExactlyWhenTheProbePageOpens) {
    LoopbackServer server{{{"/", {response("HTTP/1.1 200 OK", "<html>home</html>")}}}};
    EXPECT_TRUE(queryConnectivityAt(server.address("/")));
    EXPECT_FALSE(queryConnectivityAt(server.address("/unknown")));
    EXPECT_FALSE(queryConnectivityAt(
        "http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/"));
    EXPECT_NE(server.requests().at(0).find("\r\nUser-Agent: test\r\n"), std::string::npos);
}

TEST(HttpOpensTest, TrueWhenAnyServerAnswers) {
    LoopbackServer server{{
        {"/", {response("HTTP/1.1 200 OK", "<html>home</html>")}},
        {"/missing", {response("HTTP/1.1 404 Not Found", "gone")}},
    }};
    EXPECT_TRUE(httpOpens(server.address("/"), "test", HttpLimits{}));
    EXPECT_TRUE(httpOpens(server.address("/missing"), "test", HttpLimits{}));
    EXPECT_FALSE(httpOpens(server.address("/unknown"), "test", HttpLimits{}));
    EXPECT_FALSE(httpOpens("http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()) + "/",
                           "test", HttpLimits{}));
}

}  // namespace
}  // namespace lantu

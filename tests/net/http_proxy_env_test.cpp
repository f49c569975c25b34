#include <gtest/gtest.h>

#include <cstdlib>

#include "net/http.h"
#include "tests/support/loopback_server.h"

// libcurl takes its proxy from the environment, as a desktop session sets it.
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

}  // namespace
}  // namespace lantu

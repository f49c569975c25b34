#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/test_socket.h"

namespace lantu::test {

// What the server does for one path: it sends `bytes` exactly as they stand
// (status line, headers and body, well-formed or not), then acts as `then`.
struct Reply {
    enum class Then {
        Close,    // closes the connection
        Stall,    // keeps it open and silent until the client gives up
        Flood,    // sends `flood` again and again until the client stops reading
        Trickle,  // sends `flood` a byte a second, again and again, until the client goes
    };
    Reply(std::string bytes, Then then = Then::Close, std::string flood = {})
        : bytes(std::move(bytes)), then(then), flood(std::move(flood)) {}

    std::string bytes;
    Then then;
    std::string flood;
};

// A complete response with Content-Length and "Connection: close".
std::string response(std::string_view statusLine, std::string_view body,
                     std::string_view extraHeaders = "");
// A complete chunked response of `body` in pieces of `chunkSize` bytes.
std::string chunkedResponse(std::string_view body, std::size_t chunkSize);
// One chunk of a chunked body.
std::string chunk(std::string_view bytes);

// An HTTP server on 127.0.0.1 at an ephemeral port (or the one asked for), in a thread of the test
// process, answering one request per connection by its path. Unknown paths get
// the connection closed without a word.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, Reply, std::less<>> replies,
                            std::uint16_t port = 0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const { return port_; }
    // False when the port asked for was taken.
    bool listening() const { return listener_ != kNoSocket; }
    std::string address(std::string_view path) const;  // "http://127.0.0.1:PORT" + path
    // The request heads received so far, in order.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(Socket connection);
    void trickle(Socket connection, std::string_view bytes);
    bool stopping() const { return stop_.load(); }

    std::map<std::string, Reply, std::less<>> replies_;
    std::uint16_t port_ = 0;
    Socket listener_ = kNoSocket;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace lantu::test

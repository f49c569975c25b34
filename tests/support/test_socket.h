#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The few socket calls the tests' loopback server needs, kept apart so that
// each platform supplies its own.
namespace lantu::test {

using Socket = std::intptr_t;
constexpr Socket kNoSocket = -1;

// A listening socket on 127.0.0.1 at `port`, or at an ephemeral port written
// to `port` when it is 0.
Socket listenOnLoopback(std::uint16_t& port);

// The next connection, or kNoSocket when none came within `milliseconds`.
Socket acceptWithin(Socket listener, int milliseconds);

// Bytes read (> 0), 0 when the peer closed or the socket failed, -1 when
// nothing came within `milliseconds`.
long receiveWithin(Socket socket, char* buffer, std::size_t size, int milliseconds);

// False when the peer stopped reading or went away.
bool sendAll(Socket socket, std::string_view bytes);

void closeSocket(Socket socket);

// A loopback port that nothing listens on.
std::uint16_t unusedLoopbackPort();

// A loopback port whose listener never accepts and whose queue is full: a
// connection attempt to it hangs until the client gives up.
class UnansweringPort {
public:
    UnansweringPort();
    ~UnansweringPort();
    UnansweringPort(const UnansweringPort&) = delete;
    UnansweringPort& operator=(const UnansweringPort&) = delete;

    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_ = 0;
    std::vector<Socket> sockets_;  // the listener, then the connections that fill its queue
};

}  // namespace lantu::test

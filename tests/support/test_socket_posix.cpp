#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/test_socket.h"

namespace lantu::test {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool readyWithin(Socket socket, short events, int milliseconds) {
    pollfd entry{static_cast<int>(socket), events, 0};
    return poll(&entry, 1, milliseconds) > 0;
}

}  // namespace

Socket listenOnLoopback(std::uint16_t& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(fd, 16) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        return kNoSocket;
    }
    port = ntohs(address.sin_port);
    return fd;
}

Socket acceptWithin(Socket listener, int milliseconds) {
    if (!readyWithin(listener, POLLIN, milliseconds)) {
        return kNoSocket;
    }
    int fd = accept(static_cast<int>(listener), nullptr, nullptr);
    return fd < 0 ? kNoSocket : fd;
}

long receiveWithin(Socket socket, char* buffer, std::size_t size, int milliseconds) {
    if (!readyWithin(socket, POLLIN, milliseconds)) {
        return -1;
    }
    ssize_t received = recv(static_cast<int>(socket), buffer, size, 0);
    return received > 0 ? static_cast<long>(received) : 0;
}

bool sendAll(Socket socket, std::string_view bytes) {
    constexpr int kPatienceMilliseconds = 5000;
    while (!bytes.empty()) {
        if (!readyWithin(socket, POLLOUT, kPatienceMilliseconds)) {
            return false;
        }
        ssize_t sent = send(static_cast<int>(socket), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void closeSocket(Socket socket) {
    close(static_cast<int>(socket));
}

std::uint16_t unusedLoopbackPort() {
    std::uint16_t port = 0;
    Socket listener = listenOnLoopback(port);
    closeSocket(listener);
    return port;
}

}  // namespace lantu::test

namespace lantu::test {

UnansweringPort::UnansweringPort() {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    sockets_.push_back(listener);
    // A queue of length 0 holds one connection or two; later handshakes get no answer.
    for (int i = 0; i < 3; ++i) {
        int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        sockets_.push_back(filler);
    }
}

UnansweringPort::~UnansweringPort() {
    for (Socket socket : sockets_) {
        closeSocket(socket);
    }
}

}  // namespace lantu::test

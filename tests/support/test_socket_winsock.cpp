#include <winsock2.h>
#include <ws2tcpip.h>

#include "tests/support/test_socket.h"

namespace lantu::test {
namespace {

// Winsock wants starting once per process before any socket call.
bool winsockStarted() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

SOCKET native(Socket socket) {
    return static_cast<SOCKET>(socket);
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool readyWithin(Socket socket, short events, int milliseconds) {
    WSAPOLLFD entry{native(socket), events, 0};
    return WSAPoll(&entry, 1, milliseconds) > 0;
}

}  // namespace

Socket listenOnLoopback(std::uint16_t& port) {
    SOCKET s = winsockStarted() ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) : INVALID_SOCKET;
    sockaddr_in address = loopback(port);
    int length = sizeof address;
    if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(s, 16) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s != INVALID_SOCKET) {
            closesocket(s);
        }
        return kNoSocket;
    }
    port = ntohs(address.sin_port);
    return static_cast<Socket>(s);
}

Socket acceptWithin(Socket listener, int milliseconds) {
    if (!readyWithin(listener, POLLRDNORM, milliseconds)) {
        return kNoSocket;
    }
    SOCKET s = accept(native(listener), nullptr, nullptr);
    return s == INVALID_SOCKET ? kNoSocket : static_cast<Socket>(s);
}

long receiveWithin(Socket socket, char* buffer, std::size_t size, int milliseconds) {
    if (!readyWithin(socket, POLLRDNORM, milliseconds)) {
        return -1;
    }
    int received = recv(native(socket), buffer, static_cast<int>(size), 0);
    return received > 0 ? received : 0;
}

bool sendAll(Socket socket, std::string_view bytes) {
    constexpr int kPatienceMilliseconds = 5000;
    while (!bytes.empty()) {
        if (!readyWithin(socket, POLLWRNORM, kPatienceMilliseconds)) {
            return false;
        }
        int sent = send(native(socket), bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void closeSocket(Socket socket) {
    closesocket(native(socket));
}

std::uint16_t unusedLoopbackPort() {
    std::uint16_t port = 0;
    Socket listener = listenOnLoopback(port);
    closeSocket(listener);
    return port;
}

UnansweringPort::UnansweringPort() {
    SOCKET listener = winsockStarted() ? socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) : INVALID_SOCKET;
    sockaddr_in address = loopback(0);
    int length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    sockets_.push_back(static_cast<Socket>(listener));
    // A queue of length 0 holds one connection or two; later handshakes get no answer.
    for (int i = 0; i < 3; ++i) {
        SOCKET filler = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        u_long nonBlocking = 1;
        ioctlsocket(filler, FIONBIO, &nonBlocking);
        connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        sockets_.push_back(static_cast<Socket>(filler));
    }
}

UnansweringPort::~UnansweringPort() {
    for (Socket socket : sockets_) {
        closeSocket(socket);
    }
}

}  // namespace lantu::test

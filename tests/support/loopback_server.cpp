#include "tests/support/loopback_server.h"

#include <chrono>
#include <cstdio>

namespace lantu::test {
namespace {

constexpr int kPollMilliseconds = 20;

std::string hex(std::size_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%zx", value);
    return text;
}

// "GET /path HTTP/1.1" -> "/path"; a proxy request's absolute address stays whole.
std::string_view pathOf(std::string_view head) {
    std::size_t start = head.find(' ') + 1;
    std::size_t end = head.find(' ', start);
    return start == 0 || end == std::string_view::npos ? std::string_view()
                                                       : head.substr(start, end - start);
}

constexpr auto kTrickleInterval = std::chrono::seconds(1);

}  // namespace

std::string response(std::string_view statusLine, std::string_view body,
                     std::string_view extraHeaders) {
    return std::string(statusLine) + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + std::string(extraHeaders) + "\r\n" + std::string(body);
}

std::string chunk(std::string_view bytes) {
    return hex(bytes.size()) + "\r\n" + std::string(bytes) + "\r\n";
}

std::string chunkedResponse(std::string_view body, std::size_t chunkSize) {
    std::string reply =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (std::size_t at = 0; at < body.size(); at += chunkSize) {
        reply += chunk(body.substr(at, chunkSize));
    }
    return reply + "0\r\n\r\n";
}

LoopbackServer::LoopbackServer(std::map<std::string, Reply, std::less<>> replies,
                               std::uint16_t port)
    : replies_(std::move(replies)), port_(port), listener_(listenOnLoopback(port_)) {
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    thread_.join();
    closeSocket(listener_);
}

std::string LoopbackServer::address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    while (!stopping()) {
        Socket connection = acceptWithin(listener_, kPollMilliseconds);
        if (connection != kNoSocket) {
            answer(connection);
            closeSocket(connection);
        }
    }
}

void LoopbackServer::answer(Socket connection) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && !stopping()) {
        long received = receiveWithin(connection, buffer, sizeof buffer, kPollMilliseconds);
        if (received == 0) {
            return;
        }
        if (received > 0) {
            head.append(buffer, static_cast<std::size_t>(received));
        }
    }
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
    }
    auto reply = replies_.find(pathOf(head));
    if (reply == replies_.end() || !sendAll(connection, reply->second.bytes)) {
        return;
    }
    switch (reply->second.then) {
        case Reply::Then::Close:
            return;
        case Reply::Then::Stall:
            while (!stopping() &&
                   receiveWithin(connection, buffer, sizeof buffer, kPollMilliseconds) != 0) {
            }
            return;
        case Reply::Then::Flood:
            while (!stopping() && sendAll(connection, reply->second.flood)) {
            }
            return;
        case Reply::Then::Trickle:
            trickle(connection, reply->second.flood);
            return;
    }
}

// Reading from the connection between bytes tells a client that went away
// from one that is still waiting.
void LoopbackServer::trickle(Socket connection, std::string_view bytes) {
    char buffer[4096];
    for (std::size_t at = 0; !bytes.empty() && !stopping(); at = (at + 1) % bytes.size()) {
        if (!sendAll(connection, bytes.substr(at, 1))) {
            return;
        }
        auto next = std::chrono::steady_clock::now() + kTrickleInterval;
        while (std::chrono::steady_clock::now() < next) {
            if (stopping() ||
                receiveWithin(connection, buffer, sizeof buffer, kPollMilliseconds) == 0) {
                return;
            }
        }
    }
}

}  // namespace lantu::test

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "net/http.h"
#include "net/http_body.h"
#include "net/web_address.h"

namespace lantu {
namespace {

constexpr DWORD kReadBufferSize = 2048;
constexpr int kMaxRedirects = 10;
constexpr DWORD kFetchFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY;

struct InternetHandleClose {
    void operator()(void* handle) const { InternetCloseHandle(static_cast<HINTERNET>(handle)); }
};
using InternetHandle = std::unique_ptr<void, InternetHandleClose>;

// The end of the whole fetch, redirects included: a server that trickles a
// byte now and then never stalls, yet must not hold the viewer for good.
using Deadline = std::chrono::steady_clock::time_point;

bool passed(Deadline deadline) {
    return std::chrono::steady_clock::now() > deadline;
}

DWORD milliseconds(std::chrono::milliseconds duration) {
    return static_cast<DWORD>(duration.count());
}

// A GET in flight: the request handle, closed before its connection handle.
struct Request {
    InternetHandle connection;
    InternetHandle request;
    explicit operator bool() const { return request != nullptr; }
};

// The time-outs go on each request: WinINet under Wine takes them from there
// only, not from the root handle.
void setTimeouts(HINTERNET request, const HttpLimits& limits) {
    DWORD connect = milliseconds(limits.connectTimeout);
    DWORD stall = milliseconds(limits.stallTimeout);
    InternetSetOptionA(request, INTERNET_OPTION_CONNECT_TIMEOUT, &connect, sizeof connect);
    InternetSetOptionA(request, INTERNET_OPTION_SEND_TIMEOUT, &stall, sizeof stall);
    InternetSetOptionA(request, INTERNET_OPTION_RECEIVE_TIMEOUT, &stall, sizeof stall);
}

// One GET of an http or https address, as opening the address with
// InternetOpenUrlA would send it, with the time-outs set before it goes out.
Request sendGet(HINTERNET root, const std::string& address, DWORD flags, const HttpLimits& limits) {
    char host[INTERNET_MAX_HOST_NAME_LENGTH] = {};
    char path[INTERNET_MAX_URL_LENGTH] = {};
    char query[INTERNET_MAX_URL_LENGTH] = {};
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = sizeof host;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = sizeof path;
    parts.lpszExtraInfo = query;
    parts.dwExtraInfoLength = sizeof query;
    if (!InternetCrackUrlA(address.c_str(), 0, 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
        return {};
    }
    if (parts.nScheme == INTERNET_SCHEME_HTTPS) {
        flags |= INTERNET_FLAG_SECURE;
    }
    std::string object = std::string(*path ? path : "/") + query;
    object.erase(std::min(object.find('#'), object.size()));

    Request get;
    get.connection.reset(
        InternetConnectA(root, host, parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    const char* acceptTypes[] = {"*/*", nullptr};
    get.request.reset(get.connection ? HttpOpenRequestA(get.connection.get(), "GET", object.c_str(),
                                                        nullptr, nullptr, acceptTypes, flags, 0)
                                     : nullptr);
    if (!get.request) {
        return {};
    }
    setTimeouts(get.request.get(), limits);
    if (!HttpSendRequestA(get.request.get(), nullptr, 0, nullptr, 0)) {
        return {};
    }
    return get;
}

DWORD statusCode(HINTERNET url) {
    DWORD status = 0;
    DWORD size = sizeof status;
    HttpQueryInfoA(url, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    return status;
}

bool isRedirect(DWORD status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Where a redirect leads: nullopt when the response is no redirect (or names
// no target), an empty text when its target is unusable.
std::optional<std::string> redirectTarget(HINTERNET url, const std::string& from) {
    if (!isRedirect(statusCode(url))) {
        return std::nullopt;
    }
    char location[INTERNET_MAX_URL_LENGTH] = {};
    DWORD size = sizeof location - 1;
    if (!HttpQueryInfoA(url, HTTP_QUERY_LOCATION, location, &size, nullptr)) {
        return GetLastError() == ERROR_HTTP_HEADER_NOT_FOUND ? std::nullopt
                                                             : std::optional<std::string>("");
    }
    char target[INTERNET_MAX_URL_LENGTH] = {};
    DWORD targetSize = sizeof target;
    if (!InternetCombineUrlA(from.c_str(), location, target, &targetSize, ICU_NO_ENCODE)) {
        return "";
    }
    return std::string(target, targetSize);
}

// Always from the origin server, never from the local cache. Redirects are
// followed here, up to a limit, because WinINet itself follows a redirect
// loop for ever. A connection closed without any answer opens nothing.
Request openFollowingRedirects(HINTERNET root, std::string_view address, DWORD flags,
                               const HttpLimits& limits, Deadline deadline) {
    std::string current(address);
    for (int redirects = 0; isWebAddress(current) && !passed(deadline); ++redirects) {
        Request get = sendGet(root, current, flags | INTERNET_FLAG_NO_AUTO_REDIRECT, limits);
        if (!get || statusCode(get.request.get()) == 0) {
            return {};
        }
        std::optional<std::string> target = redirectTarget(get.request.get(), current);
        if (!target) {
            return get;
        }
        if (redirects == kMaxRedirects) {
            return {};
        }
        current = std::move(*target);
    }
    return {};
}

// The announced Content-Length, 0 when none. Read as text: the number form
// comes back as 0 under some WinINet implementations, and as text a length
// beyond 32 bits is seen (and refused) rather than cut.
std::uint64_t contentLength(HINTERNET url) {
    char digits[32] = {};
    DWORD size = sizeof digits - 1;
    if (!HttpQueryInfoA(url, HTTP_QUERY_CONTENT_LENGTH, digits, &size, nullptr)) {
        return 0;
    }
    std::uint64_t length = 0;
    for (DWORD i = 0; i < size; ++i) {
        if (digits[i] < '0' || digits[i] > '9') {
            return 0;
        }
        const unsigned digit = digits[i] - '0';
        if (length > (UINT64_MAX - digit) / 10) {
            return UINT64_MAX;
        }
        length = length * 10 + digit;
    }
    return length;
}

// Exactly the announced length: a body that ends before it is incomplete. Read
// in pieces into the body, which holds the only copy.
bool readAnnounced(HINTERNET url, std::uint64_t length, HttpBody& body, Deadline deadline) {
    char buffer[kReadBufferSize];
    for (std::uint64_t received = 0; received < length;) {
        DWORD read = 0;
        const auto wanted =
            static_cast<DWORD>(std::min<std::uint64_t>(sizeof buffer, length - received));
        if (!InternetReadFile(url, buffer, wanted, &read) || read == 0 || passed(deadline) ||
            !body.append(std::string_view(buffer, read))) {
            return false;
        }
        received += read;
    }
    return true;
}

// No length announced: read until a read delivers nothing.
bool readToEnd(HINTERNET url, HttpBody& body, Deadline deadline) {
    char buffer[kReadBufferSize];
    for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(url, buffer, sizeof buffer, &read) || passed(deadline)) {
            return false;
        }
        if (read == 0) {
            return true;
        }
        if (!body.append(std::string_view(buffer, read))) {
            return false;
        }
    }
}

}  // namespace

Bytes httpGetWithin(std::string_view address, const HttpLimits& limits) {
    InternetHandle root(
        InternetOpenA("HTTPREAD", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    const Deadline deadline = std::chrono::steady_clock::now() + limits.transferTimeout;
    Request get = root ? openFollowingRedirects(root.get(), address, kFetchFlags, limits, deadline)
                       : Request();
    if (!get) {
        return Bytes();
    }
    HINTERNET url = get.request.get();
    HttpBody body(limits.maxBodyBytes);
    const std::uint64_t length = contentLength(url);
    if (!body.announce(length)) {
        return Bytes();
    }
    const bool completed =
        length != 0 ? readAnnounced(url, length, body, deadline) : readToEnd(url, body, deadline);
    return body.finish(completed);
}

bool httpOpens(std::string_view address, std::string_view agent, const HttpLimits& limits) {
    const std::string agentText(agent);
    InternetHandle root(
        InternetOpenA(agentText.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    return root &&
           openFollowingRedirects(root.get(), address, INTERNET_FLAG_RELOAD, limits,
                                  std::chrono::steady_clock::now() + limits.transferTimeout);
}

}  // namespace lantu

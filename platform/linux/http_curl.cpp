#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "net/http.h"
#include "net/http_body.h"

namespace lantu {
namespace {

constexpr long kMaxRedirects = 10;

struct CurlCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;
using CurlHeaders = std::unique_ptr<curl_slist, CurlCleanup>;

// Always from the origin server: no cache on the way may answer.
CurlHeaders noCacheHeaders() {
    curl_slist* list = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_slist* full = list ? curl_slist_append(list, "Pragma: no-cache") : nullptr;
    if (!full) {
        curl_slist_free_all(list);
    }
    return CurlHeaders(full);
}

// Ends a transfer when no byte at all (header or body) came for the stall time.
struct StallWatch {
    using Clock = std::chrono::steady_clock;

    std::chrono::milliseconds stallTimeout;
    Clock::time_point lastByte = Clock::now();
    curl_off_t bodyBytes = 0;

    bool stalled(curl_off_t bodyBytesNow) {
        Clock::time_point now = Clock::now();
        if (bodyBytesNow != bodyBytes) {
            bodyBytes = bodyBytesNow;
            lastByte = now;
        }
        return now - lastByte > stallTimeout;
    }
};

size_t noteHeader(char*, size_t size, size_t count, void* watch) {
    static_cast<StallWatch*>(watch)->lastByte = StallWatch::Clock::now();
    return size * count;
}

int checkStall(void* watch, curl_off_t, curl_off_t bodyBytesNow, curl_off_t, curl_off_t) {
    return static_cast<StallWatch*>(watch)->stalled(bodyBytesNow) ? 1 : 0;
}

// A GET of `address` as `agent`: proxies from the usual environment variables
// (libcurl's default), redirects followed, http and https only.
CurlHandle prepareGet(std::string_view address, std::string_view agent, const HttpLimits& limits,
                      const curl_slist* headers, StallWatch& watch) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CurlHandle curl(initialised ? curl_easy_init() : nullptr);
    if (!curl) {
        return curl;
    }
    std::string url(address);
    std::string userAgent(agent);
    CURL* c = curl.get();
    bool ok = curl_easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str()) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                               static_cast<long>(limits.connectTimeout.count())) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_TIMEOUT_MS,
                               static_cast<long>(limits.transferTimeout.count())) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, noteHeader) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_HEADERDATA, &watch) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkStall) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_XFERINFODATA, &watch) == CURLE_OK &&
              curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
              // An announced length over the limit is refused before any body arrives.
              curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                               static_cast<curl_off_t>(limits.maxBodyBytes)) == CURLE_OK;
    if (!ok) {
        curl.reset();
    }
    return curl;
}

std::uint64_t announcedLength(CURL* curl) {
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<std::uint64_t>(length) : 0;
}

struct Download {
    CURL* curl;
    HttpBody body;
    bool announced = false;

    bool announceOnce() {
        if (!announced) {
            announced = true;
            return body.announce(announcedLength(curl));
        }
        return true;
    }
};

size_t receiveBody(char* data, size_t size, size_t count, void* userData) {
    auto& download = *static_cast<Download*>(userData);
    bool keep =
        download.announceOnce() && download.body.append(std::string_view(data, size * count));
    return keep ? size * count : 0;
}

size_t stopAtBody(char*, size_t, size_t, void*) {
    return 0;
}

}  // namespace

Bytes httpGetWithin(std::string_view address, const HttpLimits& limits) {
    CurlHeaders headers = noCacheHeaders();
    StallWatch watch{limits.stallTimeout};
    CurlHandle curl =
        headers ? prepareGet(address, "HTTPREAD", limits, headers.get(), watch) : nullptr;
    if (!curl) {
        return Bytes();
    }
    Download download{curl.get(), HttpBody(limits.maxBodyBytes)};
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
    bool completed = curl_easy_perform(curl.get()) == CURLE_OK && download.announceOnce();
    return download.body.finish(completed);
}

bool httpOpens(std::string_view address, std::string_view agent, const HttpLimits& limits) {
    CurlHeaders headers = noCacheHeaders();
    StallWatch watch{limits.stallTimeout};
    CurlHandle curl = headers ? prepareGet(address, agent, limits, headers.get(), watch) : nullptr;
    if (!curl) {
        return false;
    }
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, stopAtBody);
    CURLcode result = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status != 0 && (result == CURLE_OK || result == CURLE_WRITE_ERROR);
}

}  // namespace lantu

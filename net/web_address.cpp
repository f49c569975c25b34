#include "net/web_address.h"

#include <algorithm>
#include <optional>

namespace lantu {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

// What follows "http://" or "https://", or nothing for any other address.
std::optional<std::string_view> afterWebScheme(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(address, scheme)) {
            return address.substr(scheme.size());
        }
    }
    return std::nullopt;
}

std::string_view hostOf(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    if (authority.starts_with('[')) {
        return authority.substr(0, authority.find(']') + 1);
    }
    return authority.substr(0, authority.find(':'));
}

// Characters a command line or the shell would read as its own: quotes end
// an argument, the rest redirect, pipe or escape, and a backslash turns an
// address into a path. Control characters and spaces split or hide one.
bool isUnsafeForTheShell(char c) {
    constexpr std::string_view kShellCharacters = "\"'<>|^\\";
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F || kShellCharacters.find(c) != std::string_view::npos;
}

bool isLoopbackIpv4(std::string_view host) {
    return host.starts_with("127.") &&
           host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    std::optional<std::string_view> rest = afterWebScheme(address);
    return address.size() <= kLongestWebAddress && rest && !hostOf(*rest).empty() &&
           std::none_of(address.begin(), address.end(), isUnsafeForTheShell);
}

bool isLoopbackAddress(std::string_view address) {
    std::optional<std::string_view> rest = afterWebScheme(address);
    if (!rest) {
        return false;
    }
    std::string_view host = hostOf(*rest);
    bool isLocalhost = host.size() == 9 && startsWithNoCase(host, "localhost");
    return isLocalhost || isLoopbackIpv4(host) || host == "[::1]";
}

}  // namespace lantu

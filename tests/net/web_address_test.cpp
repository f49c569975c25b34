#include "net/web_address.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace lantu {
namespace {

TEST(WebAddress, AcceptsOnlyHttpAndHttpsAddresses) {
    for (const char* address : {"http://127.0.0.1:8765/contact/qq.html", "https://example.com",
                                "HTTPS://Example.com/a?b=c#d", "http://user@host/",
                                "http://host/\xD5\xD0\xC9\xFA", "http://host/a%22b%3Cc%7Cd%5Ee"}) {
        EXPECT_TRUE(isWebAddress(address)) << address;
    }
    const std::string longest = "http://host/" + std::string(kLongestWebAddress - 12, 'a');
    EXPECT_TRUE(isWebAddress(longest));
    EXPECT_FALSE(isWebAddress(longest + "a"));
    EXPECT_FALSE(isWebAddress(std::string_view("http://host/\0x", 14)));
    for (const char* address : {
             "",
             "*",
             "http://",
             "https://",
             "http:///etc/passwd",
             "http:/host/",
             "http:host",
             "file:///C:/Windows/system32/calc.exe",
             "C:\\Windows\\notepad.exe",
             "javascript:alert(1)",
             "mailto:a@b.c",
             "ftp://host/",
             "\\\\server\\share",
             " http://host/",
             "http://host/ x",
             "http://host/\r\n",
             "http://host/\t",
             "http://host/\x7F",
             "httpx://host/",
             // What a shell or a command line would read as its own.
             "http://host/\" calc.exe",
             "http://host/\"&calc",
             "http://host/'x'",
             "http://host/<script>",
             "http://host/a>b",
             "http://host/a|calc",
             "http://host/^&calc",
             "http://host\\share\\file",
             "http://host/a\\..\\b",
             "http://host/\x01",
             "http://host/\x1B[2J",
         }) {
        EXPECT_FALSE(isWebAddress(address)) << address;
    }
}

TEST(LoopbackAddress, NamesThisComputer) {
    for (const char* address :
         {"http://127.0.0.1:8765/", "http://127.3.2.1/x", "https://localhost",
          "HTTP://LocalHost:80/a", "http://[::1]:8765/", "http://user@127.0.0.1/"}) {
        EXPECT_TRUE(isLoopbackAddress(address)) << address;
    }
    for (const char* address :
         {"http://128.0.0.1/", "http://127.0.0.1.example.com/", "http://localhost.example.com/",
          "http://127.0.0.1@example.com/", "ftp://127.0.0.1/", "127.0.0.1", ""}) {
        EXPECT_FALSE(isLoopbackAddress(address)) << address;
    }
}

}  // namespace
}  // namespace lantu

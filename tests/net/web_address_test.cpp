#include "net/web_address.h"

#include <gtest/gtest.h>

namespace lantu {
namespace {

TEST(WebAddress, AcceptsOnlyHttpAndHttpsAddresses) {
    for (const char* address :
         {"http://127.0.0.1:8765/contact/qq.html", "https://example.com",
          "HTTPS://Example.com/a?b=c#d", "http://user@host/", "http://host/\xD5\xD0\xC9\xFA"}) {
        EXPECT_TRUE(isWebAddress(address)) << address;
    }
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

#include "viewer/contact_links.h"

#include <gtest/gtest.h>

#include "base/text_codec.h"
#include "crypto/xor_pass.h"
#include "tests/fakes/fake_viewer.h"
#include "texts/builtin_texts.h"

namespace lantu {
namespace {

// A scrambled built-in text whose stored bytes outlive the test.
struct Scrambled {
    explicit Scrambled(std::string_view plain) : stored(xorBytes(xorBytes(plain, 0x15A), 0x2C3)) {}
    BuiltinText text() const { return {stored, BuiltinText::Recipe::Scrambled, 0x2C3, 0x15A, {}}; }
    Bytes stored;
};

TEST(ContactLinks, EveryReleaseOpensTheAddressAgain) {
    testing::FakeViewer f;
    const Scrambled address("http://127.0.0.1:8080/contact/qq");
    openContactAddress(f.viewer, address.text());
    openContactAddress(f.viewer, address.text());
    EXPECT_EQ(f.shell.opened, (std::vector<std::string>{"http://127.0.0.1:8080/contact/qq",
                                                        "http://127.0.0.1:8080/contact/qq"}));
}

TEST(ContactLinks, AnythingButAWebAddressIsNotHandedOn) {
    testing::FakeViewer f;
    for (const char* plain : {"file:///etc/passwd", "tencent://message/?uin=1", ""}) {
        openContactAddress(f.viewer, Scrambled(plain).text());
    }
    EXPECT_TRUE(f.shell.opened.empty());
}

TEST(ContactLinks, ThePicturesOpenTheirOwnBuiltInAddresses) {
    testing::FakeViewer f;
    OnWangwangPictureReleased(f.viewer);
    OnQQPictureReleased(f.viewer);
    const auto loaded = [](const BuiltinText& text) {
        return gbkToUtf8Lossy(loadBuiltinText(text));
    };
    EXPECT_EQ(f.shell.opened, (std::vector<std::string>{loaded(builtin::wangwangContactAddress()),
                                                        loaded(builtin::qqContactAddress())}));
}

// The one gate before the user's browser: catalogs and servers supply these.
TEST(WebLinks, OnlyAWebAddressIsHandedOn) {
    testing::FakeViewer f;
    for (const char* address : {"http://127.0.0.1/a", "https://example.org/b", "file:///etc/passwd",
                                "javascript:alert(1)", "", "c:\\x.exe"}) {
        openWebAddress(f.viewer, address);
    }
    EXPECT_EQ(f.shell.opened,
              (std::vector<std::string>{"http://127.0.0.1/a", "https://example.org/b"}));
}

}  // namespace
}  // namespace lantu

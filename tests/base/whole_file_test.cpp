#include "base/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/support/random_bytes.h"

namespace lantu {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    WholeFileTest() { fs::create_directories(dir); }
    ~WholeFileTest() override { fs::remove_all(dir); }
    std::string write(const std::string& name, std::string_view bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir = fs::temp_directory_path() /
                   ("lantu-whole-file-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::mt19937 random{20261213};
};

TEST_F(WholeFileTest, ReadsEveryByteOfTheFile) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{(1 << 20) + 3}}) {
        const Bytes bytes = testing::randomBytes(random, size);
        WholeFile file = readWholeFile(write("f" + std::to_string(size), bytes));
        EXPECT_FALSE(file.error) << size;
        EXPECT_TRUE(file.bytes == bytes) << size;
    }
}

TEST_F(WholeFileTest, GivesTheReasonInsteadOfBytes) {
    const std::string ten = write("ten.lt", "0123456789");
    fs::create_directory(dir / "folder.lt");
    struct Case {
        std::string path;
        std::uintmax_t largest;
        std::error_condition reason;
    };
    const Case cases[] = {
        {(dir / "missing.lt").string(), UINTMAX_MAX, std::errc::no_such_file_or_directory},
        {ten, 9, std::errc::file_too_large},
    };
    for (const Case& c : cases) {
        WholeFile file = readWholeFile(c.path, c.largest);
        EXPECT_EQ(file.error, c.reason) << c.path;
        EXPECT_EQ(file.bytes, "") << c.path;
    }
    EXPECT_EQ(readWholeFile(ten, 10).bytes, "0123456789");
    // Refused at opening or after, as the platform has it.
    EXPECT_TRUE(readWholeFile((dir / "folder.lt").string()).error);
}

// The path is UTF-8 everywhere: a Chinese name must reach the system intact,
// which on Windows takes the wide file functions.
TEST_F(WholeFileTest, WritesWhatItIsGivenUnderAnyName) {
    const fs::path path = dir / u8"课程 目录.lt";
    const std::u8string u8name = path.u8string();
    const std::string name(u8name.begin(), u8name.end());
    const Bytes bytes = testing::randomBytes(random, (1 << 20) + 5);
    ASSERT_FALSE(writeWholeFile(name, bytes));
    EXPECT_TRUE(readWholeFile(name).bytes == bytes);
    // What was there before is replaced, not overwritten from the start.
    EXPECT_FALSE(writeWholeFile(name, "short"));
    EXPECT_EQ(fs::file_size(path), 5u);

    EXPECT_EQ(writeWholeFile((dir / "missing" / "f.lt").string(), "x"),
              std::errc::no_such_file_or_directory);
    fs::create_directory(dir / "folder.lt");
    EXPECT_TRUE(writeWholeFile((dir / "folder.lt").string(), "x"));
}

}  // namespace
}  // namespace lantu

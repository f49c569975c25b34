#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/loopback_server.h"

// `lantu-catalog fetch` run as a publisher runs it, against the tests' own server.
namespace lantu {
namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class CatalogFetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(work);
        fs::create_directories(work);
        ASSERT_TRUE(tool("pack " LANTU_SAMPLE_TREE " " + path("sample.lt")));
        ASSERT_TRUE(tool("unpack " + path("sample.lt")));
        unpacked = out();
        ASSERT_FALSE(unpacked.empty());
    }

    std::string path(const std::string& name) const { return (work / name).string(); }
    std::string out() const { return readWhole(work / "out"); }
    std::string err() const { return readWhole(work / "err"); }

    // True when the tool exits with 0.
    bool tool(const std::string& arguments) const {
        std::string command =
            LANTU_CATALOG_TOOL " " + arguments + " > " + path("out") + " 2> " + path("err");
        return std::system(command.c_str()) == 0;
    }

    const fs::path work = fs::path(LANTU_TEST_WORK_DIR) /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string unpacked;
};

TEST_F(CatalogFetchTest, PrintsTheFetchedTreeAsUnpackDoes) {
    std::string catalog = readWhole(work / "sample.lt");
    test::LoopbackServer server{{
        {"/catalogs/sample.lt", {test::response("HTTP/1.1 200 OK", catalog)}},
        {"/moved.lt",
         {test::response("HTTP/1.1 301 Moved", "", "Location: /catalogs/sample.lt\r\n")}},
    }};
    EXPECT_TRUE(tool("fetch " + server.address("/catalogs/sample.lt"))) << err();
    EXPECT_EQ(out(), unpacked);

    EXPECT_TRUE(tool("fetch " + server.address("/moved.lt") + " --save " + path("saved.lt")));
    EXPECT_EQ(out(), unpacked);
    EXPECT_EQ(readWhole(work / "saved.lt"), catalog);
}

TEST_F(CatalogFetchTest, SaysWhetherNothingCameOrWhatCameIsNoCatalog) {
    std::string page = "<html>no such catalog</html>";
    test::LoopbackServer server{{
        {"/missing.lt", {test::response("HTTP/1.1 404 Not Found", page)}},
        {"/short.lt", {"HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\nabcd"}},
    }};
    EXPECT_FALSE(tool("fetch " + server.address("/missing.lt") + " --save " + path("page.html")));
    EXPECT_NE(err().find("fetched 28 bytes, but they are not a catalog"), std::string::npos)
        << err();
    EXPECT_EQ(readWhole(work / "page.html"), page);

    EXPECT_FALSE(tool("fetch " + server.address("/short.lt")));
    EXPECT_NE(err().find("nothing fetched"), std::string::npos) << err();

    EXPECT_FALSE(tool("fetch " + server.address("/missing.lt") + " --keep " + path("x")));
    EXPECT_NE(err().find("usage: lantu-catalog fetch ADDRESS [--save FILE]"), std::string::npos)
        << err();
}

}  // namespace
}  // namespace lantu

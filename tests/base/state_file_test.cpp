#include "base/state_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace lantu {
namespace {

namespace fs = std::filesystem;

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value == nullptr ? "" : value);
#else
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
#endif
}

StateFileEdit writing(std::string text, bool keepOldAside = false) {
    return [text, keepOldAside](const std::optional<std::string>&) {
        return std::optional(StateFileChange{text, keepOldAside});
    };
}

class StateFileTest : public ::testing::Test {
protected:
    StateFileTest() { fs::create_directories(dir); }
    ~StateFileTest() override { fs::remove_all(dir); }

    fs::path dir = fs::temp_directory_path() /
                   ("lantu-state-file-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path file = dir / u8"状态" / "lantu" / "history.json";
};

TEST_F(StateFileTest, MakesItsFoldersAndPutsTheTextInPlaceWhole) {
    std::optional<std::string> seen = "unset";
    EXPECT_FALSE(updateStateFile(utf8(file), [&seen](const std::optional<std::string>& text) {
        seen = text;
        return std::optional(StateFileChange{"{\"version\":1}"});
    }));
    EXPECT_EQ(seen, std::nullopt);
    EXPECT_EQ(contents(file), "{\"version\":1}");
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = utf8(entry.path().filename());
        EXPECT_TRUE(name == "history.json" || name == "history.json.lock") << name;
    }
}

TEST_F(StateFileTest, TheEditSeesTheOldTextAndReplacesItOrLeavesItAsItIs) {
    ASSERT_FALSE(updateStateFile(utf8(file), writing("old")));
    std::optional<std::string> seen;
    EXPECT_FALSE(updateStateFile(utf8(file), [&seen](const std::optional<std::string>& text) {
        seen = text;
        return std::optional<StateFileChange>();
    }));
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(contents(file), "old");
    EXPECT_FALSE(updateStateFile(utf8(file), writing("new and longer")));
    EXPECT_EQ(contents(file), "new and longer");
    EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
}

TEST_F(StateFileTest, ABadFileIsKeptAsideTheLatestOnly) {
    const fs::path aside = fs::path(file) += ".bad";
    ASSERT_FALSE(updateStateFile(utf8(file), writing("garbled once")));
    EXPECT_FALSE(updateStateFile(utf8(file), writing("fresh", true)));
    EXPECT_EQ(contents(aside), "garbled once");
    EXPECT_EQ(contents(file), "fresh");
    ASSERT_FALSE(updateStateFile(utf8(file), writing("garbled again")));
    EXPECT_FALSE(updateStateFile(utf8(file), writing("fresh", true)));
    EXPECT_EQ(contents(aside), "garbled again");
}

TEST_F(StateFileTest, AFileThatCannotBeReadIsAnEmptyTextAndCanBeSetAside) {
    fs::create_directories(file);  // a folder where the file should be
    std::optional<std::string> seen;
    EXPECT_FALSE(updateStateFile(utf8(file), [&seen](const std::optional<std::string>& text) {
        seen = text;
        return std::optional(StateFileChange{"fresh", true});
    }));
    EXPECT_EQ(seen, "");
    EXPECT_EQ(contents(file), "fresh");
    EXPECT_TRUE(fs::is_directory(fs::path(file) += ".bad"));
}

TEST_F(StateFileTest, APlaceThatCannotBeWrittenIsAnErrorAndTheEditNeverRuns) {
    std::ofstream(dir / "plain") << "a file, not a folder";
    bool ran = false;
    EXPECT_TRUE(updateStateFile(utf8(dir / "plain" / "lantu" / "history.json"),
                                [&ran](const std::optional<std::string>&) {
                                    ran = true;
                                    return std::optional(StateFileChange{"x"});
                                }));
    EXPECT_FALSE(ran);
}

TEST_F(StateFileTest, WritersAtOnceUnderTheLockLoseNoneOfEachOthersChanges) {
    constexpr int kWriters = 4, kChanges = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([this, w] {
            for (int k = 0; k < kChanges; ++k) {
                EXPECT_FALSE(
                    updateStateFile(utf8(file), [w](const std::optional<std::string>& text) {
                        return std::optional(
                            StateFileChange{text.value_or("") + static_cast<char>('a' + w)});
                    }));
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const std::string text = contents(file);
    ASSERT_EQ(text.size(), std::size_t{kWriters * kChanges});
    for (int w = 0; w < kWriters; ++w) {
        EXPECT_EQ(std::count(text.begin(), text.end(), 'a' + w), kChanges);
    }
}

TEST(ApplicationStateFolder, ThePlatformsPlaceForApplicationState) {
#ifdef _WIN32
    setEnvironment("LOCALAPPDATA", "C:\\Users\\li\\AppData\\Local");
    EXPECT_EQ(applicationStateFolder(), "C:\\Users\\li\\AppData\\Local\\lantu");
    setEnvironment("LOCALAPPDATA", nullptr);
    EXPECT_EQ(applicationStateFolder(), "");
#else
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setEnvironment("HOME", "/home/li");
    setEnvironment("XDG_STATE_HOME", "/srv/state");
    EXPECT_EQ(applicationStateFolder(), "/srv/state/lantu");
    setEnvironment("XDG_STATE_HOME", "relative/state");  // not absolute: not taken
    EXPECT_EQ(applicationStateFolder(), "/home/li/.local/state/lantu");
    setEnvironment("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(applicationStateFolder(), "/home/li/.local/state/lantu");
    setEnvironment("HOME", nullptr);
    EXPECT_EQ(applicationStateFolder(), "");
    setEnvironment("HOME", home.c_str());
#endif
}

}  // namespace
}  // namespace lantu

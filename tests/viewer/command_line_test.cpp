#include "viewer/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lantu {
namespace {

using Request = CommandLine::Request;

TEST(CommandLine, TheFirstOptionDecidesAndFilesAreOneDrop) {
    const struct {
        std::vector<std::string> arguments;
        Request request;
        std::vector<std::string> files;
        std::string refusal;
    } cases[] = {
        {{}, Request::RunViewer, {}, ""},
        {{"a.lt", "b.lt"}, Request::RunViewer, {"a.lt", "b.lt"}, ""},
        {{"--help", "--bogus"}, Request::ShowHelp, {}, ""},
        {{"a.lt", "--version"}, Request::ShowVersion, {}, ""},
        {{"a.lt", "-platform", "offscreen"},
         Request::Refuse,
         {},
         "lantu: unknown option \"-platform\" (see lantu --help)"},
    };
    for (const auto& c : cases) {
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.request, c.request);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.refusal, c.refusal);
    }
}

TEST(CommandLine, FilesNamedRelativeToTheWorkingFolderBecomeFullPaths) {
    const std::filesystem::path here = std::filesystem::current_path();
    const std::vector<std::string> full = fullPaths({"课程.lt", "/srv/a.lt"});
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(full[0], (here / "课程.lt").string());
    EXPECT_EQ(full[1], "/srv/a.lt");
}

}  // namespace
}  // namespace lantu

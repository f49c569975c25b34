#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

// The shipped programs' PE headers carry no link time, so that one commit
// built twice gives the same bytes.
namespace {

std::vector<char> readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ProgramHeader : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramHeader, CarriesNoLinkTime) {
    const std::vector<char> bytes = readFile(GetParam());
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_GE(bytes.size(), dos->e_lfanew + sizeof(DWORD) + sizeof(IMAGE_FILE_HEADER));
    const auto* signature = reinterpret_cast<const DWORD*>(bytes.data() + dos->e_lfanew);
    ASSERT_EQ(*signature, IMAGE_NT_SIGNATURE);
    const auto* header = reinterpret_cast<const IMAGE_FILE_HEADER*>(signature + 1);
    EXPECT_EQ(header->TimeDateStamp, 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedPrograms, ProgramHeader,
                         ::testing::Values(LANTU_VIEWER_EXE, LANTU_CATALOG_EXE),
                         [](const auto& info) {
                             return info.index == 0 ? "viewer" : "catalog_tool";
                         });

}  // namespace

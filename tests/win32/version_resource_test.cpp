#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Each shipped program's version resource as Windows reads it for the file's
// properties: through the translation the resource names, not an assumed one.
namespace {

struct Program {
    const char* path;
    const wchar_t* description;
};

std::wstring widen(const char* utf8) {
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), static_cast<int>(wide.size()));
    wide.pop_back();
    return wide;
}

class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& file) {
        const wchar_t* path = file.c_str();
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
        if (size == 0) {
            return;
        }
        block_.resize(size);
        if (!GetFileVersionInfoW(path, 0, size, block_.data())) {
            block_.clear();
        }
    }

    bool found() const { return !block_.empty(); }

    const VS_FIXEDFILEINFO* fixed() const {
        return static_cast<const VS_FIXEDFILEINFO*>(query(L"\\"));
    }

    std::wstring string(const wchar_t* name) const {
        const auto* translation = static_cast<const WORD*>(query(L"\\VarFileInfo\\Translation"));
        if (translation == nullptr) {
            return {};
        }
        wchar_t path[64];
        std::swprintf(path, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1],
                      name);
        const auto* value = static_cast<const wchar_t*>(query(path));
        return value == nullptr ? std::wstring() : std::wstring(value);
    }

private:
    const void* query(const wchar_t* path) const {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block_.data(), path, &value, &length) || length == 0) {
            return nullptr;
        }
        return value;
    }

    std::vector<BYTE> block_;
};

class VersionResource : public ::testing::TestWithParam<Program> {};

TEST_P(VersionResource, NamesTheProductAndTheProjectVersion) {
    const VersionInfo info(widen(GetParam().path));
    ASSERT_TRUE(info.found()) << "no version resource";
    EXPECT_EQ(info.string(L"ProductName"), L"澜途视频");
    EXPECT_EQ(info.string(L"FileDescription"), GetParam().description);
    EXPECT_EQ(info.string(L"ProductVersion"), widen(LANTU_VERSION));
    EXPECT_EQ(info.string(L"FileVersion"), widen(LANTU_VERSION));
    EXPECT_EQ(info.string(L"CompanyName"), L"");

    const VS_FIXEDFILEINFO* fixed = info.fixed();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    const DWORD numbers[] = {HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                             HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
    unsigned long expected[4] = {};
    std::sscanf(LANTU_VERSION, "%lu.%lu.%lu.%lu", &expected[0], &expected[1], &expected[2],
                &expected[3]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(numbers[i], expected[i]) << "part " << i << " of the file version";
    }
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
}

INSTANTIATE_TEST_SUITE_P(ShippedPrograms, VersionResource,
                         ::testing::Values(Program{LANTU_VIEWER_EXE, L"澜途视频"},
                                           Program{LANTU_CATALOG_EXE, L"澜途视频目录工具"}),
                         [](const auto& info) {
                             return info.index == 0 ? "viewer" : "catalog_tool";
                         });

}  // namespace

// What Windows shows in the properties of the built mojicircle.exe (or of the one
// named by the environment variable MOJICIRCLE_EXE, such as the released copy): its
// version resource, read back through the system's own version API.
#include <windows.h>

#include <gtest/gtest.h>

#include <JwwGaibu/Version.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each char becomes one wchar_t with no code page conversion, which is exact for ASCII text such
// as a version number.
std::wstring Wide(const char* text) {
  std::wstring wide;
  for (; *text != '\0'; ++text) wide += static_cast<wchar_t>(*text);
  return wide;
}

class VersionResource : public testing::Test {
protected:
  void SetUp() override {
    const char* given = std::getenv("MOJICIRCLE_EXE");
    // A variable that is set but empty counts as unset: the path then comes from the macro of the
    // same name, fixed when the test was built.
    const std::string exe = given != nullptr && *given != '\0' ? given : MOJICIRCLE_EXE;
    const std::wstring path = Wide(exe.c_str());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries an empty
    // Block.
    ASSERT_NE(size, 0u) << "no version resource in " << exe;
    Block.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, Block.data()));
  }

  std::wstring Value(const wchar_t* name) {
    // The key names one string table: language 0411 (Japanese) with code page 04B0 (1200,
    // Unicode). Strings stored under another pair read as "(missing)".
    std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(Block.data(), path.c_str(), &value, &length) || value == nullptr)
      return L"(missing)";
    // For strings the length counts characters with the closing null: "mojicircle.exe" gives 15,
    // so 14 are taken. The test for 0 keeps the unsigned length from wrapping round.
    return std::wstring(static_cast<const wchar_t*>(value), length > 0 ? length - 1 : 0);
  }

  // VerQueryValueW hands out pointers into this buffer, so it must not be resized while one is in
  // use.
  std::vector<unsigned char> Block;
};

TEST_F(VersionResource, NamesTheProgramAndItsVersion) {
  const std::wstring version = Wide(JwwGaibu::kVersion);
  const struct {
    const wchar_t* Name;
    std::wstring Want;
  } cases[] = {
      {L"ProductName", L"mojicircle"},
      {L"FileDescription", L"Kovex\uFF0D文字の中心位置に円を作図"},
      {L"FileVersion", version},
      {L"ProductVersion", version},
      {L"OriginalFilename", L"mojicircle.exe"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.Name), c.Want);
}

TEST_F(VersionResource, NumericVersionMatchesTheText) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(Block.data(), L"\\", &value, &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // Major goes to the high 16 bits and minor to the low ones: 1.2 would be 0x00010002.
  EXPECT_EQ(fixed->dwFileVersionMS, DWORD{JWWGAIBU_VERSION_MAJOR} << 16 | JWWGAIBU_VERSION_MINOR);
  // The low half is the fourth part of the version, which has to be 0.
  EXPECT_EQ(fixed->dwFileVersionLS, DWORD{JWWGAIBU_VERSION_PATCH} << 16);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});
}

} // namespace

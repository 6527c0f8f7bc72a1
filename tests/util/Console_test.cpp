// Messages printed so that they read right where they go: UTF-8 on POSIX
// systems; on Windows, in a file, the console's code page (932 on a Japanese
// system, where UTF-8 bytes would come out garbled).
#include <JwwGaibu/Program.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TestFiles.h"

namespace {

std::string PrintedIntoAFile(std::u16string_view text) {
  TestFiles::TScratchDir dir;
  const auto path = dir / "out.txt";
  FILE* f = std::fopen(path.string().c_str(), "wb");
  EXPECT_NE(f, nullptr);
  if (!f) return {};
  // What was printed before comes first, what after comes last.
  std::fputs("[", f);
  EXPECT_TRUE(MyFunc::PrintText(f, text));
  std::fputs("]", f);
  std::fclose(f);
  return TestFiles::ReadBytes(path);
}

#ifdef _WIN32
TEST(PrintText, AFileGetsTheConsolesCodePage) {
  UINT cp = ::GetConsoleOutputCP();
  if (cp == 0) cp = ::GetACP();
  if (cp != 932) {
    const std::string why = "the console's code page is " + std::to_string(cp) + ", not 932";
    if (TestFiles::Cp932Expected()) FAIL() << why << ", and the locale requires it";
    GTEST_SKIP() << why;
  }
  // 図面 in Shift_JIS; é is not in code page 932.
  EXPECT_EQ(PrintedIntoAFile(u"図面 café\n"), "[\x90\x7D\x96\xCA caf?\n]");
}
#else
TEST(PrintText, IsUtf8) {
  EXPECT_EQ(PrintedIntoAFile(u"図面 café\n"), "[図面 café\n]");
  // A lone surrogate cannot be UTF-8: it becomes U+FFFD.
  EXPECT_EQ(PrintedIntoAFile(std::u16string(1, u'\xD800')), "[\xEF\xBF\xBD]");
}

TEST(PrintText, AFullDiskIsReported) {
  FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(MyFunc::PrintText(f, u"図面フォルダが見つかりません\n"));
  std::fclose(f);
}
#endif

} // namespace

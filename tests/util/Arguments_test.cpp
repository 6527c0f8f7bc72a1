// The program's arguments as UTF-16: this test program started again with an
// argument that code page 932 cannot hold, as a tool is started from a batch file.
#include <JwwGaibu/Program.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// Set for the run of this program that receives the argument.
constexpr const char* kChild = "JWW_ARGUMENTS_CHILD";
// A folder with a blank, kanji and a letter that code page 932 lacks (é): the
// ANSI argv of a Windows program would turn it into "?".
const std::u16string kArgument = u"Z:\\図面 フォルダ\\café\\JWC_TEMP.TXT";

int g_argc = 0;
char** g_argv = nullptr;

TEST(ProgramArgs, AnArgumentOutsideTheAnsiCodePageArrivesWhole) {
  const char* mark = std::getenv(kChild);
  if (mark && *mark) {
    const std::vector<std::u16string> args = MyFunc::ProgramArgs(g_argc, g_argv);
    ASSERT_EQ(args.size(), 3u) << "argv[0], the filter, the argument";
    EXPECT_EQ(fs::path(args[0]).stem().u16string(), u"Arguments_test");
    EXPECT_EQ(args[2], kArgument);
    return;
  }
  const std::u16string self = MyFunc::ProgramFile();
  ASSERT_FALSE(self.empty());
  std::u16string command = u"\"" + self + u"\" --gtest_filter=" +
                           u"ProgramArgs.AnArgumentOutsideTheAnsiCodePageArrivesWhole \"" +
                           kArgument + u"\"";
  TestFiles::SetEnvMark(kChild, true);
#ifdef _WIN32
  // (cmd /c, which runs the command, drops an outer pair of quotes.)
  command = u"\"" + command + u"\"";
  const int rc = _wsystem(reinterpret_cast<const wchar_t*>(command.c_str()));
#else
  const int rc = std::system(MyFunc::Utf16ToUtf8(command).c_str());
#endif
  TestFiles::SetEnvMark(kChild, false);
  EXPECT_EQ(rc, 0) << MyFunc::Utf16ToUtf8(command);
}

#ifndef _WIN32
// argv is bytes: what is not UTF-8 becomes U+FFFD, the rest stays as it was.
TEST(ProgramArgs, ArgvIsReadAsUtf8) {
  char a0[] = "tool";
  char a1[] = "図面 フォルダ/JWC_TEMP.TXT";
  char a2[] = "bad\xff";
  char* argv[] = {a0, a1, a2, nullptr};
  const std::vector<std::u16string> args = MyFunc::ProgramArgs(3, argv);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0], u"tool");
  EXPECT_EQ(args[1], u"図面 フォルダ/JWC_TEMP.TXT");
  EXPECT_EQ(args[2], u"bad\uFFFD");
  EXPECT_TRUE(MyFunc::ProgramArgs(0, argv).empty());
}
#endif

} // namespace

// main's own argv, as the program got it: InitGoogleTest takes its flags out of it.
int main(int argc, char** argv) {
  static std::vector<char*> asGiven(argv, argv + argc + 1);
  g_argc = argc;
  g_argv = asGiven.data();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

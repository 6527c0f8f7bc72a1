// The current folder, as a tool started from a batch file sees it.
#include <JwwGaibu/Program.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

TEST(CurrentFolder, IsTheFolderTheProgramRunsInWithItsSeparator) {
  TestFiles::TScratchDir dir;
  const fs::path folder = dir / u8"図面 フォルダ";
  fs::create_directory(folder);
  const TestFiles::TEnterFolder enter(folder);
  const std::u16string here = MyFunc::CurrentFolder();
  ASSERT_FALSE(here.empty());
  const char16_t last = here.back();
  EXPECT_TRUE(last == u'/' || last == u'\\') << "the folder ends with a separator";
  const fs::path without(here.substr(0, here.size() - 1));
  EXPECT_TRUE(fs::equivalent(without, folder)) << without << " is not " << folder;
  EXPECT_EQ(without.filename().u16string(), u"図面 フォルダ");
}

#ifndef _WIN32
// A folder removed while the program is in it has no name any more.
TEST(CurrentFolder, IsEmptyWhenTheFolderIsGone) {
  TestFiles::TScratchDir dir;
  const fs::path folder = dir / "gone";
  fs::create_directory(folder);
  const TestFiles::TEnterFolder enter(folder);
  fs::remove(folder);
  EXPECT_EQ(MyFunc::CurrentFolder(), u"");
}
#endif

} // namespace

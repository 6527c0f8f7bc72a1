// The running program's own file and folder: this test program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <JwwGaibu/MyFunc.h>

namespace fs = std::filesystem;

namespace {

TEST(ProgramFile, NamesThisTestProgramAndItsFolder) {
  const std::u16string file = MyFunc::ProgramFile();
  const std::u16string folder = MyFunc::ProgramFolder();
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(MyFunc::FileExistsSafe(file));
  const fs::path p(file);
  EXPECT_TRUE(p.is_absolute());
  EXPECT_EQ(p.stem().u16string(), u"ProgramFile_test");
  // The folder is the file's path up to and with its last separator.
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(file.substr(0, folder.size()), folder);
  EXPECT_EQ(file.substr(folder.size()), p.filename().u16string());
  const char16_t last = folder.back();
  EXPECT_TRUE(last == u'/' || last == u'\\') << "the folder ends with a separator";
}

} // namespace

#include "MyFunc.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

using TestFiles::U16;
namespace fs = std::filesystem;

namespace {

TEST(FileOps, FileExistsSafeSeesFilesOnly) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "file.txt", "x");
  TestFiles::WriteBytes(dir / u8"日本語.txt", "x");
  fs::create_directory(dir / "folder");
  const std::pair<std::u16string, bool> cases[] = {
      {u"", false},
      {U16(dir / "missing.txt"), false},
      {U16(dir / "file.txt"), true},
      {U16(dir / u8"日本語.txt"), true},
      {U16(dir / "folder"), false},
      {U16(dir / "file.txt") + std::u16string(1, u'\0') + u"x", false},
  };
  for (const auto& [path, exists] : cases) EXPECT_EQ(MyFunc::FileExistsSafe(path), exists);
}

#ifndef _WIN32
TEST(FileOps, FileExistsSafeFollowsLinks) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "file.txt", "x");
  fs::create_symlink(dir / "file.txt", dir / "link");
  fs::create_symlink(dir / "missing.txt", dir / "dangling");
  EXPECT_TRUE(MyFunc::FileExistsSafe(U16(dir / "link")));
  EXPECT_FALSE(MyFunc::FileExistsSafe(U16(dir / "dangling")));
}
#endif

TEST(FileOps, DeleteFileSafeReportsWhatHappened) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / u8"消す.txt", "x");
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(MyFunc::DeleteFileSafe(u""));
  EXPECT_FALSE(MyFunc::DeleteFileSafe(U16(dir / "missing.txt")));
  EXPECT_FALSE(MyFunc::DeleteFileSafe(U16(dir / "folder")));
  EXPECT_TRUE(MyFunc::DeleteFileSafe(U16(dir / u8"消す.txt")));
  EXPECT_FALSE(fs::exists(dir / u8"消す.txt"));
  EXPECT_FALSE(MyFunc::DeleteFileSafe(U16(dir / u8"消す.txt")));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

TEST(FileOps, EscapeIsNotHeldDuringTests) { EXPECT_FALSE(MyFunc::EscPressed()); }

} // namespace

/*
 * Checks what the path queries answer about names on disk, using real entries made in a scratch
 * folder. Tables pair a path with its expected answer, and a loop compares them. Links, FIFOs and
 * /dev/null are tried on POSIX and NUL on Windows, so the list of kinds grows by platform before
 * its loop runs.
 */
#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <JwwGaibu/TextFile.h>

#include "TestFiles.h"

using TestFiles::U16;
namespace fs = std::filesystem;

namespace {

TEST(FileOps, FileExistsSafeSeesFilesOnly) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "file.txt", "x");
  TestFiles::WriteBytes(dir / u8"日本語.txt", "x");
  fs::create_directory(dir / "folder");
  // The last path puts a NUL unit after the name of a real file. A check that stopped there, as a
  // C string does, would find file.txt and answer true.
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
  // A link can be made without its target; the answer is about the target, so this one does not
  // exist as a file.
  fs::create_symlink(dir / "missing.txt", dir / "dangling");
  EXPECT_TRUE(MyFunc::FileExistsSafe(U16(dir / "link")));
  EXPECT_FALSE(MyFunc::FileExistsSafe(U16(dir / "dangling")));
}
#endif

TEST(FileOps, EscapeIsNotHeldDuringTests) { EXPECT_FALSE(MyFunc::EscPressed()); }

// What a name stands for, told without opening it: a FIFO would keep an open
// waiting for a writer, and the programs must refuse it with a clear message.
TEST(FileOps, PathKindTellsWhatIsThere) {
  using MyFunc::TPathKind;
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / u8"日本語.txt", "x");
  fs::create_directory(dir / "folder");
  std::vector<std::pair<std::u16string, TPathKind>> cases = {
      {u"", TPathKind::Missing},
      {U16(dir / "missing.txt"), TPathKind::Missing},
      {U16(dir / "missing" / "deeper.txt"), TPathKind::Missing},
      {U16(dir / u8"日本語.txt"), TPathKind::File},
      {U16(dir / "folder"), TPathKind::Folder},
  };
#ifdef _WIN32
  cases.push_back({U16(dir / "NUL"), TPathKind::Device});
#else
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir / u8"日本語.txt", dir / "link");
  fs::create_symlink(dir / "missing.txt", dir / "dangling");
  cases.push_back({U16(dir / "fifo"), TPathKind::Fifo});
  cases.push_back({u"/dev/null", TPathKind::Device});
  cases.push_back({U16(dir / "link"), TPathKind::File});
  // Other, not Missing: the target is absent, but the name itself is taken by the link.
  cases.push_back({U16(dir / "dangling"), TPathKind::Other});
  cases.push_back({U16(dir / u8"日本語.txt" / "x"), TPathKind::Missing});
#endif
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(MyFunc::Utf16ToUtf8(path));
    EXPECT_EQ(MyFunc::PathKind(path), kind);
    // The words are empty for exactly the two kinds that need no message of their own, File and
    // Missing.
    EXPECT_EQ(*MyFunc::PathKindWords(kind) == '\0',
              kind == TPathKind::File || kind == TPathKind::Missing);
  }
#ifndef _WIN32
  // Reading refuses the FIFO and the device at once instead of waiting on them
  // (a regression hangs here; ctest's timeout then fails the test).
  std::string bytes = "kept";
  EXPECT_FALSE(MyFunc::ReadFileBytes(U16(dir / "fifo"), bytes));
  EXPECT_FALSE(MyFunc::ReadFileBytes(u"/dev/null", bytes));
  // A refused read leaves the caller's buffer as it was.
  EXPECT_EQ(bytes, "kept");
#endif
}

} // namespace

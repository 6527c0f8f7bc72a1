#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <JwwGaibu/TextFile.h>

#include "FileIo.h"
#include "TestFiles.h"

using TestFiles::U16;
namespace fs = std::filesystem;

namespace {

std::string ThisProcess() {
#ifdef _WIN32
  return std::to_string(::GetCurrentProcessId());
#else
  return std::to_string(::getpid());
#endif
}

// The names a replacement makes, and which names count as one of ours: the
// owner of a name that only looks alike is 0, and such a file is never removed.
TEST(TempFiles, NamesTellTheirProcess) {
  using MyFunc::FileIo::TempFileName;
  using MyFunc::FileIo::TempOwner;
  EXPECT_EQ(TempFileName(u"dir/f.txt", 4321, 7), u"dir/f.txt.jwwtmp-4321-7");
  const std::pair<std::u16string_view, uint32_t> cases[] = {
      {u"f.txt.jwwtmp-4321-7", 4321},
      {u"f.txt.jwwtmp-2147483647-0", 2147483647},
      {u"f.txt.jwwtmp-2147483648-0", 0}, // beyond every process id
      {u"f.txt.jwwtmp-99999999999-0", 0},
      {u"f.txt.jwwtmp-0-0", 0},
      {u"f.txt.jwwtmp--0", 0},
      {u"f.txt.jwwtmp-12-", 0},
      {u"f.txt.jwwtmp-12", 0},
      {u"f.txt.jwwtmp-12-0.bak", 0},
      {u"f.txt.jwwtmp-1x-0", 0},
      {u"f.txt.tmp12-0", 0},
      {u"g.txt.jwwtmp-12-0", 0},
      {u"F.TXT.jwwtmp-12-0", 0}, // not a name we made for f.txt
      {u"f.txt", 0},
  };
  for (const auto& [name, owner] : cases)
    EXPECT_EQ(TempOwner(name, u"f.txt"), owner) << MyFunc::Utf16ToUtf8(name);
}

// The temporary files that killed processes left beside a target are removed,
// by the next replacement of that target and by the sweep a tool makes when it
// starts, and nothing else: not the target, not the temporary files of a live
// process (this one), of another target, of another scheme, nor names that only
// look alike. Process 999999999 exists on no system.
TEST(TempFiles, TheTemporaryFilesOfGoneProcessesAreRemoved) {
  const std::string gone = "f.txt.jwwtmp-999999999-0", gone2 = "f.txt.jwwtmp-999999999-12";
  const std::string kept[] = {
      "f.txt.jwwtmp-" + ThisProcess() + "-900", // a replacement of this process under way
      "g.txt.jwwtmp-999999999-0",               // another target's
      "f.txt.tmp999999999-0",                   // not our mark
      "f.txt.jwwtmp-999999999-",                // not our form
      "f.txt.jwwtmp-999999999-0.bak",
      "f.txt.jwwtmp--0",
      "f.txt.jwwtmp-99999999999-0", // no process id
  };
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace ? "a replacement" : "the sweep alone");
    TestFiles::TScratchDir dir;
    TestFiles::WriteBytes(dir / "f.txt", "old");
    TestFiles::WriteBytes(dir / gone, "part of a file");
    TestFiles::WriteBytes(dir / gone2, "");
    for (const std::string& name : kept) TestFiles::WriteBytes(dir / name, "x");
    if (replace) {
      ASSERT_TRUE(
          MyFunc::WriteTextFile(U16(dir / "f.txt"), std::vector<std::u16string>{u"new"}, false));
      EXPECT_EQ(TestFiles::ReadBytes(dir / "f.txt"), "new\r\n");
    } else {
      MyFunc::RemoveStaleTempFiles(U16(dir / "f.txt"));
      EXPECT_EQ(TestFiles::ReadBytes(dir / "f.txt"), "old");
    }
    EXPECT_FALSE(fs::exists(dir / gone));
    EXPECT_FALSE(fs::exists(dir / gone2));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  // Names that name nothing to sweep beside are no fault.
  MyFunc::RemoveStaleTempFiles(u"");
  MyFunc::RemoveStaleTempFiles(u"no-such-folder/f.txt");
}

// Only regular files go: a folder or a link that bears such a name stays, and the
// file a link leads to too.
TEST(TempFiles, WhatIsNoFileStays) {
  TestFiles::TScratchDir dir;
  fs::create_directory(dir / "f.txt.jwwtmp-999999999-0");
  TestFiles::WriteBytes(dir / "other.txt", "kept");
#ifndef _WIN32
  fs::create_symlink(dir / "other.txt", dir / "f.txt.jwwtmp-999999999-1");
#endif
  MyFunc::RemoveStaleTempFiles(U16(dir / "f.txt"));
  EXPECT_TRUE(fs::is_directory(dir / "f.txt.jwwtmp-999999999-0"));
#ifndef _WIN32
  EXPECT_TRUE(fs::is_symlink(dir / "f.txt.jwwtmp-999999999-1"));
#endif
  EXPECT_EQ(TestFiles::ReadBytes(dir / "other.txt"), "kept");
}

#ifndef _WIN32
// A folder that several users share: another user's temporary file stays, even
// for root, who could remove it, and even when its process is gone (that user's
// own next run removes it). Run as root with a file owned by nobody.
TEST(TempFiles, AnotherUsersTemporaryFileStays) {
  if (!TestFiles::RunningAsRoot()) JWW_SKIP_UNLESS_CI("only root can give a file to another user");
  const passwd* pw = ::getpwnam("nobody");
  if (!pw) JWW_SKIP_UNLESS_CI("there is no user nobody");
  TestFiles::TScratchDir dir;
  const fs::path theirs = dir / "JWC_TEMP.TXT.jwwtmp-999999999-0";
  const fs::path ours = dir / "JWC_TEMP.TXT.jwwtmp-999999999-1";
  TestFiles::WriteBytes(theirs, "part of their answer");
  TestFiles::WriteBytes(ours, "part of ours");
  ASSERT_EQ(::chown(theirs.c_str(), pw->pw_uid, pw->pw_gid), 0);
  for (int run = 0; run < 2; ++run) {
    if (run == 0)
      MyFunc::RemoveStaleTempFiles(U16(dir / "JWC_TEMP.TXT"));
    else
      ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "JWC_TEMP.TXT"),
                                        std::vector<std::u16string>{u"hq"}, false));
    EXPECT_EQ(TestFiles::ReadBytes(theirs), "part of their answer");
    EXPECT_FALSE(fs::exists(ours));
  }
}
#endif

} // namespace

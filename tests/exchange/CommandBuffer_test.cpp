// The command buffer and the exchange file written from it.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "Faults.h"
#include "Probe.h"
#include "TestFiles.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using JwwGaibu::TJGdata;
using JwwGaibu::TJGdataProbe;
namespace fs = std::filesystem;

using TestFiles::ReadBytes;

namespace {

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder of its own for every test.
class CommandBufferFile : public ::testing::Test {
protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("jww_cmdbuf_" + std::to_string(rd()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::u16string U16(const fs::path& p) const { return p.u16string(); }

  fs::path dir_;
};

} // namespace

TEST(CommandBuffer, SendMemStoresEachLineUnchanged) {
  TJGdata jg;
  const std::vector<std::u16string> in = {u"ci 0 0 5", u"  blanks around  ", u"",
                                          u"ch 0 0 1 0 \"ends\"", u"\u6587\u5B57 \U0001F600"};
  for (const auto& s : in) jg.SendMem(s);
  EXPECT_EQ(jg.t_MemN, 5);
  EXPECT_EQ(WrittenLines(jg), in);
}

TEST(CommandBuffer, GrowsInBlocksOfAThousandLines) {
  TJGdata jg;
  jg.SendMem(u"first");
  EXPECT_EQ(jg.t_Mem.size(), 1000u);
  for (int i = 2; i <= 1000; ++i) {
    const char16_t line[] = {u'x', static_cast<char16_t>(u'0' + i % 10)};
    jg.SendMem(std::u16string_view(line, 2));
  }
  EXPECT_EQ(jg.t_Mem.size(), 1000u);
  jg.SendMem(u"last");
  EXPECT_EQ(jg.t_MemN, 1001);
  EXPECT_EQ(jg.t_Mem.size(), 2000u);
  EXPECT_EQ(jg.t_Mem[0], u"first");
  EXPECT_EQ(jg.t_Mem[999], u"x0");
  EXPECT_EQ(jg.t_Mem[1000], u"last");
  EXPECT_TRUE(jg.t_Mem[1001].empty());
  EXPECT_TRUE(jg.t_Mem[1999].empty());
}

TEST(CommandBuffer, SendMemOfALineAlreadyInTheBufferSurvivesGrowth) {
  TJGdata jg;
  for (int i = 0; i < 1000; ++i) jg.SendMem(u"line " + std::u16string(200, u'a'));
  jg.SendMem(jg.t_Mem[0]); // the 1001st line moves the storage
  EXPECT_EQ(jg.t_Mem[1000], jg.t_Mem[0]);
}

TEST(CommandBuffer, StopJwwGaibuDropsTheLinesAndKeepsTheWriterState) {
  TJGdata jg;
  jg.S_Init();
  jg.S_Col(5, 0);
  jg.SendMem(u"ci 0 0 5");
  jg.StopJwwGaibu();
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(jg.t_Mem.capacity(), 0u);
  EXPECT_EQ(TJGdataProbe::w_Col(jg), 5);
  EXPECT_FALSE(TJGdataProbe::w_FlgCol(jg));
  jg.S_Col(5, 0); // the state written before the stop still counts
  EXPECT_EQ(jg.t_MemN, 0);
  jg.SendMem(u"again");
  EXPECT_EQ(jg.t_Mem.size(), 1000u);
  EXPECT_EQ(WrittenLines(jg), std::vector<std::u16string>{u"again"});
}

TEST_F(CommandBufferFile, EmptyBufferWritesTheSingleLineHq) {
  TJGdata jg;
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  EXPECT_FALSE(jg.SaveTempFile(U16(fn)));
  EXPECT_EQ(ReadBytes(fn), "hq\r\n");
  jg.MojiCode = true;
  jg.SaveTempFile(U16(fn));
  EXPECT_EQ(ReadBytes(fn), "\xEF\xBB\xBFhq\r\n");
  EXPECT_EQ(jg.t_MemN, 0);
}

TEST_F(CommandBufferFile, EveryLineAsStoredWithCrLfInTheEncodingItWasRead) {
  TJGdata jg;
  jg.SendMem(u"ch 0 0 1 0 \"\u3042\"\""); // ends with a double quote
  jg.SendMem(u"ci 0 0 5");
  jg.SendMem(u"");
  jg.SendMem(u" h# trailing ");
  const fs::path fn = dir_ / "JWC_TEMP.TXT";

  jg.MojiCode = true;
  EXPECT_FALSE(jg.SaveTempFile(U16(fn)));
  EXPECT_EQ(ReadBytes(fn), "\xEF\xBB\xBF"
                           "ch 0 0 1 0 \"\xE3\x81\x82\"\"\r\nci 0 0 5\r\n\r\n h# trailing \r\n");

  jg.MojiCode = false; // the host's ANSI code page: Shift_JIS for the Japanese host
  jg.SaveTempFile(U16(fn));
  EXPECT_EQ(jg.t_MemN, 4); // the buffer stays as it was
  EXPECT_EQ(jg.t_Mem[0], u"ch 0 0 1 0 \"\u3042\"\"");
  JWW_NEED_CP932();
  EXPECT_EQ(ReadBytes(fn), "ch 0 0 1 0 \"\x82\xA0\"\"\r\nci 0 0 5\r\n\r\n h# trailing \r\n");
}

TEST_F(CommandBufferFile, ALineBreakInsideALineNeverStartsACommandOfItsOwn) {
  TJGdata jg;
  jg.SendMem(u"ch 0 0 1 0 \"a\r\nci 0 0 5\rb\nc");
  jg.SendMem(u"pt 1 2");
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  jg.SaveTempFile(U16(fn));
  EXPECT_EQ(ReadBytes(fn), "ch 0 0 1 0 \"aci 0 0 5bc\r\npt 1 2\r\n");
  EXPECT_EQ(jg.t_Mem[0], u"ch 0 0 1 0 \"a\r\nci 0 0 5\rb\nc");
}

TEST_F(CommandBufferFile, ReplacesTheFileWholeAndWritesAThousandAndOneLinesInOrder) {
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  std::ofstream(fn, std::ios::binary) << std::string(100000, 'z');
  TJGdata jg;
  std::string expected;
  for (int i = 0; i < 1001; ++i) {
    const std::string s = "ci " + std::to_string(i) + " 0 5";
    jg.SendMem(std::u16string(s.begin(), s.end()));
    expected += s + "\r\n";
  }
  jg.SaveTempFile(U16(fn));
  EXPECT_EQ(ReadBytes(fn), expected);
  jg.SaveTempFile(U16(fn)); // a second save writes the same lines again
  EXPECT_EQ(ReadBytes(fn), expected);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"JWC_TEMP.TXT"});
}

TEST_F(CommandBufferFile, AFolderThatDoesNotExistLeavesNothingBehind) {
  TJGdata jg;
  jg.SendMem(u"ci 0 0 5");
  const fs::path fn = dir_ / "missing" / "JWC_TEMP.TXT";
  EXPECT_FALSE(jg.SaveTempFile(U16(fn)));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(Entries(dir_).empty());
  EXPECT_EQ(jg.t_MemN, 1);
}

// Nothing was deleted: Save says the folder stays, not that a file was removed.
TEST_F(CommandBufferFile, APathThatIsAFolderStaysAFolderAndLeavesNoTemporaryFile) {
  TJGdata jg;
  jg.SendMem(u"ci 0 0 5");
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  fs::create_directory(fn);
  std::ofstream(fn / "inside.txt") << "keep";
  EXPECT_EQ(jg.Save(U16(fn)), JwwGaibu::TSaveResult::FailedKept);
  EXPECT_FALSE(jg.SaveTempFile(U16(fn)));
  EXPECT_TRUE(fs::is_directory(fn));
  EXPECT_EQ(ReadBytes(fn / "inside.txt"), "keep");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"JWC_TEMP.TXT"});
  EXPECT_EQ(Entries(fn), std::vector<std::string>{"inside.txt"});
}

TEST_F(CommandBufferFile, ANameWithoutRoomForATemporaryFileIsWrittenInPlace) {
  // A name of 250 units is a valid file name, but the temporary file beside it
  // (the name with a suffix) is not: the file is written in place instead.
  const fs::path fn = dir_ / std::string(250, 'j');
  if (!std::ofstream(fn, std::ios::binary).write("hs 1 1\r\nci 0 0 5\r\n", 18)) {
    JWW_SKIP_UNLESS_CI("this file system takes no name of 250 units");
  }
  TJGdata jg;
  jg.SendMem(u"pt 1 2");
  EXPECT_EQ(jg.Save(U16(fn)), JwwGaibu::TSaveResult::Written);
  EXPECT_EQ(ReadBytes(fn), "pt 1 2\r\n");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{fn.filename().string()});
  EXPECT_EQ(jg.t_MemN, 1);
  EXPECT_EQ(jg.t_Mem[0], u"pt 1 2");
}

// Every way the replacement and the in-place write can fail, forced: what Save
// says, what is left at the path (the new lines, or nothing), and that no
// temporary file stays behind. SaveTempFile does the same and says nothing.
TEST_F(CommandBufferFile, SaveSaysWhatBecameOfTheFile) {
  using JwwGaibu::TSaveResult;
  using MyFunc::FileIo::TFaultPlan;
  const auto plan = [](auto set) {
    TFaultPlan p;
    set(p);
    return p;
  };
  struct TCase {
    const char* name;
    bool oldFile; // the host's file is there before
    TFaultPlan faults;
    TSaveResult result;
    const char* left; // the file's bytes afterwards; nullptr: no file
  };
  const char* const kNew = "\xEF\xBB\xBF"
                           "ci 0 0 5\r\n";
  const TCase cases[] = {
      {"replaced", true, {}, TSaveResult::Written, kNew},
      {"created", false, {}, TSaveResult::Written, kNew},
      {"no temporary file: in place", true, plan([](TFaultPlan& p) { p.tempCreateFails = true; }),
       TSaveResult::Written, kNew},
      {"temporary file not written: in place", true,
       plan([](TFaultPlan& p) { p.tempWriteFailsAfter = 4; }), TSaveResult::Written, kNew},
      {"rename refused: in place", true, plan([](TFaultPlan& p) { p.renameFails = true; }),
       TSaveResult::Written, kNew},
      {"rename refused, no file yet: created in place", false,
       plan([](TFaultPlan& p) { p.renameFails = true; }), TSaveResult::Written, kNew},
      {"bytes not on the disk: in place", true,
       plan([](TFaultPlan& p) { p.tempFlushFails = true; }), TSaveResult::Written, kNew},
      {"bytes on the disk neither way: deleted", true, plan([](TFaultPlan& p) {
         p.tempFlushFails = true;
         p.inPlaceFlushFails = true;
       }),
       TSaveResult::FailedDeleted, nullptr},
      {"rename and in-place open refused: deleted", true, plan([](TFaultPlan& p) {
         p.renameFails = true;
         p.inPlaceOpenFails = true;
       }),
       TSaveResult::FailedDeleted, nullptr},
      {"in-place write fails part-way: deleted", true, plan([](TFaultPlan& p) {
         p.tempCreateFails = true;
         p.inPlaceWriteFailsAfter = 5;
       }),
       TSaveResult::FailedDeleted, nullptr},
      {"everything fails, no file before", false, plan([](TFaultPlan& p) {
         p.tempCreateFails = true;
         p.inPlaceOpenFails = true;
       }),
       TSaveResult::FailedDeleted, nullptr},
      {"everything fails and the file cannot be deleted: kept", true, plan([](TFaultPlan& p) {
         p.renameFails = true;
         p.inPlaceOpenFails = true;
         p.deleteFails = true;
       }),
       TSaveResult::FailedKept, "host's own"},
      // Never part of the commands: the host reads an empty file as none.
      {"in-place write fails, file cannot be deleted: emptied", true, plan([](TFaultPlan& p) {
         p.tempWriteFailsAfter = 0;
         p.inPlaceWriteFailsAfter = 5;
         p.deleteFails = true;
       }),
       TSaveResult::FailedKept, ""},
  };
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(fn);
    if (c.oldFile) TestFiles::WriteBytes(fn, "host's own");
    TJGdata jg;
    jg.MojiCode = true;
    jg.SendMem(u"ci 0 0 5");
    {
      TestFiles::TForcedFaults faults(c.faults);
      EXPECT_EQ(jg.Save(U16(fn)), c.result);
    }
    if (c.left) {
      EXPECT_EQ(ReadBytes(fn), c.left);
      EXPECT_EQ(Entries(dir_), std::vector<std::string>{"JWC_TEMP.TXT"});
    } else {
      EXPECT_FALSE(fs::exists(fn));
      EXPECT_TRUE(Entries(dir_).empty());
    }
    EXPECT_EQ(jg.t_MemN, 1); // the buffer stays for another try

    // The specified call writes the same way and gives false in every case.
    fs::remove(fn);
    if (c.oldFile) TestFiles::WriteBytes(fn, "host's own");
    {
      TestFiles::TForcedFaults faults(c.faults);
      EXPECT_FALSE(jg.SaveTempFile(U16(fn)));
    }
    EXPECT_EQ(fs::exists(fn), c.left != nullptr);
  }
}

// Failures the file system itself gives, as an administrator meets them too: a
// parent path that is a file, and (on POSIX) a limit on the size of files that
// makes both the temporary file and the in-place write fail part-way.
TEST_F(CommandBufferFile, RealWriteFailuresDeleteTheHostsFile) {
  using JwwGaibu::TSaveResult;
  TestFiles::WriteBytes(dir_ / "plain", "not a folder");
  TJGdata jg;
  jg.SendMem(u"ci 0 0 5");
  EXPECT_EQ(jg.Save(U16(dir_ / "plain" / "JWC_TEMP.TXT")), TSaveResult::FailedDeleted);
  EXPECT_EQ(ReadBytes(dir_ / "plain"), "not a folder");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"plain"});
#ifndef _WIN32
  const fs::path fn = dir_ / "JWC_TEMP.TXT";
  TestFiles::WriteBytes(fn, "host's own");
  for (int k = 0; k < 200; ++k) jg.SendMem(u"ci 100.25 200.5 30.125");
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails instead
  rlimit low = old;
  low.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
  const TSaveResult result = jg.Save(U16(fn));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(result, TSaveResult::FailedDeleted);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"plain"});
#endif
}

// A folder that refuses new files, met as a user whom the permission bits bind
// (as root, the case runs as nobody): no temporary file can be made beside the
// host's file, so its file is written in place when it may be, and nothing else
// is left there.
TEST(CommandBufferPermissions, AFolderWithoutWritePermission) {
#ifdef _WIN32
  GTEST_SKIP() << "the permission bits lock no folder on Windows";
#else
  using JwwGaibu::TSaveResult;
  struct TCase {
    const char* name;
    const char* hostFile;    // what the host left there (nullptr: nothing)
    fs::perms hostFilePerms; // its permission bits
    TSaveResult result;
    const char* after; // the file afterwards (nullptr: none)
  };
  const auto rw = fs::perms::owner_read | fs::perms::owner_write;
  const TCase cases[] = {
      {"no file: nothing can be made", nullptr, rw, TSaveResult::FailedDeleted, nullptr},
      {"a writable file: written in place", "host's own", rw, TSaveResult::Written, "ci 0 0 5\r\n"},
      {"a read-only file: kept as it was", "host's own", fs::perms::owner_read,
       TSaveResult::FailedKept, "host's own"},
  };
  JWW_RUN_UNPRIVILEGED([&cases] {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.name);
      TestFiles::TScratchDir dir;
      const fs::path locked = dir / "locked";
      fs::create_directory(locked);
      const fs::path fn = locked / "JWC_TEMP.TXT";
      if (c.hostFile) {
        TestFiles::WriteBytes(fn, c.hostFile);
        fs::permissions(fn, c.hostFilePerms);
      }
      fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
      // The permission binds this user: no file can be made there.
      ASSERT_FALSE(std::ofstream(locked / "probe").is_open()) << "the folder is writable";
      TJGdata jg;
      jg.SendMem(u"ci 0 0 5");
      EXPECT_EQ(jg.Save(fn.u16string()), c.result);
      if (c.after) {
        EXPECT_EQ(ReadBytes(fn), c.after);
        EXPECT_EQ(Entries(locked), std::vector<std::string>{"JWC_TEMP.TXT"});
      } else {
        EXPECT_TRUE(Entries(locked).empty());
      }
      fs::permissions(locked, fs::perms::owner_all); // so that the scratch folder goes
    }
  });
#endif
}

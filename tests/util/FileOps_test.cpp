#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <JwwGaibu/TextFile.h>

#include "Faults.h"
#include "FileIo.h"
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
  cases.push_back({U16(dir / "dangling"), TPathKind::Other});
  cases.push_back({U16(dir / u8"日本語.txt" / "x"), TPathKind::Missing});
#endif
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(MyFunc::Utf16ToUtf8(path));
    EXPECT_EQ(MyFunc::PathKind(path), kind);
    EXPECT_EQ(*MyFunc::PathKindWords(kind) == '\0',
              kind == TPathKind::File || kind == TPathKind::Missing);
  }
#ifndef _WIN32
  // Reading refuses the FIFO and the device at once instead of waiting on them
  // (a regression hangs here; ctest's timeout then fails the test).
  std::string bytes = "kept";
  EXPECT_FALSE(MyFunc::ReadFileBytes(U16(dir / "fifo"), bytes));
  EXPECT_FALSE(MyFunc::ReadFileBytes(u"/dev/null", bytes));
  EXPECT_EQ(bytes, "kept");
#endif
}

// The temporary files that killed processes left beside a target are removed by
// the next replacement of that target, and nothing else: not the temporary
// files of a live process (this one), of another target, of another scheme, nor
// names that only look alike. Process 999999999 exists on no system.
TEST(FileOps, AReplacementRemovesTheTemporaryFilesOfGoneProcesses) {
  TestFiles::TScratchDir dir;
#ifdef _WIN32
  const std::string self = std::to_string(::GetCurrentProcessId());
#else
  const std::string self = std::to_string(::getpid());
#endif
  const std::string gone = "f.txt.jwwtmp-999999999-0", gone2 = "f.txt.jwwtmp-999999999-12";
  const std::string kept[] = {
      "f.txt.jwwtmp-" + self + "-900", // a replacement of this process that is under way
      "g.txt.jwwtmp-999999999-0",      // another target's
      "f.txt.tmp999999999-0",          // not our mark
      "f.txt.jwwtmp-999999999-",       // not our form
      "f.txt.jwwtmp-999999999-0.bak",  "f.txt.jwwtmp--0",
      "f.txt.jwwtmp-99999999999-0", // no process id
  };
  TestFiles::WriteBytes(dir / "f.txt", "old");
  TestFiles::WriteBytes(dir / gone, "part of a file");
  TestFiles::WriteBytes(dir / gone2, "");
  for (const std::string& name : kept) TestFiles::WriteBytes(dir / name, "x");
  const std::vector<std::u16string> lines = {u"new"};
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "f.txt"), lines, false));
  EXPECT_EQ(TestFiles::ReadBytes(dir / "f.txt"), "new\r\n");
  EXPECT_FALSE(fs::exists(dir / gone));
  EXPECT_FALSE(fs::exists(dir / gone2));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

#ifndef _WIN32
// A process killed in the middle of a replacement, for real: a child writes a
// file of some megabytes and stops for good once its temporary file holds 1 MiB;
// then it gets the signal. SIGTERM, SIGINT and SIGHUP remove the temporary file
// and still end the process by that signal; after SIGKILL, which nothing can
// catch, the next replacement removes it. The target is never touched.
TEST(FileOps, AKillDuringAReplacementLeavesNoTemporaryFile) {
  const std::vector<std::u16string> lines(200000, u"ci 12345.678 9876.543 10");
  constexpr int64_t kPause = int64_t{1} << 20;
  for (const int sig : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(sig));
    TestFiles::TScratchDir dir;
    TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", "hq\r\n");
    const std::u16string target = U16(dir / "JWC_TEMP.TXT");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // As a program started on its own meets them (a shell's background job
      // would ignore SIGINT).
      for (const int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
      MyFunc::FileIo::Faults().tempWritePausesAfter = kPause;
      MyFunc::WriteTextFile(target, lines, true);
      ::_exit(0);
    }
    // Wait until the child's temporary file holds what it writes before it stops.
    fs::path temp;
    for (int i = 0; i < 3000 && temp.empty(); ++i) {
      for (const auto& e : fs::directory_iterator(dir.Path())) {
        std::error_code ec;
        if (e.path().filename() != "JWC_TEMP.TXT" &&
            static_cast<int64_t>(fs::file_size(e.path(), ec)) == kPause)
          temp = e.path();
      }
      if (temp.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(temp.empty()) << "the child never got to the middle of its write";
    EXPECT_EQ(
        temp.filename().string().rfind("JWC_TEMP.TXT.jwwtmp-" + std::to_string(child) + "-", 0), 0u)
        << temp;
    ASSERT_EQ(::kill(child, sig), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(TestFiles::ReadBytes(dir / "JWC_TEMP.TXT"), "hq\r\n");
    if (sig == SIGKILL) {
      EXPECT_TRUE(fs::exists(temp));
      // The next run: the child is gone, its temporary file goes too.
      ASSERT_TRUE(MyFunc::WriteTextFile(target, std::vector<std::u16string>{u"hq"}, true));
    }
    EXPECT_EQ(dir.Listing(), "JWC_TEMP.TXT;");
  }
}

// A signal the process ignores (as under nohup) stays ignored during a write,
// and one the program handles itself stays its own: its handler runs.
TEST(FileOps, AReplacementKeepsTheSignalsAsTheProgramSetThem) {
  TestFiles::TScratchDir dir;
  const auto old = std::signal(SIGHUP, SIG_IGN);
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "f.txt"), std::vector<std::u16string>{u"a"}, false));
  EXPECT_EQ(std::signal(SIGHUP, old), SIG_IGN);
  static volatile std::sig_atomic_t seen = 0;
  const auto previous = std::signal(SIGTERM, [](int) { seen = 1; });
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "f.txt"), std::vector<std::u16string>{u"b"}, false));
  ::raise(SIGTERM);
  EXPECT_EQ(seen, 1);
  // After the write, a signal's default action is the default again.
  std::signal(SIGTERM, SIG_DFL);
  ASSERT_TRUE(MyFunc::WriteTextFile(U16(dir / "f.txt"), std::vector<std::u16string>{u"c"}, false));
  EXPECT_EQ(std::signal(SIGTERM, previous), SIG_DFL);
}
#endif

} // namespace

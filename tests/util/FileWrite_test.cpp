#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <JwwGaibu/TextFile.h>

#include "Faults.h"
#include "FileIo.h"
#include "TestFiles.h"

using TestFiles::U16;
namespace fs = std::filesystem;
using MyFunc::FileIo::TFailPoint;
using MyFunc::FileIo::TFaultPlan;

namespace {

TEST(FileWrite, DeleteFileSafeReportsWhatHappened) {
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

const char* Name(TFailPoint point) {
  switch (point) {
  case TFailPoint::ReadAfter:
    return "ReadAfter";
  case TFailPoint::ReadAtBeyond:
    return "ReadAtBeyond";
  case TFailPoint::TempCreate:
    return "TempCreate";
  case TFailPoint::TempWriteAfter:
    return "TempWriteAfter";
  case TFailPoint::TempWritePause:
    return "TempWritePause";
  case TFailPoint::TempFlush:
    return "TempFlush";
  case TFailPoint::Rename:
    return "Rename";
  case TFailPoint::FolderFlush:
    return "FolderFlush";
  case TFailPoint::InPlaceOpen:
    return "InPlaceOpen";
  case TFailPoint::InPlaceWriteAfter:
    return "InPlaceWriteAfter";
  case TFailPoint::InPlaceFlush:
    return "InPlaceFlush";
  case TFailPoint::Delete:
    return "Delete";
  }
  return "?";
}

// The steps of a write as the file layer took them: each place is asked just
// before its system call.
std::string Steps() {
  std::string s;
  for (const TFailPoint point : MyFunc::FileIo::AskedPoints()) {
    if (point == TFailPoint::TempWritePause) continue; // asked with every write
    s += s.empty() ? "" : " ";
    s += Name(point);
  }
  return s;
}

TFaultPlan Plan(void (*set)(TFaultPlan&)) {
  TFaultPlan p;
  set(p);
  return p;
}

// An answer that a power loss or a crash of the system cannot leave empty or
// cut: the bytes are sent to the disk before the new name is given, and the
// name (the folder) after; written in place, the bytes are on the disk before
// success is told.
TEST(FileWrite, TheBytesReachTheDiskBeforeTheNameAndTheNameBeforeSuccess) {
  struct TCase {
    const char* name;
    TFaultPlan faults;
    MyFunc::TWriteMode mode;
    bool result;
    const char* left; // the target afterwards
    const char* steps;
  };
  using MyFunc::TWriteMode;
  const TCase cases[] = {
      {"replaced",
       {},
       TWriteMode::ReplaceOnly,
       true,
       "new\r\n",
       "TempCreate TempWriteAfter TempFlush Rename FolderFlush"},
      {"the folder cannot be flushed: the answer is in place all the same",
       Plan([](TFaultPlan& p) { p.folderFlushFails = true; }), TWriteMode::ReplaceOnly, true,
       "new\r\n", "TempCreate TempWriteAfter TempFlush Rename FolderFlush"},
      {"the bytes cannot be flushed: no rename",
       Plan([](TFaultPlan& p) { p.tempFlushFails = true; }), TWriteMode::ReplaceOnly, false, "old",
       "TempCreate TempWriteAfter TempFlush"},
      {"no rename: written in place, flushed", Plan([](TFaultPlan& p) { p.renameFails = true; }),
       TWriteMode::ReplaceOrInPlace, true, "new\r\n",
       "TempCreate TempWriteAfter TempFlush Rename InPlaceOpen InPlaceWriteAfter InPlaceFlush"},
      {"not flushed either way: emptied, never success", Plan([](TFaultPlan& p) {
         p.tempFlushFails = true;
         p.inPlaceFlushFails = true;
       }),
       TWriteMode::ReplaceOrInPlace, false, "",
       "TempCreate TempWriteAfter TempFlush InPlaceOpen InPlaceWriteAfter InPlaceFlush"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestFiles::TScratchDir dir;
    TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", "old");
    TestFiles::TForcedFaults faults(c.faults);
    EXPECT_EQ(MyFunc::WriteTextFile(U16(dir / "JWC_TEMP.TXT"), std::vector<std::u16string>{u"new"},
                                    false, c.mode),
              c.result);
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(TestFiles::ReadBytes(dir / "JWC_TEMP.TXT"), c.left);
    EXPECT_EQ(dir.Listing(), "JWC_TEMP.TXT;"); // no temporary file left
  }
}

#ifndef _WIN32
// A process killed in the middle of a replacement, for real: a child writes a
// file of some megabytes and stops for good once its temporary file holds 1 MiB;
// then it gets the signal. SIGTERM, SIGINT and SIGHUP remove the temporary file
// and still end the process by that signal; after SIGKILL, which nothing can
// catch, the next replacement removes it. The target is never touched.
TEST(FileWrite, AKillDuringAReplacementLeavesNoTemporaryFile) {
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
TEST(FileWrite, AReplacementKeepsTheSignalsAsTheProgramSetThem) {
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

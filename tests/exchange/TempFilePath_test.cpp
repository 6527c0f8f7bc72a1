// The exchange file beside the running program: this test program's folder.
#include <JwwGaibu/JwwGaibu.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <JwwGaibu/MyFunc.h>

#include "TestFiles.h"

using namespace JwwGaibu;

namespace {

namespace fs = std::filesystem;

// Set for the copy of this program that the round trip runs in.
constexpr const char* kFreshCopy = "JWW_TEMPFILEPATH_FRESH_COPY";

TEST(TempFilePath, IsTheExchangeFileInTheProgramsFolder) {
  const std::u16string folder = MyFunc::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(TempFilePath(), folder + u"JWC_TEMP.TXT");
}

// A tool's whole round: what it saves there, the next reader finds there. A
// JWC_TEMP.TXT may lie beside this program (a run by hand): the round runs in a
// copy of the program in a fresh folder, which this test starts.
TEST(TempFilePath, WhatAToolSavesThereTheHostReads) {
  const char* mark = std::getenv(kFreshCopy);
  if (mark && *mark) {
    const std::u16string path = TempFilePath();
    ASSERT_FALSE(MyFunc::FileExistsSafe(path)) << "the fresh folder holds a JWC_TEMP.TXT";
    TJGdata tool;
    tool.S_Init();
    tool.S_Circle(1, 2, 3);
    ASSERT_EQ(tool.Save(TempFilePath()), TSaveResult::Written);
    TJGdata host;
    ASSERT_EQ(host.Open(TempFilePath()), TOpenResult::Read);
    EXPECT_TRUE(MyFunc::DeleteFileSafe(path));
    ASSERT_EQ(host.EntCircN, 1);
    EXPECT_EQ(host.EntCirc[0].cr, 3);
    return;
  }
  TestFiles::TScratchDir dir;
  const fs::path self(MyFunc::ProgramFile());
  const fs::path copy = dir / self.filename();
  fs::copy_file(self, copy);
  fs::permissions(copy, fs::perms::owner_all, fs::perm_options::add);
  // (cmd /c, which runs the command on Windows, drops an outer pair of quotes.)
#ifdef _WIN32
  const std::string outer = "\"";
#else
  const std::string outer;
#endif
  std::string command = outer;
  command += '"';
  command += copy.string();
  command += "\" --gtest_filter=TempFilePath.WhatAToolSavesThereTheHostReads";
  command += outer;
  TestFiles::SetEnvMark(kFreshCopy, true);
  const int rc = std::system(command.c_str());
  TestFiles::SetEnvMark(kFreshCopy, false);
  EXPECT_EQ(rc, 0) << command;
  // The copy read the file it saved, then deleted it.
  EXPECT_EQ(dir.Listing(), self.filename().string() + ";");
}

} // namespace

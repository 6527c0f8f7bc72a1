// The exchange file in the current folder: where the host puts it for a tool
// started from its batch file.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/Program.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <JwwGaibu/MyFunc.h>

#include "TestFiles.h"

using namespace JwwGaibu;

namespace {

namespace fs = std::filesystem;

// What the host wrote into the batch file's folder the tool reads, and its answer
// lands there.
TEST(TempFilePathHere, IsJwcTempInTheFolderTheBatchFileRunsIn) {
  TestFiles::TScratchDir dir;
  const fs::path folder = dir / u8"図面 フォルダ";
  fs::create_directory(folder);
  TestFiles::WriteBytes(folder / "JWC_TEMP.TXT", "\xEF\xBB\xBFhq\r\nci 1 2 3\r\n");
  const TestFiles::TEnterFolder enter(folder);
  const std::u16string path = TempFilePathHere();
  EXPECT_EQ(path, MyFunc::CurrentFolder() + u"JWC_TEMP.TXT");
  TJGdata jg;
  ASSERT_EQ(jg.Open(path), TOpenResult::Read);
  ASSERT_EQ(jg.EntCircN, 1);
  jg.S_Init();
  jg.S_Circle(4, 5, 6);
  ASSERT_EQ(jg.Save(path), TSaveResult::Written);
  EXPECT_EQ(TestFiles::ReadBytes(folder / "JWC_TEMP.TXT"), "\xEF\xBB\xBF"
                                                           "ci 4 5 6\r\n");
}

#ifndef _WIN32
// No current folder, no path: reading it leaves the model empty.
TEST(TempFilePathHere, IsEmptyWithoutACurrentFolder) {
  TestFiles::TScratchDir dir;
  const fs::path folder = dir / "gone";
  fs::create_directory(folder);
  const TestFiles::TEnterFolder enter(folder);
  fs::remove(folder);
  EXPECT_EQ(TempFilePathHere(), u"");
  TJGdata jg;
  EXPECT_EQ(jg.Open(TempFilePathHere()), TOpenResult::Missing);
}
#endif

} // namespace

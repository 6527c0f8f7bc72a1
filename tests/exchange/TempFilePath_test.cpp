// The exchange file beside the running program: this test program's folder.
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <string>

#include "MyFunc.h"

using namespace JwwGaibu;

namespace {

TEST(TempFilePath, IsTheExchangeFileInTheProgramsFolder) {
  const std::u16string folder = MyFunc::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(TempFilePath(), folder + u"JWC_TEMP.TXT");

  // A tool's whole round: what it saves there, the next reader finds there.
  const std::u16string path = TempFilePath();
  if (MyFunc::FileExistsSafe(path)) GTEST_SKIP() << "a JWC_TEMP.TXT already lies beside the test";
  TJGdata tool;
  tool.S_Init();
  tool.S_Circle(1, 2, 3);
  tool.SaveTempFile(TempFilePath());
  TJGdata host;
  host.OpenTempFile(TempFilePath());
  EXPECT_TRUE(MyFunc::DeleteFileSafe(path));
  ASSERT_EQ(host.EntCircN, 1);
  EXPECT_EQ(host.EntCirc[0].cr, 3);
}

} // namespace

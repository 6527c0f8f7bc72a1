// Reading files in pieces and at offsets, and whole, with the forced failures.
#include <gtest/gtest.h>

#include <string>

#include "ByteBuffer.h"
#include "Faults.h"
#include "FileIo.h"
#include "TestFiles.h"

namespace {

using MyFunc::FileIo::TFileReader;

TEST(TFileReader, ReadsInPiecesAndAtOffsetsIndependently) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "f.txt", "0123456789");
  TFileReader file(TestFiles::U16(dir / "f.txt"));
  ASSERT_TRUE(file.Ok());
  EXPECT_EQ(file.Size(), 10);
  char buf[16] = {};
  ASSERT_EQ(file.Read(buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // A read at an offset leaves the place the pieces go on from.
  ASSERT_EQ(file.ReadAt(7, buf, 16), 3);
  EXPECT_EQ(std::string(buf, 3), "789");
  ASSERT_EQ(file.Read(buf, 16), 6);
  EXPECT_EQ(std::string(buf, 6), "456789");
  EXPECT_EQ(file.Read(buf, 16), 0);
  EXPECT_EQ(file.ReadAt(10, buf, 16), 0);
  EXPECT_EQ(file.ReadAt(50, buf, 16), 0);
}

TEST(TFileReader, FoldersAndMissingFilesDoNotOpen) {
  TestFiles::TScratchDir dir;
  EXPECT_FALSE(TFileReader(TestFiles::U16(dir.Path())).Ok());
  EXPECT_FALSE(TFileReader(TestFiles::U16(dir / "none.txt")).Ok());
  EXPECT_FALSE(TFileReader(u"").Ok());
  TFileReader missing(TestFiles::U16(dir / "none.txt"));
  char buf[4];
  EXPECT_EQ(missing.Read(buf, 4), -1);
  EXPECT_EQ(missing.ReadAt(0, buf, 4), -1);
}

// The forced failure counts the bytes read front to back; reads at an offset are
// not counted and do not fail.
TEST(TFileReader, AForcedFailureStopsTheReadThatGoesBeyondIt) {
  TestFiles::TScratchDir dir;
  TestFiles::WriteBytes(dir / "f.txt", std::string(100, 'x'));
  TestFiles::TForcedFaults faults({.readFailsAfter = 50});
  TFileReader file(TestFiles::U16(dir / "f.txt"));
  char buf[100];
  EXPECT_EQ(file.Read(buf, 30), 30);
  EXPECT_EQ(file.ReadAt(0, buf, 100), 100);
  EXPECT_EQ(file.Read(buf, 30), -1);
  MyFunc::TByteBuffer all;
  EXPECT_FALSE(MyFunc::FileIo::ReadAll(TestFiles::U16(dir / "f.txt"), all));
}

} // namespace

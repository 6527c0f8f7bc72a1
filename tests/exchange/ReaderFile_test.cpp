// A whole exchange file with every kind of line the host writes, read through
// OpenTempFile and checked in the model.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {
namespace {

// Builds the path of a reader fixture. JWW_FIXTURES_DIR has to be defined by the build. The path
// is converted because OpenTempFile is given UTF-16.
std::u16string Fixture(const char* name) {
  return MyFunc::Utf8ToUtf16(std::string(JWW_FIXTURES_DIR) + "/reader/" + name);
}

// GoogleTest constructs a new object for each test, so the file is read again into a fresh model
// every time and no test sees changes made by another.
class EveryKindFile : public ::testing::Test {
protected:
  TJGdata jg;
  void SetUp() override { jg.OpenTempFile(Fixture("every_kind.txt")); }
};

TEST_F(EveryKindFile, HeaderAndTables) {
  EXPECT_TRUE(jg.MojiCode);
  EXPECT_EQ(jg.ZumenFile, u"C:\\jww\\設計図 第2版.jww");
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_EQ(jg.LGrpScale[2], 50.0);
  EXPECT_EQ(jg.LGrpScale[3], 100.0);
  EXPECT_EQ(jg.ZumenXsize, 420.0);
  EXPECT_EQ(jg.ZumenYsize, 297.0);
  EXPECT_EQ(jg.Mojisyu[2].W, 2.5);
  EXPECT_EQ(jg.Mojisyu[4].D, 0.5);
  EXPECT_EQ(jg.Mojisyu[10].C, 2);
  EXPECT_TRUE(jg.Zusun);
  EXPECT_EQ(jg.AreaX1, -10.0);
  EXPECT_EQ(jg.AreaY2, 287.0);
  EXPECT_EQ(jg.RGB[2], 255);
  EXPECT_EQ(jg.RGB[9], 128);
  EXPECT_EQ(jg.RGB[10], 0);

  EXPECT_EQ(jg.LGrpStat[2], 1);
  EXPECT_EQ(jg.LGrpName[2], u" 平面図");
  // Layers lie in one flat array with 16 per group, so layer 5 of group 2 is at 2 * 16 + 5 = 37.
  EXPECT_EQ(jg.LayStat[2 * 16 + 5], 2);
  EXPECT_EQ(jg.LayName[2 * 16 + 5], u" 寸法 線");

  // The Cur values are captured from the first line of each sort and then kept. CurCol is 3 here
  // although the file ends in colour 10, and CurMjs is 4 although it ends in kind 0.
  EXPECT_EQ(jg.CurLGrp, 2);
  EXPECT_EQ(jg.CurLay, 5);
  EXPECT_EQ(jg.CurCol, 3);
  EXPECT_EQ(jg.CurLtp, 1);
  EXPECT_EQ(jg.CurWid, 2);
  EXPECT_EQ(jg.CurMjs, 4);
  EXPECT_EQ(jg.CurFont, u"ＭＳ 明朝");
  EXPECT_TRUE(jg.WidF);

  // IPointN counts the points read, while IPoints is indexed by the point's own number, starting
  // at 1.
  EXPECT_EQ(jg.IPointN, 2);
  EXPECT_TRUE(jg.IPoints[1].flg);
  EXPECT_EQ(jg.IPoints[1].y, 200.0);
  EXPECT_EQ(jg.IPoints[2].x, 150.5);
  EXPECT_EQ(jg.IPoints[2].sta, 2);
}

TEST_F(EveryKindFile, Entities) {
  // The sum of all the counts below: 3 lines, a circle, an arc, 10 texts, a dimension, a point, a
  // marker, a block, 3 cornered solids and 4 round ones. Adding an entity to the fixture means
  // changing this, its own count and the kinds list.
  EXPECT_EQ(jg.EntN, 26);
  ASSERT_EQ(jg.EntLineN, 3);
  const TJwwEntLine& l0 = jg.EntLine[0];
  EXPECT_EQ(l0.att.IPNo, 1);
  EXPECT_EQ(l0.att.Attr, 1);
  EXPECT_EQ(l0.att.LGrp, 2);
  EXPECT_EQ(l0.att.Lay, 5);
  EXPECT_EQ(l0.att.Col, 3);
  EXPECT_EQ(l0.att.Wid, 2);
  EXPECT_EQ(l0.CrvNo, 0);
  EXPECT_EQ(l0.x2, 100.0);
  EXPECT_EQ(jg.EntLine[1].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[2].CrvNo, 1);
  // The point number on the first line was used up there and does not carry over to later ones.
  EXPECT_EQ(jg.EntLine[2].att.IPNo, 0);

  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cr, 25.0);
  ASSERT_EQ(jg.EntArcN, 1);
  EXPECT_EQ(jg.EntArc[0].ea, 90.0);

  ASSERT_EQ(jg.EntTextN, 10);
  for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(jg.EntText[k].no, k);
  EXPECT_EQ(jg.EntText[0].st, u"平面図 Ａ－Ａ");
  EXPECT_EQ(jg.EntText[0].fo, u"ＭＳ 明朝");
  EXPECT_EQ(jg.EntText[0].mw, 4.0);
  EXPECT_EQ(jg.EntText[0].att.Col, 4);
  EXPECT_EQ(jg.EntText[0].cc, 1);
  EXPECT_EQ(jg.EntText[1].st, u"縦書き");
  EXPECT_EQ(jg.EntText[2].st, u"ｶﾅ");
  EXPECT_EQ(jg.EntText[9].st, u"２行目 の 文字");
  EXPECT_EQ(jg.EntText[9].mw, 2.5);
  EXPECT_EQ(jg.EntText[9].att.Col, 6);

  ASSERT_EQ(jg.EntDimN, 1);
  const TJwwEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.lin.y1, -10.0);
  EXPECT_EQ(d.lin.x2, 100.0);
  EXPECT_EQ(d.txt.st, u"100");
  EXPECT_EQ(d.txt.x1, 50.0);
  EXPECT_EQ(d.txt.mh, 3.5);

  ASSERT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 2);
  ASSERT_EQ(jg.EntMarkN, 1);
  EXPECT_EQ(jg.EntMark[0].ang, 45.0);
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam, u"部品A");

  ASSERT_EQ(jg.EntSld2N, 1);
  ASSERT_EQ(jg.EntSld3N, 1);
  ASSERT_EQ(jg.EntSld4N, 1);
  EXPECT_EQ(jg.EntSld4[0].y4, 10.0);
  EXPECT_EQ(jg.EntSld4[0].Color, 0);
  ASSERT_EQ(jg.EntSldCN, 1);
  ASSERT_EQ(jg.EntSldEN, 1);
  ASSERT_EQ(jg.EntSldON, 1);
  ASSERT_EQ(jg.EntSldGN, 1);
  EXPECT_EQ(jg.EntSldC[0].Color, 255);
  EXPECT_EQ(jg.EntSldE[0].fl, 2);
  EXPECT_EQ(jg.EntSldO[0].ri, 2.5);
  EXPECT_EQ(jg.EntSldG[0].sa, 90.0);

  // The kind codes in file order. They are not simply ascending: the dimension (7) comes before
  // the point (5) and the marker (6).
  const std::vector<int32_t> kinds = {1, 1, 1, 2, 3, 4, 4, 4,  4,  4,  4,  4,  4,
                                      4, 4, 7, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
  std::vector<int32_t> got;
  for (int32_t k = 0; k < jg.EntN; ++k) got.push_back(jg.EntNo[k].yn);
  EXPECT_EQ(got, kinds);
}

TEST_F(EveryKindFile, WriterStateAfterReading) {
  // Reading moves the same state the writer works from, so these are the settings at the end of
  // the file, unlike the Cur values.
  const TJwwWriterState w = jg.GetWriterState();
  EXPECT_EQ(w.w_LGrp, 2);
  EXPECT_EQ(w.w_Lay, 5);
  EXPECT_EQ(w.w_Col, 10);
  EXPECT_EQ(w.w_SlCol, 255);
  EXPECT_EQ(w.w_Mjs, 0);
  EXPECT_EQ(w.w_MjsC, 6);
  EXPECT_EQ(w.w_Mbs, 1);
  EXPECT_EQ(w.w_PtCol, 2);
  EXPECT_EQ(w.w_Font, u"ＭＳ 明朝");
  // The number of the last group remains after the group is closed, so that the next "pl" can
  // count on from it.
  EXPECT_EQ(w.w_CrvNo, 1);
  EXPECT_FALSE(w.w_CrvFl);
  EXPECT_FALSE(w.w_DimFl);
  EXPECT_EQ(w.w_Attr, 0);
  // A cleared flag means the first value was already captured, so later lines leave CurLGrp and
  // CurMjs alone.
  EXPECT_FALSE(w.w_FlgLGrp);
  EXPECT_FALSE(w.w_FlgMjs);
  EXPECT_TRUE(w.w_FlgFont); // not used while reading
}

// Bytes that do not decode, NULs and a line of megabytes in a real file: each line
// reads by the rules, the lines after them too.
TEST(ReaderFile, DamagedBytesAndHugeLines) {
  // The random part keeps test runs at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("jww_reader_damaged_" + std::to_string(std::random_device{}()) + ".txt");
  std::string bytes = "\xEF\xBB\xBF";
  // The byte FF can never occur in UTF-8 and C3 is a lead byte cut off by the line break. Each
  // becomes one U+FFFD, and the break itself must survive.
  bytes += "ch 0 0 1 0 a\xFF";
  // Appended as a character, because a NUL inside a string literal would end the append there.
  bytes += '\0';
  bytes += "b\xC3\r\nBL 1 2 ";
  bytes.append(3'000'000, 'x');
  bytes += "\r\n";
  bytes.append(2, '\0');
  bytes += "\r\nci 0 0 5\n";
  {
    // Binary mode keeps the CR, LF and NUL bytes exactly as built.
    FILE* f = std::fopen(path.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  TJGdata jg;
  jg.OpenTempFile(MyFunc::Utf8ToUtf16(path.string()));
  // Removed before the checks, since a failing ASSERT returns from the test at once.
  std::filesystem::remove(path);
  EXPECT_TRUE(jg.MojiCode);
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st, u"a\uFFFDb\uFFFD"); // the NUL dropped
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam.size(), 3'000'000u);
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
  // Text, block and circle. The line of two NULs adds nothing.
  EXPECT_EQ(jg.EntN, 3);
}

} // namespace
} // namespace JwwGaibu

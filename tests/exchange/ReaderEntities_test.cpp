// The line parser's entity lines: every kind, the text kinds, dimensions with their
// pending line, the solid reduction, curve groups and the per-entity resets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReaderTest.h"

namespace JwwGaibu {
namespace {

// Flattens the entity list into (kind code, index within that kind's array) pairs in the order
// read. The loop is bounded by EntN, not by the array's size, because the arrays are allocated in
// blocks and run past the last entity.
std::vector<std::pair<int32_t, int32_t>> Order(const TJGdata& jg) {
  std::vector<std::pair<int32_t, int32_t>> v;
  for (int32_t k = 0; k < jg.EntN; ++k) v.emplace_back(jg.EntNo[k].yn, jg.EntNo[k].no);
  return v;
}

TEST_F(ReaderTest, CirclesAndArcs) {
  // The token count decides. Four tokens make the circle, and eight make an arc. Five or seven
  // match nothing. The trailing blank in "ci 0 0 5 " adds an empty fifth token, so that line is
  // dropped too. The ten-token line still makes an arc, its extra values ignored, which is why its
  // ka is 7 and not 9.
  Parse({u"ci 0 0 5", u"ci 0 0 5 0 90 1 0", u"ci 0 0 5 0", u"ci 1 2 3 4 5 6", u"ci 1 2 3 4 5 6 7",
         u"ci 0 0 5 ", u"ci 1 2 3 4 5 6 7 8 9"});
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
  ASSERT_EQ(jg.EntArcN, 3);
  const TJwwEntArc& a = jg.EntArc[0];
  EXPECT_EQ(a.sa, 0.0);
  EXPECT_EQ(a.ea, 90.0);
  EXPECT_EQ(a.he, 1.0);
  EXPECT_EQ(a.ka, 0.0);
  EXPECT_EQ(jg.EntArc[1].cx, 1.0);
  EXPECT_EQ(jg.EntArc[1].ka, 7.0);
  EXPECT_EQ(jg.EntArc[2].ka, 7.0);
  // One circle is stored but the array already holds a whole block of 1000, so EntCircN gives the
  // count, not size().
  EXPECT_EQ(jg.EntCirc.size(), 1000u);
  // Kind 2 is a circle and 3 an arc. The second number restarts at 0 for each kind.
  EXPECT_EQ(Order(jg), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {3, 0}, {3, 1}, {3, 2}}));
}

TEST_F(ReaderTest, TextsTakeTheirKeywordFormAndTheTextAfterTheQuote) {
  const std::u16string_view keys[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                      u"cp", u"ct", u"ck", u"cz", u"c2"};
  // The position of a keyword in keys is the form number expected in no, so the order of that
  // array matters: "ch" is 0 and "c2" is 9.
  for (auto k : keys) P::ParseTempLine(jg, std::u16string(k).append(u" 1 2 3 4 文字"));
  ASSERT_EQ(jg.EntTextN, 10);
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(jg.EntText[i].no, i);
    EXPECT_EQ(jg.EntText[i].st, u"文字");
  }
  // Three of these five lines add a text. The second has an empty sixth token from its trailing
  // blank and gives an empty string. The fourth has just five tokens, and "cx" is not a text form,
  // so both add nothing and the count goes from 10 to 13.
  Parse({u"ch 0 0 1 0 \"two  words \"q\"", u"ch 0 0 1 0 ", u"ch 0 0 1 0 a b", u"ch 0 0 1 0",
         u"cx 0 0 1 0 a"});
  ASSERT_EQ(jg.EntTextN, 13);
  EXPECT_EQ(jg.EntText[10].st, u"two  words \"q\"");
  EXPECT_EQ(jg.EntText[11].st, u"");
  EXPECT_EQ(jg.EntText[12].st, u"a"); // an unquoted text ends at the blank
  const TJwwEntText& x = jg.EntText[10];
  EXPECT_EQ(x.x1, 0.0);
  EXPECT_EQ(x.x2, 1.0);
  EXPECT_EQ(x.fo, u"<ＭＳ ゴシック>");
}

TEST_F(ReaderTest, TextColourAndSizeComeFromTheTextKind) {
  // Kind 3 takes the third value of each header table: width 4, height 5, spacing 0.5, colour 7.
  // Kind 0 has no table entry and brings its own four values on the "cn0" line. Kind 11 is outside
  // the tables too, so it keeps what "cn0" left, hence colour 9 for the last text.
  Parse({u"hcw 1 1 4 1 1 1 1 1 1 1", u"hch 1 1 5 1 1 1 1 1 1 1", u"hcd 0 0 .5 0 0 0 0 0 0 0",
         u"hcc 1 1 7 1 1 1 1 1 1 1", u"lc3", u"lt2", u"cc6", u"cn$Gothic", u"cn3", u"ch 0 0 1 0 a",
         u"cn0 2.5 3.5 0.25 9", u"ch 0 0 1 0 b", u"cn11", u"ch 0 0 1 0 c"});
  ASSERT_EQ(jg.EntTextN, 3);
  const TJwwEntText& k3 = jg.EntText[0];
  EXPECT_EQ(k3.cn, 3);
  EXPECT_EQ(k3.cc, 6);
  EXPECT_EQ(k3.mw, 4.0);
  EXPECT_EQ(k3.mh, 5.0);
  EXPECT_EQ(k3.md, 0.5);
  EXPECT_EQ(k3.att.Col, 7); // not the line colour
  EXPECT_EQ(k3.att.Ltp, 2);
  EXPECT_EQ(k3.fo, u"Gothic");
  const TJwwEntText& k0 = jg.EntText[1];
  EXPECT_EQ(k0.cn, 0);
  EXPECT_EQ(k0.mw, 2.5);
  EXPECT_EQ(k0.mh, 3.5);
  EXPECT_EQ(k0.md, 0.25);
  EXPECT_EQ(k0.att.Col, 9);
  EXPECT_EQ(jg.EntText[2].cn, 11); // beyond the ten kinds: the kind given by value
  EXPECT_EQ(jg.EntText[2].att.Col, 9);
}

TEST_F(ReaderTest, DimensionJoinsThePendingLineAndTheText) {
  // "msg" opens the dimension context. The coordinates that follow are held back instead of
  // stored, so EntLineN stays 0, and the "cs" line then joins them with its text into one entity.
  // The colour changes from 2 to 5 in between to show which part takes its attributes when.
  Parse({u"lc2", u"msg", u"0 0 100 0", u"lc5", u"cs 50 2 1 0 100"});
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntLineN, 0);
  ASSERT_EQ(jg.EntDimN, 1);
  const TJwwEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.lin.x1, 0.0);
  EXPECT_EQ(d.lin.x2, 100.0);
  EXPECT_EQ(d.lin.att.Col, 2); // the attributes in force when the line came
  EXPECT_EQ(d.att.Col, 5);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.x1, 50.0);
  EXPECT_EQ(d.txt.st, u"100");
  EXPECT_EQ(d.txt.att.Col, 2); // kind 1's colour
  // The joining "cs" closes the context, so one "msg" yields at most one dimension.
  EXPECT_FALSE(P::w_DimFl(jg));

  // No line after "msg": the pending line of the earlier dimension. A "cs" outside
  // the context is a plain text; another text keyword inside it too, and ends it.
  Parse({u"msg", u"cs 1 1 1 0 x", u"cs 1 1 1 0 y", u"msg", u"ch 1 1 1 0 z", u"cs 1 1 1 0 w"});
  ASSERT_EQ(jg.EntDimN, 2);
  EXPECT_EQ(jg.EntDim[1].lin.x2, 100.0);
  EXPECT_EQ(jg.EntTextN, 3);
  // Kind 7 is a dimension, 4 a text. Text x joined the second dimension and closed its context,
  // leaving y plain. After the next "msg", z ended the context as a "ch" line, so w is plain as
  // well.
  EXPECT_EQ(Order(jg),
            (std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {7, 1}, {4, 0}, {4, 1}, {4, 2}}));

  // A fresh model's pending line: (0, 0) to (1, 0) in colour 1 and line type 1.
  TJGdata fresh;
  P::ParseTempLine(fresh, u"msg");
  P::ParseTempLine(fresh, u"cs 0 0 1 0 t");
  ASSERT_EQ(fresh.EntDimN, 1);
  EXPECT_EQ(fresh.EntDim[0].lin.x2, 1.0);
  EXPECT_EQ(fresh.EntDim[0].lin.att.Col, 1);
  EXPECT_EQ(fresh.EntDim[0].lin.att.Ltp, 1);
}

TEST_F(ReaderTest, PointsMarkersAndBlocks) {
  // Three tokens make a point, six a marker, and four fall through to a line. Points and markers
  // take the colour from "pn6", not from "lc3". The block name ends at the blank, giving the two
  // characters before "A", and the last "BL" has no name and adds nothing.
  Parse({u"pn6", u"lc3", u"pt 1 2", u"pt 1 2 1 0 3", u"pt 1 2 3", u"BL 10 20 部品 A", u"BL 10 20"});
  ASSERT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].py, 2.0);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 6);
  ASSERT_EQ(jg.EntMarkN, 1);
  EXPECT_EQ(jg.EntMark[0].cod, 3);
  EXPECT_EQ(jg.EntMark[0].bai, 1.0);
  EXPECT_EQ(jg.EntMark[0].att.Col, 6);
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam, u"部品");
  EXPECT_EQ(jg.EntBlk[0].px, 10.0);
  EXPECT_EQ(jg.EntLineN, 1); // "pt" with four tokens: a line from (0, 1)
  EXPECT_EQ(jg.EntLine[0].y1, 1.0);
}

// One "sl" line with the solid it should leave. The corners are compared exactly, so they also
// tell which of two nearly equal corners was kept.
struct SolidCase {
  const char16_t* line;
  int32_t kind;                // 9, 10, 11, or 0 for nothing
  std::vector<double> corners; // the stored corners, in field order
};

TEST_F(ReaderTest, SolidsReduceCoincidingCorners) {
  // Kinds 9, 10 and 11 hold two, three and four corners. A corner that coincides with an earlier
  // one is dropped, adjacent or not: in "0 0 5 0 0 0 5 5" the third repeats the first, leaving a
  // triangle. The last three cases bracket the tolerance: differences of 1e-13 and 1e-12 count as
  // equal, 1e-11 does not. In the final case the earlier corner survives, so 1e-12 stays in the
  // result.
  const SolidCase cases[] = {
      {u"sl 0 0 0", 0, {}},             // four tokens: a line, not a solid
      {u"sl 1 1 1 1", 9, {1, 1, 1, 1}}, // two points: kept even when they coincide
      {u"sl 0 0 5 5 x", 0, {}},         // six tokens

      {u"sl 0 0 0 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 0", 9, {0, 0, 5, 0}},
      {u"sl 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 1", 0, {}}, // eight tokens
      {u"sl 0 0 0 0 0 0 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 0 0 5 5 5 5", 9, {0, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 0 0", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 0 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 0 0 5 0 5 5", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 0 5", 11, {0, 0, 5, 0, 5, 5, 0, 5}},
      {u"sl 0 0 5 0 5 5 0 5 extra", 11, {0, 0, 5, 0, 5, 5, 0, 5}},
      {u"sl 0 0 5 0 5 5 1e-13 0", 10, {0, 0, 5, 0, 5, 5}},
      {u"sl 0 0 5 0 5 5 1e-11 0", 11, {0, 0, 5, 0, 5, 5, 1e-11, 0}},
      {u"sl 0 0 5 1e-12 5 5 5 0", 10, {0, 0, 5, 1e-12, 5, 5}},
  };
  // Each case on its own: a fatal failure ends that case, the others still report.
  const auto check = [](const SolidCase& c) {
    // A new model for each case makes the counts and EntNo[0] describe this line alone.
    TJGdata m;
    // The second value of "lc10" is the solid colour, checked below as 33 whichever array the
    // solid lands in.
    P::ParseTempLine(m, u"lc10 33");
    P::ParseTempLine(m, c.line);
    std::string what(c.line, c.line + std::char_traits<char16_t>::length(c.line));
    // Summing the three counts also catches a solid stored under two kinds. For kind 0 just the
    // absence of a solid is checked, since the four-token case still stores a line.
    EXPECT_EQ(m.EntSld2N + m.EntSld3N + m.EntSld4N, c.kind ? 1 : 0) << what;
    // Stays empty when no solid was stored, which matches the empty corners of the kind 0 cases.
    std::vector<double> got;
    int32_t color = 0;
    if (m.EntSld2N == 1) {
      const auto& s = m.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
      color = s.Color;
    } else if (m.EntSld3N == 1) {
      const auto& s = m.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      color = s.Color;
    } else if (m.EntSld4N == 1) {
      const auto& s = m.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      color = s.Color;
    }
    EXPECT_EQ(got, c.corners) << what;
    if (c.kind) {
      ASSERT_EQ(m.EntN, 1) << what;
      EXPECT_EQ(m.EntNo[0].yn, c.kind) << what;
      EXPECT_EQ(color, 33) << what;
    }
  };
  for (const SolidCase& c : cases) check(c);
}

TEST_F(ReaderTest, CircularSolids) {
  // Each form needs its keyword and eight values. The last two lines have too few and add nothing,
  // so every count below is 1.
  Parse({u"lc10 77", u"sc 1 2 3 4 5 6 7 8", u"se 1 2 3 4 5 6 7 8.5", u"so 1 2 3 4 5 6 7 8.5",
         u"sg 1 2 3 4 5 6 7 9.25", u"sc 1 2 3 4 5 6 7", u"sg 1 2"});
  ASSERT_EQ(jg.EntSldCN, 1);
  ASSERT_EQ(jg.EntSldEN, 1);
  ASSERT_EQ(jg.EntSldON, 1);
  ASSERT_EQ(jg.EntSldGN, 1);
  const TJwwEntSldC& c = jg.EntSldC[0];
  EXPECT_EQ(c.Color, 77);
  EXPECT_EQ(c.cx, 1.0);
  EXPECT_EQ(c.cr, 3.0);
  EXPECT_EQ(c.he, 4.0);
  EXPECT_EQ(c.ka, 5.0);
  EXPECT_EQ(c.sa, 6.0);
  EXPECT_EQ(c.da, 7.0);
  EXPECT_EQ(c.fl, 8);
  EXPECT_EQ(jg.EntSldE[0].fl, 0); // an integer code: "8.5" is malformed
  EXPECT_EQ(jg.EntSldO[0].ri, 8.5);
  EXPECT_EQ(jg.EntSldG[0].ri, 9.25);
  EXPECT_EQ(jg.EntSldG[0].Color, 77);
  EXPECT_EQ(Order(jg),
            (std::vector<std::pair<int32_t, int32_t>>{{12, 0}, {13, 0}, {14, 0}, {15, 0}}));
}

TEST_F(ReaderTest, CurveGroupsNumberTheirLines) {
  // Each "pl" starts the next group number, and lines outside a group get 0. Group 1 takes three
  // lines until "#". Group 2 is closed by the colour line and group 3 by the circle, so the line
  // after each is back at 0.
  Parse({u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 0", u"#", u"5 5 6 6", u"pl", u"0 0 2 2", u"lc3",
         u"0 0 3 3", u"pl", u"0 0 4 4", u"ci 0 0 1", u"0 0 5 5"});
  ASSERT_EQ(jg.EntLineN, 8);
  const int32_t want[] = {1, 1, 1, 0, 2, 0, 3, 0};
  for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(jg.EntLine[k].CrvNo, want[k]) << k;
  EXPECT_EQ(jg.EntLine[5].x2, 3.0);
  EXPECT_EQ(jg.EntLine[7].x2, 5.0);
  EXPECT_EQ(jg.EntLine[1].y2, 1.0);
}

TEST_F(ReaderTest, AttributeBitsAndMarksApplyToTheNextEntityOnly) {
  // Line "zN" sets bit N-1, so z2 and z4 together give 2 + 8 on the first circle. Each entity
  // consumes the bits and the "hhp" number, leaving 0 for the next one, while layer, colour and
  // line type persist.
  Parse({u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"z1", u"hhp4ln", u"0 0 1 0", u"0 0 2 0", u"z2",
         u"z4", u"hhp9", u"ci 0 0 1", u"ci 0 0 2", u"msg", u"z3", u"0 0 9 0", u"cs 0 0 1 0 t"});
  ASSERT_EQ(jg.EntLineN, 2);
  const TJwwEntAttr& a = jg.EntLine[0].att;
  EXPECT_EQ(a.IPNo, 4);
  EXPECT_EQ(a.LGrp, 2);
  EXPECT_EQ(a.Lay, 3);
  EXPECT_EQ(a.Col, 4);
  EXPECT_EQ(a.Ltp, 5);
  EXPECT_EQ(a.Wid, 6);
  EXPECT_EQ(a.Attr, 1);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 0);
  EXPECT_EQ(jg.EntLine[1].att.IPNo, 0);
  ASSERT_EQ(jg.EntCircN, 2);
  EXPECT_EQ(jg.EntCirc[0].att.Attr, 2 + 8);
  EXPECT_EQ(jg.EntCirc[0].att.IPNo, 9);
  EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
  // The pending line took the bit; the dimension does not.
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntDim[0].lin.att.Attr, 4);
  EXPECT_EQ(jg.EntDim[0].att.Attr, 0);
  // The pending line stays in the model after it was joined, which is what a later "msg" without a
  // line of its own reuses.
  EXPECT_EQ(jg.EntSunLine.x2, 9.0);
  EXPECT_EQ(P::w_Attr(jg), 0);
}

TEST_F(ReaderTest, FourTokenLinesOfAnyKeywordAreLines) {
  // Keywords whose own rows need more tokens: with exactly four, a line whose first
  // coordinate reads as 0. Rows that take any count keep their line.
  Parse({u"ch 1 2 3", u"pt 1 2 3", u"sc 1 2 3", u"a b c d", u"BL 1 2", u"hzs 5 6 7", u"lc1 2 3 4"});
  // The four lines come from "ch", "pt", "sc" and "a b c d". "BL 1 2" has three tokens and matches
  // nothing, while "hzs" and "lc1" accept extra values and are consumed by their own rows, as the
  // last two checks show.
  ASSERT_EQ(jg.EntLineN, 4);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(jg.EntLine[k].x1, 0.0);
    EXPECT_EQ(jg.EntLine[k].y1, 1.0);
    EXPECT_EQ(jg.EntLine[k].y2, 3.0);
  }
  // None of "a b c d" is a number, and malformed numbers read as 0.
  EXPECT_EQ(jg.EntLine[3].y2, 0.0);
  EXPECT_EQ(jg.ZumenXsize, 5.0);
  EXPECT_EQ(P::w_Col(jg), 1);
}

TEST_F(ReaderTest, ArraysGrowInThousands) {
  // The 1001st line is the first that does not fit in a block of 1000, so both the line array and
  // the entity list must grow to 2000 with their entries intact.
  for (int k = 0; k < 1001; ++k) P::ParseTempLine(jg, u"0 0 1 1");
  EXPECT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  ASSERT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

} // namespace
} // namespace JwwGaibu

#include "TextCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>

using namespace Draw;

TEST(TextCells, CellsOfEachCharacterClass) {
  std::vector<TTextCell> cells;
  // Half-width, full-width, half-width katakana, a pair, a lone surrogate, a
  // control character (full-width, as the host measures it).
  const std::u16string s = std::u16string(u"A居ｱ\U00020BB7") + u'\xD800' + u"\x01";
  const double len = LayoutText(s, 4, 1, cells);
  ASSERT_EQ(cells.size(), 6u);
  struct Want {
    double u, w;
    size_t begin, units;
  };
  const Want want[] = {{0, 2, 0, 1},  {2.5, 4, 1, 1}, {7.5, 2, 2, 1},
                       {10, 4, 3, 2}, {15, 4, 5, 1},  {20, 4, 6, 1}};
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].u, want[i].u) << i;
    EXPECT_EQ(cells[i].w, want[i].w) << i;
    EXPECT_EQ(cells[i].begin, want[i].begin) << i;
    EXPECT_EQ(cells[i].units, want[i].units) << i;
  }
  EXPECT_EQ(len, 25);
}

TEST(TextCells, RunEndsWhereTheHostMeasuresIt) {
  const std::u16string texts[] = {u"", u"ABC", u"居間・食堂", u"洋室 (A)", u"３，６４０", u"ｶﾞ"};
  const double sizes[][2] = {{2, 0}, {3, 0.5}, {0.7, 0.13}, {2.5, -0.3}};
  std::vector<TTextCell> cells;
  for (const auto& t : texts)
    for (const auto& wd : sizes)
      EXPECT_EQ(LayoutText(t, wd[0], wd[1], cells), MyFunc::TextRunLength(t, wd[0], wd[1]));
}

TEST(TextCells, FrameFollowsTheDirectionAndTheScale) {
  JwwGaibu::TJwwEntText t;
  t.st = u"AB";
  t.mw = 4;
  t.mh = 4;
  t.x1 = 10;
  t.y1 = 20;
  std::vector<TTextCell> cells;
  struct Case {
    double dx, dy, scale;
    double farX, farY; // the corner (length, height)
  };
  const Case cases[] = {
      {1, 0, 1, 14, 24}, // horizontal
      {0, 1, 1, 6, 24},  // upward: the box lies to the left of the start point
      {0, 0, 1, 14, 24}, // no direction: angle 0
      {-1, 0, 2, 2, 12}, // reversed, drawn at scale 2
      {1, 1, 1, 10, 20 + 4 * std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    t.x2 = c.dx;
    t.y2 = c.dy;
    const TTextFrame f = FrameText(t, c.scale, cells);
    EXPECT_NEAR(f.X(f.length, f.height), c.farX, 1e-12) << c.dx << ' ' << c.dy;
    EXPECT_NEAR(f.Y(f.length, f.height), c.farY, 1e-12) << c.dx << ' ' << c.dy;
    EXPECT_EQ(f.length, 4 * c.scale);
    EXPECT_EQ(f.height, 4 * c.scale);
  }
}

/*
 * Checks the geometry and text measuring functions by values alone; the tests share only two
 * constants. Results that must match to the last bit use exact comparison, and those that carry
 * rounding use a tolerance. The text tests lean on each other: the run length is first checked
 * against fixed numbers, then the cells of a run are checked to add up to that length.
 */
#include <JwwGaibu/MyFunc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace MyFunc;

namespace {
constexpr double kPi = std::numbers::pi;
// Slightly less than 2 * kPi. The exact comparisons for downward directions are built from this
// value, and 2 * kPi in its place would make them fail.
constexpr double kTurn = 6.28318530717958;
} // namespace

// The tolerance is absolute and its limit belongs to it: a difference of 1e-10 still counts as the
// same, and NaN is never the same as 0.
TEST(IsSameValue, Tolerance) {
  EXPECT_TRUE(IsSameValue(1, 1 + 5e-11));
  EXPECT_FALSE(IsSameValue(1, 1 + 2e-10));
  EXPECT_TRUE(IsSameValue(0, 1e-10));
  EXPECT_TRUE(IsSameValue(0, -1e-10));
  EXPECT_FALSE(IsSameValue(0, 1.0000001e-10));
  EXPECT_FALSE(IsSameValue(0, NAN));
}

TEST(PointDistance, Pythagoras) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDistance(1, 1, -2, -3), 5);
  EXPECT_EQ(PointDistance(2, 2, 2, 2), 0);
}

TEST(Rotate, AboutCentre) {
  EXPECT_NEAR(RotateX(1, 0, 0, 0, kPi / 2), 0, 1e-15);
  EXPECT_NEAR(RotateY(1, 0, 0, 0, kPi / 2), 1, 1e-15);
  EXPECT_NEAR(RotateX(2, 1, 1, 1, kPi), 0, 1e-15);
  EXPECT_NEAR(RotateY(2, 1, 1, 1, kPi), 1, 1e-15);
  // A vector along a text turned by 30 degrees.
  EXPECT_NEAR(RotateX(2, 1, 0, 0, kPi / 6), 2 * std::cos(kPi / 6) - std::sin(kPi / 6), 1e-15);
  EXPECT_NEAR(RotateY(2, 1, 0, 0, kPi / 6), 2 * std::sin(kPi / 6) + std::cos(kPi / 6), 1e-15);
  EXPECT_EQ(RotateX(5, 7, 1, 1, 0), 5);
  EXPECT_EQ(RotateY(5, 7, 1, 1, 0), 7);
}

TEST(LineAngle, Directions) {
  EXPECT_EQ(LineAngle(1, 0), 0);
  EXPECT_DOUBLE_EQ(LineAngle(0, 1), kPi / 2);
  EXPECT_DOUBLE_EQ(LineAngle(-1, 0), kPi);
  EXPECT_EQ(LineAngle(-1, -0.0), kTurn - kPi); // atan2 gives -pi here, and the turn is added
  EXPECT_EQ(LineAngle(0, -1), kTurn - kPi / 2);
  EXPECT_EQ(LineAngle(1, -1), kTurn - kPi / 4);
  EXPECT_EQ(LineAngle(1, -1e-12), 0); // snapped
  EXPECT_EQ(LineAngle(1, 1e-12), 0);
  // Both components are too small to give a direction, so the answer is 0 and not the 45 degrees
  // their ratio suggests.
  EXPECT_EQ(LineAngle(1e-15, 1e-15), 0);
  EXPECT_EQ(LineAngle(0, 0), 0);
  EXPECT_DOUBLE_EQ(LineAngle(0, 1e-13), kPi / 2); // one component reaching 1e-14 is enough
  // Far enough below the axis not to be snapped: the angle stays just under a full turn.
  EXPECT_LT(LineAngle(1, -1e-9), kTurn);
  EXPECT_GT(LineAngle(1, -1e-9), kTurn - 2e-9);
}

TEST(TextRunLength, Cells) {
  const std::u16string pair = u"\U0001F600";
  const std::u16string loneHigh(1, u'\xD83D');
  const std::u16string loneLow(1, u'\xDE00');
  // A full-width character takes w + d and a half-width one half of both: ABC with w 2 and d 1
  // gives 3 * (1 + 0.5) = 4.5.
  const struct {
    std::u16string text;
    double w, d, length;
  } cases[] = {
      {u"ABC", 2, 1, 4.5},
      {u"文字列", 5, 1, 18},
      {pair, 5, 0, 5},
      {pair, 5, 1, 6},
      {loneHigh + u"A", 2, 0, 3},
      {loneLow + pair, 2, 0, 4},  // a low surrogate first is a character of its own
      {pair + loneHigh, 2, 0, 4}, // a high surrogate at the end as well
      {u"\uFF71\uFF72", 4, 2, 6}, // half-width katakana
      {u"\t", 2, 0, 2},           // control units are full-width
      {u"a\u3042", 3, 1, 6},      // 1.5 + 0.5 + 3 + 1
      {u"", 7, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TextRunLength(c.text, c.w, c.d), c.length) << c.text.size();
}

TEST(TextRunCells, CellsOfEachCharacterClass) {
  std::vector<TTextCell> cells = {TTextCell{}}; // emptied first
  // Half-width, full-width, half-width katakana, a pair, a lone surrogate, a
  // control character (full-width, as the host measures it).
  const std::u16string s = std::u16string(u"A居ｱ\U00020BB7") + u'\xD800' + u"\x01";
  const double len = TextRunCells(s, 4, 1, &cells);
  ASSERT_EQ(cells.size(), 6u);
  struct Want {
    double u, w;
    size_t begin, units;
  };
  // Each start is the previous start plus width and spacing: 0 + 2 + 0.5 = 2.5, then 2.5 + 4 + 1 =
  // 7.5. The pair takes two units, so the next cell begins at unit 5.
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

TEST(TextRunCells, LastCellAndItsSpacingEndWhereTheRunEnds) {
  const std::u16string texts[] = {u"ABC", u"居間・食堂", u"洋室 (A)", u"３，６４０", u"ｶﾞ"};
  const double sizes[][2] = {{2, 0}, {3, 0.5}, {0.7, 0.13}, {2.5, -0.3}};
  std::vector<TTextCell> cells;
  for (const auto& t : texts)
    for (const auto& wd : sizes) {
      const double len = TextRunCells(t, wd[0], wd[1], &cells);
      EXPECT_EQ(len, TextRunLength(t, wd[0], wd[1]));
      ASSERT_FALSE(cells.empty());
      const TTextCell& last = cells.back();
      // A cell narrower than the full width is half-width and is followed by half the spacing.
      const double spacing = last.w == wd[0] ? wd[1] : wd[1] / 2;
      EXPECT_NEAR(last.u + last.w + spacing, len, 1e-12 * len);
      EXPECT_EQ(last.begin + last.units, t.size());
    }
  // The vector still holds the cells of the last run, so this also shows that an empty text clears
  // it.
  EXPECT_EQ(TextRunCells(u"", 2, 1, &cells), 0);
  EXPECT_TRUE(cells.empty());
}

TEST(RoundDigits, Modes) {
  // Mode 0 cuts, mode 2 rounds halves away from zero, and 7 gives the same here. Mode 1 goes away
  // from zero, yet 2.05 at 0 digits stays 2: that rest is under a tenth of the last digit kept,
  // while 1.11 at 1 digit reaches it and gives 1.2. Digits of -1 and 15 act as 0, while 14 still
  // counts.
  const struct {
    double value;
    int32_t digits, mode;
    double result;
  } cases[] = {
      {1.23, 1, 1, 1.3},
      {2.05, 0, 1, 2},
      {1.2, 1, 1, 1.2},
      {-1.23, 1, 1, -1.3},
      {1.25, 1, 2, 1.3},
      {1.29, 1, 0, 1.2},
      {1.5, 0, 2, 2},
      {1.5, 15, 2, 2},
      {1.5, -1, 2, 2},
      {1.49, 0, 2, 1},
      {-1.5, 0, 2, -2},
      {-1.29, 1, 0, -1.2},
      {1.11, 1, 1, 1.2},
      {1.1, 1, 1, 1.1},
      {0, 3, 1, 0},
      {2.345, 2, 7, 2.35},
      {1.2345678901234, 14, 0, 1.2345678901234},
      {123.456, 2, 0, 123.45},
      {1e300, 2, 1, 1e300},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundDigits(c.value, c.digits, c.mode), c.result)
        << c.value << " " << c.digits << " " << c.mode;
}

// The box of a text record: its corners, centre, length and direction.
#include <JwwGaibu/JwwGaibu.h>

#include "TextRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace JwwGaibu;

namespace {

using TestRecords::Text;

// One row of the table: a text record and the box expected for it, with angles in radians.
struct TCase {
  const char* name;
  TJwwEntText text;
  double len, ang;
  // Corners 1 and 2 are the start and end of the base line; 3 and 4 lie one text height to its
  // left, above the end and above the start.
  double corners[8]; // x1 y1 .. x4 y4
  double cx, cy;
};

const double kPi = std::numbers::pi;

// The third and fourth numbers given to Text are a direction, not an end point: from (10, 10)
// along (-1, 0) with length 4, corner 2 is (6, 10).
const TCase kCases[] = {
    {"two half-width letters",
     Text(u"AB", 0, 0, 1, 0, 4, 4, 0),
     4,
     0,
     {0, 0, 4, 0, 4, 4, 0, 4},
     2,
     2},
    {"upwards: the height goes to the left",
     Text(u"AB", 0, 0, 0, 1, 4, 4, 0),
     4,
     kPi / 2,
     {0, 0, 0, 4, -4, 4, -4, 0},
     -2,
     2},
    {"only the direction's angle counts",
     Text(u"AB", 0, 0, 0, 25, 4, 4, 0),
     4,
     kPi / 2,
     {0, 0, 0, 4, -4, 4, -4, 0},
     -2,
     2},
    {"no direction runs along x",
     Text(u"AB", 0, 0, 0, 0, 4, 4, 0),
     4,
     0,
     {0, 0, 4, 0, 4, 4, 0, 4},
     2,
     2},
    {"right to left",
     Text(u"AB", 10, 10, -1, 0, 4, 2, 0),
     4,
     kPi,
     {10, 10, 6, 10, 6, 8, 10, 8},
     8,
     9},
    {"full width with spacing after every character",
     Text(u"文字列", 10, 20, 1, 0, 5, 5, 1),
     18,
     0,
     {10, 20, 28, 20, 28, 25, 10, 25},
     19,
     22.5},
    {"a surrogate pair is one character",
     Text(u"\U00020BB7", 0, 0, 1, 0, 5, 5, 0),
     5,
     0,
     {0, 0, 5, 0, 5, 5, 0, 5},
     2.5,
     2.5},
    {"an empty text is as wide as nothing",
     Text(u"", 1, 1, 0, 1, 4, 6, 0),
     0,
     kPi / 2,
     {1, 1, 1, 1, -5, 1, -5, 1},
     -2,
     1},
    {"sizes are not scaled",
     Text(u"AB", 100, 200, 1, 0, 400, 400, 0),
     400,
     0,
     {100, 200, 500, 200, 500, 600, 100, 600},
     300,
     400},
};

TEST(TextBox, CornersCentreLengthAndDirection) {
  for (const TCase& c : kCases) {
    // Names the row in a failure message, as all rows share the same checks.
    SCOPED_TRACE(c.name);
    const TTextBox b = TextBox(c.text);
    EXPECT_DOUBLE_EQ(b.len, c.len);
    EXPECT_NEAR(b.ang, c.ang, 1e-12);
    // Same order as the expected corners: an even k is an x, an odd k a y, so 5 is y3.
    const double got[8] = {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(got[k], c.corners[k], 1e-12) << "corner value " << k;
    EXPECT_NEAR(b.cx, c.cx, 1e-12);
    EXPECT_NEAR(b.cy, c.cy, 1e-12);
  }
}

TEST(TextBox, TurnedTextKeepsItsShape) {
  // 30 degrees: the sides keep their lengths, the corners meet at right angles, and
  // the centre is the middle of both diagonals.
  const TTextBox b = TextBox(Text(u"ABC", 3, -2, std::sqrt(3.0), 1, 2, 1.5, 0.5));
  EXPECT_NEAR(b.ang, kPi / 6, 1e-12);
  // Half-width letters take half of width plus spacing: 3 * (2 + 0.5) / 2 = 3.75.
  EXPECT_NEAR(std::hypot(b.x2 - b.x1, b.y2 - b.y1), 3.75, 1e-12);
  EXPECT_NEAR(std::hypot(b.x4 - b.x1, b.y4 - b.y1), 1.5, 1e-12);
  // The dot product of the two sides leaving corner 1 is zero only if they are perpendicular.
  EXPECT_NEAR((b.x2 - b.x1) * (b.x4 - b.x1) + (b.y2 - b.y1) * (b.y4 - b.y1), 0, 1e-12);
  // Corner 3 closes the parallelogram, so the remaining two sides need no checks of their own.
  EXPECT_NEAR(b.x3, b.x2 + b.x4 - b.x1, 1e-12);
  EXPECT_NEAR(b.y3, b.y2 + b.y4 - b.y1, 1e-12);
  EXPECT_NEAR(b.cx, (b.x2 + b.x4) / 2, 1e-12);
  EXPECT_NEAR(b.cy, (b.y2 + b.y4) / 2, 1e-12);
}

} // namespace

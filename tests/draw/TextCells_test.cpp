#include "TextCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <JwwGaibu/MyFunc.h>

using namespace Draw;

TEST(TextCells, FrameFollowsTheDirectionAndTheScale) {
  JwwGaibu::TJwwEntText t;
  t.st = u"AB";
  t.mw = 4;
  t.mh = 4;
  t.x1 = 10;
  t.y1 = 20;
  std::vector<MyFunc::TTextCell> cells;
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
    // The cells unscaled: two half cells of the width 4.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].u, 2);
    EXPECT_EQ(cells[1].w, 2);
  }
}

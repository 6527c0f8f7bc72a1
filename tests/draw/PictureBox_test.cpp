#include "PictureBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Draw::TFit;
using Draw::TPictureBox;

TEST(PictureBox, HoldsTheDrawingAndWhatReachesBeyondItInPixels) {
  struct Reach {
    double x, y, left, right, up, down;
  };
  struct Case {
    const char* what;
    double x0, y0, x1, y1; // the drawing
    Reach reach;           // something of a size in pixels
    int32_t sizePx;
    double bandPx, bandWidthPx;
  };
  const Case cases[] = {
      {"a label past the right edge", 0, 0, 100, 50, {100, 25, 4, 300, 10, 8}, 1200, 0, 0},
      {"the same in a small picture", 0, 0, 100, 50, {100, 25, 4, 60, 10, 8}, 200, 0, 0},
      {"a large marker at a corner", -1e6, -1e6, 1e6, 1e6, {-1e6, -1e6, 80, 80, 80, 80}, 900, 0, 0},
      {"a drawing of one point", 5, 5, 5, 5, {5, 5, 6, 200, 9, 8}, 400, 0, 0},
      {"a tall drawing and a wide legend", 0, 0, 1, 1000, {0, 0, 3, 3, 3, 3}, 600, 60, 300},
  };
  for (const Case& c : cases) {
    TPictureBox box;
    box.Take(c.x0, c.y0);
    box.Take(c.x1, c.y1);
    box.Reach(c.reach.x, c.reach.y, c.reach.left, c.reach.right, c.reach.up, c.reach.down);
    const double margin = 10;
    const TFit f = box.Fit(c.sizePx, margin, c.bandPx, c.bandWidthPx);
    EXPECT_EQ(std::max(f.width, f.height), c.sizePx) << c.what;
    // Everything, at the scale the picture has, lies inside it with its margin;
    // half a pixel is the rounding of the picture's size to whole pixels.
    const double k = f.k, slack = 0.5 * k;
    EXPECT_LE(f.x, std::min(c.x0, c.reach.x - c.reach.left * k) - margin * k + slack) << c.what;
    EXPECT_GE(f.x + f.w(), std::max(c.x1, c.reach.x + c.reach.right * k) + margin * k - slack)
        << c.what;
    EXPECT_LE(f.y, std::min(c.y0, c.reach.y - c.reach.up * k) - (margin + c.bandPx) * k + slack)
        << c.what;
    EXPECT_GE(f.y + f.h(), std::max(c.y1, c.reach.y + c.reach.down * k) + margin * k - slack)
        << c.what;
    EXPECT_GE(f.w(), (c.bandWidthPx + 2 * margin) * k - slack) << c.what;
    // And no larger than that: the longer side is taken up.
    const double longer = std::max(f.w(), f.h());
    const double need = std::max(std::max(c.x1, c.reach.x + c.reach.right * k) -
                                     std::min(c.x0, c.reach.x - c.reach.left * k),
                                 std::max(c.y1, c.reach.y + c.reach.down * k) -
                                     std::min(c.y0, c.reach.y - c.reach.up * k) + c.bandPx * k);
    if (c.x1 > c.x0 && c.bandWidthPx == 0) {
      EXPECT_NEAR(longer, need + 2 * margin * k, k) << c.what;
    }
  }
}

TEST(PictureBox, AnEmptyOrWildDrawingStillGivesAPicture) {
  const TPictureBox empty;
  const TFit f = empty.Fit(1200, 24, 0, 0);
  EXPECT_GT(f.k, 0);
  EXPECT_GE(f.width, 1);
  EXPECT_GE(f.height, 1);
  // Reaches beyond the picture itself (a label wider than it) find no scale: the
  // picture keeps its size, whatever does not fit is cut.
  TPictureBox wide;
  wide.Reach(0, 0, 0, 5000, 0, 0);
  const TFit g = wide.Fit(100, 4, 0, 0);
  EXPECT_TRUE(std::isfinite(g.k) && g.k > 0);
  EXPECT_TRUE(std::isfinite(g.x) && std::isfinite(g.y));
  EXPECT_LE(g.width, 100);
  EXPECT_LE(g.height, 100);
  EXPECT_GE(g.height, 1);
}

TEST(PictureBox, ADrawingOfOnePointIsGivenAnExtentBothWays) {
  // A lone block: its square and name, in pixels, sit in a drawing of a unit (or a
  // thousandth of its distance from the origin), not in one of no size at all.
  struct Case {
    double x, y, extent;
  };
  const Case cases[] = {{5, 5, 1}, {0, 0, 1}, {-4e6, 3e6, 4e3}};
  for (const Case& c : cases) {
    TPictureBox box;
    box.Reach(c.x, c.y, 4.5, 80, 8, 8);
    const TFit f = box.Fit(400, 8, 0, 0);
    EXPECT_GE(f.w(), c.extent) << c.x;
    EXPECT_GE(f.h(), c.extent) << c.x;
    EXPECT_LE(f.x, c.x - c.extent / 2) << c.x;
    EXPECT_LE(f.y, c.y - c.extent / 2) << c.x;
  }
  // A flat drawing is only given 2 % of its length across.
  TPictureBox flat;
  flat.Take(0, 0);
  flat.Take(100, 0);
  const TFit g = flat.Fit(1000, 10, 0, 0);
  EXPECT_NEAR(g.h(), 2 + 20 * g.k, g.k);
}

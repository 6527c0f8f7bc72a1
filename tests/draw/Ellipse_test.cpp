/*
 * Checks ellipse geometry against tables of known results: points, sweeps between two angles, and
 * boxes round arcs. Ellipses are written as centre, radius, flattening and tilt, with angles in
 * degrees.
 */
#include "Ellipse.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Draw;

TEST(Ellipse, PointsOfTiltedAndFlattenedEllipses) {
  struct Case {
    TEllipse e;
    double t, x, y;
  };
  // The angle counts from the tilted axis: radius 4 flattened by 0.5 gives (0, 2) at 90, which a
  // tilt of 90 turns to (-2, 0).
  const Case cases[] = {
      {{0, 0, 5, 1, 0}, 0, 5, 0},      {{0, 0, 5, 1, 0}, 90, 0, 5},
      {{1, 2, 5, 0.5, 0}, 90, 1, 4.5}, {{0, 0, 4, 0.5, 90}, 0, 0, 4},
      {{0, 0, 4, 0.5, 90}, 90, -2, 0}, {{0, 0, 4, -0.5, 0}, 90, 0, -2},
  };
  for (const Case& c : cases) {
    const TPt p = EllipsePoint(c.e, c.t);
    EXPECT_NEAR(p.x, c.x, 1e-12);
    EXPECT_NEAR(p.y, c.y, 1e-12);
  }
}

TEST(Ellipse, SweepCounterClockwiseUpToAWholeTurn) {
  // Equal angles mean a whole turn, not an empty arc.
  const double cases[][3] = {
      {0, 90, 90},    {90, 0, 270},  {0, 360, 360}, {30, 30, 360},
      {-90, 90, 180}, {350, 10, 20}, {0, 720, 360}, {0, 360.0000000001, 360}};
  for (const auto& c : cases) EXPECT_NEAR(ArcSweep(c[0], c[1]), c[2], 1e-9) << c[0] << ' ' << c[1];
}

TEST(Ellipse, ExtentOfArcs) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    TEllipse e;
    double start, sweep;
    double x0, y0, x1, y1;
  };
  // From 45 to 135 the top at 90 lies between the ends, so y1 is 1, not 0.707.
  const Case cases[] = {
      {{0, 0, 1, 1, 0}, 0, 90, 0, 0, 1, 1}, // a quarter: its end points
      {{0, 0, 1, 1, 0}, 45, 90, -0.70710678118654757, 0.70710678118654757, 0.70710678118654757, 1},
      {{0, 0, 2, 0.5, 0}, 0, 360, -2, -1, 2, 1},  // the whole ellipse
      {{0, 0, 2, 0.5, 90}, 0, 360, -1, -2, 1, 2}, // tilted upright
      {{0, 0, 1, 1, 0}, 90, -90, 0, 0, 1, 1},     // clockwise
  };
  for (const Case& c : cases) {
    // Starting from zeros would hide lower sides never set in the quarter arc.
    double x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    ArcExtent(c.e, c.start, c.sweep, x0, y0, x1, y1);
    EXPECT_NEAR(x0, c.x0, 1e-12);
    EXPECT_NEAR(y0, c.y0, 1e-12);
    EXPECT_NEAR(x1, c.x1, 1e-12);
    EXPECT_NEAR(y1, c.y1, 1e-12);
  }
}

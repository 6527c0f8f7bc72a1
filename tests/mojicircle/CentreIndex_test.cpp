// The index of served centres answers exactly what a scan of the whole list
// answers: some earlier centre within 1e-10 in x and in y.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "CentreIndex.h"

namespace {

struct TPoint {
  double x, y;
};

bool Scan(const std::vector<TPoint>& served, double x, double y) {
  for (const TPoint& p : served)
    if (std::fabs(p.x - x) <= 1e-10 && std::fabs(p.y - y) <= 1e-10) return true;
  return false;
}

// Runs the centres through the scan and through the index (Find then Add, and
// FindOrAdd on a second one) and compares every answer.
void ExpectSameAsScan(const std::vector<TPoint>& centres) {
  TCentreIndex index, combined;
  std::vector<TPoint> served;
  for (size_t i = 0; i < centres.size(); ++i) {
    const TPoint& c = centres[i];
    const bool expected = Scan(served, c.x, c.y);
    ASSERT_EQ(index.Find(c.x, c.y), expected)
        << "centre " << i << " (" << c.x << ", " << c.y << ")";
    ASSERT_EQ(combined.FindOrAdd(c.x, c.y), expected) << "centre " << i;
    if (!expected) {
      served.push_back(c);
      index.Add(c.x, c.y);
    }
  }
  EXPECT_EQ(index.Count(), static_cast<int32_t>(served.size()));
  EXPECT_EQ(combined.Count(), static_cast<int32_t>(served.size()));
}

TEST(CentreIndex, AgreesWithTheScanOnCentresAroundTheTolerance) {
  std::mt19937_64 rng(20261216);
  // Bases near cell borders and far from the origin, offsets around 1e-10.
  const double bases[] = {0.0, 1e-9,       -1e-9,       9.313225746154785e-10, 1.5, -2.25,
                          1e3, 123456.789, -98765.4321, 4294967295.5,          5e9, 1e15};
  std::uniform_int_distribution<size_t> pickBase(0, std::size(bases) - 1);
  std::uniform_real_distribution<double> offset(-3e-10, 3e-10);
  std::uniform_int_distribution<int> step(-4, 4);
  for (int round = 0; round < 20; ++round) {
    std::vector<TPoint> centres;
    for (int i = 0; i < 2000; ++i) {
      const double bx = bases[pickBase(rng)], by = bases[pickBase(rng)];
      // Either a continuous offset or a multiple of 0.5e-10, which hits the
      // tolerance's edge exactly in value where the arithmetic allows.
      if (rng() % 2)
        centres.push_back({bx + offset(rng), by + offset(rng)});
      else
        centres.push_back({bx + step(rng) * 0.5e-10, by + step(rng) * 0.5e-10});
    }
    ExpectSameAsScan(centres);
  }
}

TEST(CentreIndex, HugeAndNonFiniteCoordinates) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double big = 4294967296.0; // from here on only equal values match
  ExpectSameAsScan({{nan, 0},
                    {nan, 0},
                    {inf, 0},
                    {inf, 0},
                    {-inf, inf},
                    {0, nan},
                    {big, 1},
                    {big, 1 + 5e-11},
                    {std::nextafter(big, 0.0), 1},
                    {std::nextafter(big, 1e300), 1},
                    {-big, -big},
                    {-big, -big},
                    {1e300, -1e300},
                    {1e300, -1e300},
                    {std::numeric_limits<double>::max(), 0},
                    {std::numeric_limits<double>::max(), 1e-11},
                    {-0.0, 0.0},
                    {0.0, -0.0},
                    {std::numeric_limits<double>::denorm_min(), 0}});
  TCentreIndex index;
  index.Add(nan, nan);
  index.Add(inf, 1);
  EXPECT_FALSE(index.Find(nan, nan));
  EXPECT_FALSE(index.Find(inf, 1));
  EXPECT_EQ(index.Count(), 2);
}

TEST(CentreIndex, FindsAnyMatchNotOnlyTheNearest) {
  // The second centre is nearer to the third, but the first one matches too.
  TCentreIndex index;
  index.Add(0, 0);
  index.Add(1.5e-10, 0);
  EXPECT_TRUE(index.Find(0.9e-10, 0));
  EXPECT_TRUE(index.Find(2.4e-10, 0));
  EXPECT_FALSE(index.Find(2.6e-10, 0));
  EXPECT_FALSE(index.Find(-1.1e-10, 0));
  index.Clear();
  EXPECT_FALSE(index.Find(0, 0));
  EXPECT_EQ(index.Count(), 0);
  // Reserved room changes no answer.
  index.Reserve(1000);
  EXPECT_FALSE(index.FindOrAdd(0, 0));
  EXPECT_TRUE(index.Find(1e-10, -1e-10));
}

TEST(CentreIndex, ManyCentresInOneCellAndAcrossGrowth) {
  std::vector<TPoint> centres;
  for (int i = 0; i < 5000; ++i) centres.push_back({i * 3e-10, (i % 7) * 2e-10});
  for (int i = 0; i < 5000; ++i) centres.push_back({i * 3e-10 + 1e-11, (i % 7) * 2e-10});
  ExpectSameAsScan(centres);
}

} // namespace

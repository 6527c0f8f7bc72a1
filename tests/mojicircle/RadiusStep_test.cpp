// The enclosing radius rounded up to a step, with Double arithmetic alone, held
// to the results of the wider floating type where the compiler has one.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "RadiusStep.h"

namespace {

TEST(RoundUpToStep, DropsLessThanATenthOfAStep) {
  const struct {
    double r;
    int32_t tm1;
    double want;
  } cases[] = {
      {2.82, 1, 2.9},
      {2.05, 0, 2},
      {2.1, 0, 3},
      {5, 0, 5},
      {2.9, 1, 2.9},
      {0.123456, 3, 0.124},
      {std::sqrt(8.0), 4, 2.8285},
      {1.23, 5, 1.23},
      {1.23, -1, 1.23}, // not a list index: unchanged
      {0, 0, 0},
      {0, 4, 0},
      {0.1, 0, 1},
      {0.09, 0, 0},
      // The Double nearest 0.21 lies below it: 2.0999.. + 0.9 stays below 3 unless
      // something rounds before the truncation. The same at the step 0.001.
      {0.21, 1, 0.2},
      {0.0021, 3, 0.002},
      // Just on a step, a tenth above it, and the Double nearest 7.1, which lies
      // below it.
      {0.3, 1, 0.3},
      {7, 0, 7},
      {7.1, 0, 7},
      {7.2, 0, 8},
      {1e-4, 4, 1e-4},
      {123456.78, 2, 123456.78},
      // Negative values truncate towards zero.
      {-2.3, 0, -1},
      {-0.5, 0, 0},
      {-1.5, 0, -0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + " step " + std::to_string(c.tm1));
    const double got = RoundUpToStep(c.r, c.tm1);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(std::signbit(got), std::signbit(c.want));
  }
  EXPECT_TRUE(std::isnan(RoundUpToStep(NAN, 2)));
  EXPECT_EQ(RoundUpToStep(INFINITY, 2), INFINITY);
}

// The rounding as it was computed before: in the wider floating type, where the
// compiler has one (80 bits with GCC and MinGW on x86).
double WideRoundUpToStep(double r, int32_t tm1) {
  static constexpr long double kSteps[] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
  if (tm1 < 0 || tm1 > 4) return r;
  const long double p = kSteps[tm1];
  const long double m = std::trunc(static_cast<long double>(r) * p + 0.9L);
  return static_cast<double>(m / p);
}

// A large table of radii for every step, the same on every compiler: radii of
// every size from random bits, and radii within a few units of the last place
// of each boundary k - 0.9 steps (where rounding before the truncation would
// move the result one step).
std::vector<double> Radii() {
  std::vector<double> radii;
  std::mt19937_64 rng(2024);
  for (int k = 0; k < 200000; ++k) {
    const double mantissa = 1 + static_cast<double>(rng() >> 11) * 0x1p-53;
    const int exponent = static_cast<int>(rng() % 50) - 30; // 1e-9 .. 1e6
    radii.push_back(std::ldexp(mantissa, exponent));
  }
  for (const double p : {1.0, 10.0, 100.0, 1000.0, 10000.0}) {
    for (int n = 1; n < 3000; ++n) {
      const double onBoundary = (n - 0.9) / p;
      double below = onBoundary, above = onBoundary;
      radii.push_back(onBoundary);
      for (int u = 0; u < 4; ++u) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e300);
        radii.push_back(below);
        radii.push_back(above);
      }
      radii.push_back(n / p); // on a step
    }
  }
  return radii;
}

TEST(RoundUpToStep, SameAsTheWiderTypeGave) {
  if (LDBL_MANT_DIG <= DBL_MANT_DIG) {
    GTEST_SKIP() << "long double is no wider than double here: nothing to compare with";
  }
  const std::vector<double> radii = Radii();
  int differences = 0;
  for (const double r : radii) {
    for (int32_t tm1 = 0; tm1 <= 4; ++tm1) {
      const double want = WideRoundUpToStep(r, tm1);
      const double got = RoundUpToStep(r, tm1);
      if (std::memcmp(&want, &got, sizeof want) != 0 && ++differences <= 10) {
        ADD_FAILURE() << std::hexfloat << r << " step " << tm1 << ": " << got << " instead of "
                      << want;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

} // namespace

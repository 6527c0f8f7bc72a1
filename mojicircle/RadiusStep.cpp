// Rounding the enclosing radius up to a step with Double arithmetic alone: the
// product r * 10^k is split into two Doubles that hold it exactly, and the
// truncation of product + 0.9 is decided by exact sums of Doubles.
#include "RadiusStep.h"

#include <cmath>

namespace {

// s + e == a + b exactly (round-to-nearest Doubles, no overflow).
void TwoSum(double a, double b, double& s, double& e) {
  s = a + b;
  const double bb = s - a;
  e = (a - (s - bb)) + (b - bb);
}

// hi + lo == a * b exactly, for a factor b of at most 26 significant bits: a is
// split into two halves of 26 bits each, whose products with b are exact.
void ExactProduct(double a, double b, double& hi, double& lo) {
  constexpr double kSplitter = 134217729.0; // 2^27 + 1
  const double t = kSplitter * a;
  const double ah = t - (t - a);
  const double al = a - ah;
  hi = a * b;
  lo = (ah * b - hi) + al * b;
}

// The sign (-1, 0, 1) of the exact sum of n Doubles: the terms are gathered into
// a list of parts that never overlap, whose largest non-zero part has the sum's
// sign.
int SignOfSum(const double* terms, int n) {
  double parts[8];
  int m = 0;
  for (int i = 0; i < n; ++i) {
    double q = terms[i];
    for (int j = 0; j < m; ++j) {
      double s, e;
      TwoSum(q, parts[j], s, e);
      parts[j] = e;
      q = s;
    }
    parts[m++] = q;
  }
  for (int j = m - 1; j >= 0; --j)
    if (parts[j] != 0) return parts[j] > 0 ? 1 : -1;
  return 0;
}

// Whether d + lo >= tenths / 10, exactly: 10 d + 10 lo - tenths >= 0.
bool AtLeastTenths(double d, double lo, int tenths) {
  double terms[5];
  ExactProduct(d, 10, terms[0], terms[1]);
  ExactProduct(lo, 10, terms[2], terms[3]);
  terms[4] = -tenths;
  return SignOfSum(terms, 5) >= 0;
}

} // namespace

double RoundUpToStep(double r, int32_t tm1) {
  static constexpr double kSteps[] = {1, 10, 100, 1000, 10000};
  if (tm1 < 0 || tm1 > 4) return r;
  const double p = kSteps[tm1];
  double hi, lo;
  ExactProduct(r, p, hi, lo);
  // A product of 2^52 or more (hundreds of kilometres at the finest step) has
  // no fraction left that a Double could hold: it is divided back as it is.
  if (!(std::fabs(hi) < 4503599627370496.0)) return hi / p;
  // y = hi + lo + 9/10, never a whole number. With F = floor(hi) and
  // g = (hi - F) + lo, which lies in (-0.5, 1.5): floor(y) = F + [g >= 0.1] +
  // [g >= 1.1]; the truncation is floor(y) for y > 0 and floor(y) + 1 below.
  const double f = std::floor(hi);
  const double d = hi - f; // exact
  double m = f + (AtLeastTenths(d, lo, 1) ? 1 : 0) + (AtLeastTenths(d, lo, 11) ? 1 : 0);
  if (m < 0) m = m + 1 == 0 ? -0.0 : m + 1; // a negative y truncates towards zero
  return m / p;
}

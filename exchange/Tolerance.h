// Internal to the exchange library: the rules by which the adders and the entity
// commands refuse degenerate geometry and replace values. Both must judge alike, so
// that an entity added by program is one its command would also write.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

inline constexpr double kEps = 1e-10;

// Two points coincide when both differences are strictly below the tolerance.
inline bool Coincide(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) < kEps && std::fabs(y1 - y2) < kEps;
}

// A value counts as zero up to and including the tolerance.
inline bool IsZero(double v) { return std::fabs(v) <= kEps; }

// A radius is too small up to and including the tolerance; a negative one is too.
inline bool TooSmall(double r) { return r <= kEps; }

// A text is blank when nothing is left after removing blanks and control units.
inline bool IsBlank(std::u16string_view s) { return MyFunc::StripBlanks(s).empty(); }

// The second radius of a ring solid lies strictly inside the first.
inline bool BadInnerRadius(double r, double ri) { return ri <= kEps || !(ri < r - kEps); }

// A marker's code outside -7..11 is -3, its factor of 0 is 1.
inline int32_t MarkerCode(int32_t cod) { return cod < -7 || cod > 11 ? -3 : cod; }
inline double MarkerFactor(double bai) { return IsZero(bai) ? 1.0 : bai; }

// The text of a dimension whose own is blank: the line's length, taken to the nearest
// multiple of 1e-10 (halves up) in the wider type so the step itself adds no error of
// its own.
inline std::u16string DimLengthText(double lx1, double ly1, double lx2, double ly2) {
  const long double len = MyFunc::PointDistance(lx1, ly1, lx2, ly2);
  const long double q = std::trunc(len / 1e-10L + 0.5L) * 1e-10L;
  return MyFunc::FloatToText(static_cast<double>(q));
}

// A four-point solid whose corners coincide: two neighbouring corners that coincide
// leave three(the three corners kept, in order), two opposite ones (1 and 3, 2 and 4)
// nothing; four() when all four stay.
template <class Three, class Four>
void ReduceSolid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, Three&& three, Four&& four) {
  if (Coincide(x1, y1, x2, y2)) return three(x1, y1, x3, y3, x4, y4);
  if (Coincide(x1, y1, x3, y3)) return;
  if (Coincide(x1, y1, x4, y4)) return three(x1, y1, x2, y2, x3, y3);
  if (Coincide(x2, y2, x3, y3)) return three(x1, y1, x2, y2, x4, y4);
  if (Coincide(x2, y2, x4, y4)) return;
  if (Coincide(x3, y3, x4, y4)) return three(x1, y1, x2, y2, x3, y3);
  four();
}

// The line parser's own rule, not the one above: two corners of a solid read
// from the file are the same point when both coordinates differ by at most 1e-12.
inline bool SameCorner(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= 1e-12 && std::fabs(y1 - y2) <= 1e-12;
}

} // namespace JwwGaibu

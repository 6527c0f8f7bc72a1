// Internal to the exchange library: the tolerance rules by which the adders and
// the entity commands refuse degenerate geometry. Both must judge alike, so that
// an entity added by program is one its command would also write.
#pragma once

#include <cmath>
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

// The line parser's own rule, not the one above: two corners of a solid read
// from the file are the same point when both coordinates differ by at most 1e-12.
inline bool SameCorner(double x1, double y1, double x2, double y2) {
  return std::fabs(x1 - x2) <= 1e-12 && std::fabs(y1 - y2) <= 1e-12;
}

} // namespace JwwGaibu

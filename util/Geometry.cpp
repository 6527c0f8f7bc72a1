// Plane geometry and the measuring of a run of text. Angles are radians,
// counter-clockwise from the positive x axis.
#include <JwwGaibu/MyFunc.h>

#include <cmath>
#include <cstddef>

namespace MyFunc {

bool IsSameValue(double a, double b) { return std::fabs(a - b) <= 1e-10; }

double PointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

double RotateX(double x, double y, double cx, double cy, double a) {
  return cx + (x - cx) * std::cos(a) - (y - cy) * std::sin(a);
}

double RotateY(double x, double y, double cx, double cy, double a) {
  return cy + (x - cx) * std::sin(a) + (y - cy) * std::cos(a);
}

double LineAngle(double dx, double dy) {
  if (std::fabs(dx) < 1e-14 && std::fabs(dy) < 1e-14) return 0;
  double a = std::atan2(dy, dx);
  // Every direction within 1e-10 of zero, on either side, is exactly 0.
  if (IsSameValue(a, 0)) return 0;
  // The full turn as the host's files write it: 2 pi to 15 digits.
  if (a < 0) a += 6.28318530717958;
  return a;
}

double TextRunLength(std::u16string_view s, double w, double d) {
  return TextRunCells(s, w, d, nullptr);
}

double TextRunCells(std::u16string_view s, double w, double d, std::vector<TTextCell>* cells) {
  if (cells) cells->clear();
  long double sum = 0;
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n; ++i) {
    TTextCell cell;
    cell.u = static_cast<double>(sum);
    cell.begin = i;
    const std::u16string_view unit = s.substr(i, 1);
    if (IsHankaku(unit)) {
      cell.w = w / 2;
      sum += static_cast<long double>(w) / 2;
      sum += static_cast<long double>(d) / 2;
    } else {
      // A high surrogate with its low surrogate is one full-width character.
      if (SurrogateKind(unit) == 1 && i + 1 < n && SurrogateKind(s.substr(i + 1, 1)) == 2) {
        cell.units = 2;
        ++i;
      }
      cell.w = w;
      sum += w;
      sum += d;
    }
    if (cells) cells->push_back(cell);
  }
  return static_cast<double>(sum);
}

double RoundDigits(double v, int32_t digits, int32_t mode) {
  long double p = 1;
  if (digits >= 1 && digits <= 14)
    for (int32_t k = 0; k < digits; ++k) p *= 10;
  long double m = std::fabs(static_cast<long double>(v)) * p;
  if (mode == 1) {
    m += 0.9L;
  } else if (mode != 0) {
    m += 0.5L;
  }
  const long double r = std::trunc(m) / p;
  return static_cast<double>(v < 0 ? -r : r);
}

} // namespace MyFunc

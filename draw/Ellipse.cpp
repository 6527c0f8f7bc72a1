#include "Ellipse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Draw {

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// t on the arc from start over sweep (degrees, either direction)?
bool OnArc(double t, double start, double sweep) {
  if (std::fabs(sweep) >= 360) return true;
  double d = std::fmod((sweep >= 0 ? t - start : start - t), 360.0);
  if (d < 0) d += 360;
  return d <= std::fabs(sweep);
}

} // namespace

TPt EllipsePoint(const TEllipse& e, double tDeg) {
  const double t = tDeg * kDeg, k = e.tiltDeg * kDeg;
  const double lx = e.r * std::cos(t), ly = e.r * e.ratio * std::sin(t);
  return {e.cx + lx * std::cos(k) - ly * std::sin(k), e.cy + lx * std::sin(k) + ly * std::cos(k)};
}

double ArcSweep(double startDeg, double endDeg) {
  double d = std::fmod(endDeg - startDeg, 360.0);
  if (d <= 0) d += 360;
  // A sweep within rounding of no turn or a whole one is the whole ellipse.
  if (d < 1e-9 || d > 360 - 1e-9) d = 360;
  return d;
}

void ArcExtent(const TEllipse& e, double startDeg, double sweepDeg, double& x0, double& y0,
               double& x1, double& y1) {
  auto add = [&](double tDeg) {
    const TPt p = EllipsePoint(e, tDeg);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  };
  add(startDeg);
  add(startDeg + sweepDeg);
  // Where x and where y of the tilted ellipse turn.
  const double k = e.tiltDeg * kDeg;
  const double tx = std::atan2(-e.ratio * std::sin(k), std::cos(k)) / kDeg;
  const double ty = std::atan2(e.ratio * std::cos(k), std::sin(k)) / kDeg;
  for (const double t : {tx, tx + 180, ty, ty + 180})
    if (OnArc(t, startDeg, sweepDeg)) add(t);
}

} // namespace Draw

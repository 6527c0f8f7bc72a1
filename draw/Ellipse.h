// Points and extents of circles, ellipses and their arcs as the host stores them:
// centre, radius, flatness ratio (the second axis is radius times ratio), tilt of
// the first axis, and angles in degrees counter-clockwise, y upward. An angle t
// names the point (r cos t, r * ratio * sin t) of the untilted ellipse, turned by
// the tilt about the centre.
#pragma once

namespace Draw {

struct TEllipse {
  double cx = 0, cy = 0, r = 0, ratio = 1, tiltDeg = 0;
};

struct TPt {
  double x = 0, y = 0;
};

TPt EllipsePoint(const TEllipse& e, double tDeg);

// The sweep from start to end, counter-clockwise, in (0, 360]; equal angles (or a
// whole number of turns apart) give 360, the whole ellipse.
double ArcSweep(double startDeg, double endDeg);

// Extends the box [x0, x1] x [y0, y1] by the arc from startDeg over sweepDeg (which
// may be negative: clockwise) of e.
void ArcExtent(const TEllipse& e, double startDeg, double sweepDeg, double& x0, double& y0,
               double& x1, double& y1);

} // namespace Draw

// Placeholder: filled in by its own change.
#include "MyFunc.h"

namespace MyFunc {

double RoundDigits(double /*v*/, int32_t /*digits*/, int32_t /*mode*/) { return {}; }
double RotateX(double /*x*/, double /*y*/, double /*cx*/, double /*cy*/, double /*a*/) { return {}; }
double RotateY(double /*x*/, double /*y*/, double /*cx*/, double /*cy*/, double /*a*/) { return {}; }
double LineAngle(double /*dx*/, double /*dy*/) { return {}; }
double PointDistance(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) { return {}; }
double TextRunLength(std::u16string_view /*s*/, double /*w*/, double /*d*/) { return {}; }
bool IsSameValue(double /*a*/, double /*b*/) { return {}; }

} // namespace MyFunc

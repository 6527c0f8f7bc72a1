/*
 * Turns a marker code into fixed SVG path data: string macros are joined at compile time into
 * table rows, and the lookup brings the code into range before it indexes them.
 */
#include "Markers.h"

#include <iterator>

namespace Draw {

namespace {

// Circles of radius 1, 0.5, 0.45 and 0.35 as two half arcs.
#define JWC_RING1 "M-1,0A1,1 0 1,0 1,0A1,1 0 1,0 -1,0"
// Two arcs are needed because SVG leaves out an arc that ends where it starts.
#define JWC_RING05 "M-.5,0A.5,.5 0 1,0 .5,0A.5,.5 0 1,0 -.5,0"
#define JWC_DISC045 "M-.45,0A.45,.45 0 1,0 .45,0A.45,.45 0 1,0 -.45,0Z"
#define JWC_DISC035 "M-.35,0A.35,.35 0 1,0 .35,0A.35,.35 0 1,0 -.35,0Z"
#define JWC_PLUS "M-1,0H1M0,-1V1"
#define JWC_CROSS "M-.7,-.7L.7,.7M-.7,.7L.7,-.7"
#define JWC_SQUARE "M-.8,-.8H.8V.8H-.8Z"
#define JWC_SQUARE_X "M-.8,-.8L.8,.8M-.8,.8L.8,-.8"
#define JWC_DIAMOND "M0,-1L1,0L0,1L-1,0Z"
// The corners lie about 1 from the origin, so a turn keeps the triangle centred.
#define JWC_UP "M0,-1L.87,.5H-.87Z"
#define JWC_DOWN "M0,1L.87,-.5H-.87Z"
#define JWC_STAR                                                                                   \
  "M0,-1L.235,-.324L.951,-.309L.38,.124L.588,.809L0,.4L-.588,.809L-.38,.124L-.951,-.309L-.235,-"   \
  ".324Z"

// Indexed by code + 7.
constexpr TMarkerShape kShapes[] = {
    {-7, "filled star", JWC_STAR, JWC_STAR},
    {-6, "bullseye", JWC_RING1, JWC_DISC045},
    {-5, "filled triangle down", JWC_DOWN, JWC_DOWN},
    {-4, "filled triangle up", JWC_UP, JWC_UP},
    {-3, "filled diamond", JWC_DIAMOND, JWC_DIAMOND},
    {-2, "filled square", JWC_SQUARE, JWC_SQUARE},
    {-1, "filled circle", JWC_RING1, JWC_RING1 "Z"},
    {0, "dot", "", JWC_DISC035},
    {1, "plus", JWC_PLUS, ""},
    {2, "cross", JWC_CROSS, ""},
    {3, "asterisk", JWC_PLUS JWC_CROSS, ""},
    {4, "circle", JWC_RING1, ""},
    {5, "square", JWC_SQUARE, ""},
    {6, "diamond", JWC_DIAMOND, ""},
    {7, "triangle up", JWC_UP, ""},
    {8, "circle with plus", JWC_RING1 JWC_PLUS, ""},
    {9, "square with cross", JWC_SQUARE JWC_SQUARE_X, ""},
    {10, "double circle", JWC_RING1 JWC_RING05, ""},
    {11, "star", JWC_STAR, ""},
};
// Checks only the number of rows, 11 + 7 + 1 = 19; their order must be kept by hand.
static_assert(std::size(kShapes) == kMarkerCodeMax - kMarkerCodeMin + 1);

} // namespace

const TMarkerShape& MarkerShape(int32_t code) {
  // Code 12 becomes -3, which gives index 4, the filled diamond.
  if (code < kMarkerCodeMin || code > kMarkerCodeMax) code = -3;
  // The table is static, so the reference stays valid.
  return kShapes[code - kMarkerCodeMin];
}

} // namespace Draw

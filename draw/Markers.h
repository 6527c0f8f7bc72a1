// The symbols markers are drawn with: one shape for each marker code the host
// knows (-7 to 11), set in a square from -1 to 1 (y down), so that a marker's
// factor and angle are seen in its size and turn. Positive codes are outlines,
// negative ones filled, 0 a small dot.
#pragma once

#include <cstdint>
#include <string_view>

namespace Draw {

struct TMarkerShape {
  int32_t code = 0;
  std::string_view name;    // what a draftsman sees: "cross", "filled square", ...
  std::string_view outline; // path data stroked, may be empty
  std::string_view filled;  // path data filled, may be empty
};

inline constexpr int32_t kMarkerCodeMin = -7, kMarkerCodeMax = 11;

// The shape of a code; a code outside -7..11 draws as -3, the code the writer
// puts in its place.
const TMarkerShape& MarkerShape(int32_t code);

} // namespace Draw

/*
 * Looks up marker shapes by code and checks three things: codes -7 to 11 give distinct, named
 * shapes, their path coordinates stay within the unit square, and codes outside that range fall
 * back to -3. The tests share no state and go through MarkerShape alone.
 */
#include "Markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

using Draw::MarkerShape;

TEST(Markers, EveryCodeHasAShapeOfItsOwn) {
  struct Case {
    int32_t code;
    const char* name;
  };
  const Case cases[] = {
      {-7, "filled star"},
      {-6, "bullseye"},
      {-5, "filled triangle down"},
      {-4, "filled triangle up"},
      {-3, "filled diamond"},
      {-2, "filled square"},
      {-1, "filled circle"},
      {0, "dot"},
      {1, "plus"},
      {2, "cross"},
      {3, "asterisk"},
      {4, "circle"},
      {5, "square"},
      {6, "diamond"},
      {7, "triangle up"},
      {8, "circle with plus"},
      {9, "square with cross"},
      {10, "double circle"},
      {11, "star"},
  };
  std::set<std::string> drawn;
  for (const Case& c : cases) {
    const auto& s = MarkerShape(c.code);
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(s.name, c.name) << c.code;
    // Negative codes are filled, positive ones outlines only.
    EXPECT_EQ(!s.filled.empty(), c.code <= 0) << c.code;
    // Taken with the check above, a negative code has both a fill and an outline, and 0 is the one
    // code with a fill alone.
    EXPECT_EQ(!s.outline.empty(), c.code != 0) << c.code;
    // No two codes look alike.
    EXPECT_TRUE(drawn.insert(std::string(s.outline) + "|" + std::string(s.filled)).second)
        << c.code;
  }
  // From -7 to 11 makes 19 codes, so a row dropped from the table shows here.
  EXPECT_EQ(drawn.size(), 19u);
}

TEST(Markers, ShapesFillTheirSquare) {
  // Every shape but the dot reaches the edge of its square from -1 to 1 (its
  // size is the factor's) and never beyond.
  for (int32_t code = Draw::kMarkerCodeMin; code <= Draw::kMarkerCodeMax; ++code) {
    if (code == 0) continue;
    const auto& s = MarkerShape(code);
    double far = 0;
    for (const std::string_view d : {s.outline, s.filled}) {
      std::string text(d);
      // Blanking the path letters and separators leaves bare numbers for strtod: "M-1 0L1 0"
      // becomes " -1 0 1 0".
      for (char& ch : text)
        if ((ch < '0' || ch > '9') && ch != '.' && ch != '-') ch = ' ';
      const char* p = text.c_str();
      char* end = nullptr;
      // When no number is left, strtod sets end back to p, which ends the loop.
      for (double v = std::strtod(p, &end); end != p; v = std::strtod(p, &end)) {
        far = std::max(far, std::fabs(v));
        p = end;
      }
    }
    EXPECT_GE(far, 0.7) << code; // the cross reaches the corners: 0.7 across, 0.99 out
    EXPECT_LE(far, 1.0) << code;
  }
}

TEST(Markers, CodesOutsideTheHostsSetDrawAsTheWriterWritesThem) {
  for (const int32_t code : {-8, 12, 100, -2147483647 - 1, 2147483647})
    EXPECT_EQ(MarkerShape(code).code, -3) << code;
}

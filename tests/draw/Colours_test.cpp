#include "Colours.h"

#include <gtest/gtest.h>

#include <string>

using namespace Draw;

namespace {
std::string Hex(int32_t rgb) {
  const auto h = ColourHex(rgb);
  return std::string(h.data(), h.size());
}
} // namespace

TEST(Colours, DisplayValuesAsHex) {
  EXPECT_EQ(Hex(0), "#000000");
  EXPECT_EQ(Hex(255), "#ff0000");
  EXPECT_EQ(Hex(255 << 8), "#00ff00");
  EXPECT_EQ(Hex(255 << 16), "#0000ff");
  EXPECT_EQ(Hex(0x123456), "#563412");
  EXPECT_EQ(Hex(-1), "#ffffff"); // bits above 24 ignored
}

TEST(Colours, EntitiesTakeTheHostTable) {
  const JwwGaibu::TJGdata jg;
  struct Case {
    int32_t col;
    const char* hex;
  };
  const Case cases[] = {{1, "#00c0c0"}, {2, "#000000"},  {6, "#0000ff"},  {102, "#ff0000"},
                        {0, "#000000"}, {10, "#000000"}, {500, "#000000"}};
  for (const Case& c : cases) EXPECT_EQ(Hex(EntityColour(jg, c.col)), c.hex) << c.col;
}

TEST(Colours, SolidsOfColourTenCarryTheirOwnValue) {
  const JwwGaibu::TJGdata jg;
  EXPECT_EQ(Hex(SolidColour(jg, 10, 0x00FF80)), "#80ff00");
  EXPECT_EQ(Hex(SolidColour(jg, 10, 0x7F000000 | 0xFF)), "#ff0000");
  EXPECT_EQ(Hex(SolidColour(jg, 3, 0x00FF80)), "#00c000"); // the value is ignored
}

TEST(Colours, EachLineTypeHasItsOwnDashes) {
  // In pixels: dash, gap, dash, gap...; an empty pattern is a whole line.
  struct Case {
    int32_t ltp;
    const char* dashes;
  };
  const Case cases[] = {
      {1, ""},             // solid
      {2, "6 3"},          // dotted 1: long dashes
      {3, "3 3"},          // dotted 2: short dashes
      {4, "1.5 2.5"},      // dotted 3: dots
      {5, "12 3 2 3"},     // one-dot chain 1
      {6, "20 3 2 3"},     // one-dot chain 2: longer dashes
      {7, "12 3 2 3 2 3"}, // two-dot chain 1
      {8, "20 3 2 3 2 3"}, // two-dot chain 2
      {9, "8 2 3 2"},      // 9
      {0, ""},
      {10, ""},
      {11, ""},
      {31, ""},
      {-1, ""}, // types without a pattern of their own
  };
  for (const Case& c : cases) EXPECT_EQ(DashPattern(c.ltp), c.dashes) << c.ltp;
}

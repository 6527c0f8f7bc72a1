#include "Colours.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
      // The random lines: uneven dashes, each line its own.
      {11, "10 3 4 2 15 3 6 2 3 3 12 2"},
      {15, "8 2 16 3 5 3 10 2 6 2 13 3"},
      // The double-length types: the dashed types 2 to 5 at twice their length.
      {16, "12 6"},
      {17, "6 6"},
      {18, "3 5"},
      {19, "24 6 4 6"},
      // SXF-1 to SXF-15: the standard's predefined types in its order.
      {31, ""},                      // continuous
      {32, "12 3"},                  // dashed
      {33, "12 18"},                 // dashed spaced
      {34, "24 3 2 3"},              // long dashed dotted
      {37, "2 3"},                   // dotted
      {38, "24 3 6 3"},              // chain
      {39, "24 3 6 3 6 3"},          // chain double dash
      {45, "12 3 12 3 2 3 2 3 2 3"}, // double-dashed triplicate-dotted
      // SXF-16 to SXF-32, defined by the user in SXF: a plain dash.
      {46, "8 4"},
      {62, "8 4"},
      // Numbers the host does not offer: whole lines.
      {0, ""},
      {10, ""},
      {20, ""},
      {30, ""},
      {63, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DashPattern(c.ltp), c.dashes) << c.ltp;
}

namespace {
std::vector<double> Lengths(std::string_view pattern) {
  std::vector<double> v;
  std::istringstream in{std::string(pattern)};
  for (double d = 0; in >> d;) v.push_back(d);
  return v;
}
} // namespace

TEST(Colours, EveryPatternIsDashAndGapInTurn) {
  // An odd count would be repeated by the renderer with dashes and gaps swapped.
  for (int32_t ltp = -2; ltp <= 70; ++ltp) {
    const std::vector<double> v = Lengths(DashPattern(ltp));
    EXPECT_EQ(v.size() % 2, 0u) << ltp;
    for (const double d : v) EXPECT_GT(d, 0) << ltp;
  }
  // The random lines read as irregular: dashes of at least four lengths, and no
  // two lines alike.
  for (int32_t ltp = 11; ltp <= 15; ++ltp) {
    std::set<double> dashes;
    const std::vector<double> v = Lengths(DashPattern(ltp));
    for (size_t i = 0; i < v.size(); i += 2) dashes.insert(v[i]);
    EXPECT_GE(dashes.size(), 4u) << ltp;
    for (int32_t other = 11; other < ltp; ++other)
      EXPECT_NE(DashPattern(ltp), DashPattern(other)) << ltp << ' ' << other;
  }
}

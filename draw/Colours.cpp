#include "Colours.h"

namespace Draw {

std::array<char, 7> ColourHex(int32_t rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto v = static_cast<uint32_t>(rgb);
  const uint32_t r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
  return {'#', kHex[r >> 4], kHex[r & 15], kHex[g >> 4], kHex[g & 15], kHex[b >> 4], kHex[b & 15]};
}

int32_t EntityColour(const JwwGaibu::TJGdata& jg, int32_t col) { return jg.GetColorDisp(col); }

int32_t SolidColour(const JwwGaibu::TJGdata& jg, int32_t col, int32_t color) {
  if (col == 10) return color & 0xFFFFFF;
  return jg.GetColorDisp(col);
}

namespace {

// The SXF standard's predefined line types 1 to 15, in its order, in the
// proportions it gives them in line widths, here pixels: dash 12, gap 3, long
// dash 24, short dash 6, the gap of "dashed spaced" 18. Its dot, half a line width,
// would not show on a screen: it is drawn 2 pixels long, as the host's chains draw
// theirs.
constexpr std::string_view kSxf[15] = {
    "",                      // 1 continuous
    "12 3",                  // 2 dashed
    "12 18",                 // 3 dashed spaced
    "24 3 2 3",              // 4 long dashed dotted
    "24 3 2 3 2 3",          // 5 long dashed double-dotted
    "24 3 2 3 2 3 2 3",      // 6 long dashed triplicate-dotted
    "2 3",                   // 7 dotted
    "24 3 6 3",              // 8 chain
    "24 3 6 3 6 3",          // 9 chain double dash
    "12 3 2 3",              // 10 dashed dotted
    "12 3 12 3 2 3",         // 11 double-dashed dotted
    "12 3 2 3 2 3",          // 12 dashed double-dotted
    "12 3 12 3 2 3 2 3",     // 13 double-dashed double-dotted
    "12 3 2 3 2 3 2 3",      // 14 dashed triplicate-dotted
    "12 3 12 3 2 3 2 3 2 3", // 15 double-dashed triplicate-dotted
};

} // namespace

std::string_view DashPattern(int32_t ltp) {
  switch (ltp) {
  case 2: // dotted 1
    return "6 3";
  case 3: // dotted 2
    return "3 3";
  case 4: // dotted 3
    return "1.5 2.5";
  case 5: // one-dot chain 1
    return "12 3 2 3";
  case 6: // one-dot chain 2
    return "20 3 2 3";
  case 7: // two-dot chain 1
    return "12 3 2 3 2 3";
  case 8: // two-dot chain 2
    return "20 3 2 3 2 3";
  case 9: // random-looking dash
    return "8 2 3 2";
  // The random lines 1 to 5 ("ランダム線"): dashes and gaps of uneven lengths,
  // each line its own sequence, so that the line reads as irregular. How the
  // host itself draws them is not documented; this is only a likeness.
  case 11:
    return "10 3 4 2 15 3 6 2 3 3 12 2";
  case 12:
    return "14 2 5 3 8 2 3 3 18 2 6 3";
  case 13:
    return "6 3 12 2 4 2 9 3 16 3 5 2";
  case 14:
    return "18 3 7 2 11 3 4 2 14 2 3 3";
  case 15:
    return "8 2 16 3 5 3 10 2 6 2 13 3";
  // The double-length types 1 to 4 ("倍長線種"): the dashed types 2 to 5 at twice
  // their length. Which dashed type each doubles is not documented by the host;
  // they are paired in order.
  case 16:
    return "12 6";
  case 17:
    return "6 6";
  case 18:
    return "3 5";
  case 19:
    return "24 6 4 6";
  default:
    break;
  }
  // SXF-1 to SXF-32 are 31 to 62. The host does not document which pattern it
  // gives each number: the first 15 are taken as the SXF standard's predefined
  // types in its order, the others, which SXF leaves to the user to define, as a
  // plain dash.
  if (ltp >= 31 && ltp <= 45) return kSxf[ltp - 31];
  if (ltp >= 46 && ltp <= 62) return "8 4";
  return {};
}

} // namespace Draw

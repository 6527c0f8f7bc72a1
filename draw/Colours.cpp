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
  default:
    return {};
  }
}

} // namespace Draw

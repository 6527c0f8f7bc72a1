// Internal to the exchange library: the keywords of the state lines, which the
// reader's state rows read and the state commands write. A keyword is changed here,
// for both directions. The value follows the keyword in the same token ("lc3",
// "lgA"); a text kind's sizes and a solid colour's RGB value follow as tokens.
#pragma once

#include <string_view>

namespace JwwGaibu::StateKey {

inline constexpr std::u16string_view kLGrp = u"lg";      // layer group, hexadecimal
inline constexpr std::u16string_view kLay = u"ly";       // layer, hexadecimal
inline constexpr std::u16string_view kCol = u"lc";       // line colour (10: the solid colour)
inline constexpr std::u16string_view kLtp = u"lt";       // line type
inline constexpr std::u16string_view kWid = u"lw";       // line width
inline constexpr std::u16string_view kTextKind = u"cn";  // text kind; with "$" the font
inline constexpr std::u16string_view kBasePoint = u"cc"; // a text's base-point code
inline constexpr std::u16string_view kPointCol = u"pn";  // point colour
inline constexpr std::u16string_view kArea = u"hn";      // the area: four numbers

} // namespace JwwGaibu::StateKey

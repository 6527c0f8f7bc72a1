// The colours and dash patterns entities are drawn with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>

namespace Draw {

// "#rrggbb" of a display colour value (red + green * 256 + blue * 65536); bits
// above the 24 are ignored.
std::array<char, 7> ColourHex(int32_t rgb);

// The display colour of a host colour number, as the host's colour table gives it
// (numbers outside the table draw black).
int32_t EntityColour(const JwwGaibu::TJGdata& jg, int32_t col);

// A solid's fill: colour number 10 means the solid carries its own colour value;
// any other number is a colour of the table.
int32_t SolidColour(const JwwGaibu::TJGdata& jg, int32_t col, int32_t color);

// The dash pattern of a line type in screen pixels ("6 3": dash, gap, ...), empty
// for a solid line. Types 2 to 9 are the host's dotted and chain lines, 11 to 15
// its random lines, 16 to 19 its double-length types, 31 to 62 the SXF types 1 to
// 32 (see DashPattern); every other number draws solid.
std::string_view DashPattern(int32_t ltp);

} // namespace Draw

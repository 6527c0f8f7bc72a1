// The attributes in force for entities added by program, and the display colours
// of the host's colour numbers.
#include <cstdint>

#include <JwwGaibu/JwwGaibu.h>

#include "AttrRules.h"

namespace JwwGaibu {

namespace {

// Display colour value: red + green * 256 + blue * 65536.
constexpr int32_t DispRGB(int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; }

struct TColorDisp {
  int32_t col, r, g, b;
};

// The host's screen colours of the line colours 1 to 9 and of the SXF colours
// 101 to 116.
constexpr TColorDisp kColorDisp[] = {
    {1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},
    {5, 192, 0, 192},     {6, 0, 0, 255},     {7, 0, 128, 128},    {8, 255, 0, 128},
    {9, 255, 128, 255},   {101, 0, 0, 0},     {102, 255, 0, 0},    {103, 0, 255, 0},
    {104, 0, 0, 255},     {105, 255, 255, 0}, {106, 255, 0, 255},  {107, 0, 255, 255},
    {108, 0, 0, 0},       {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
    {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192},
    {116, 128, 128, 128},
};

} // namespace

int32_t TJGdata::GetColorDisp(int32_t col) const {
  for (const TColorDisp& c : kColorDisp)
    if (c.col == col) return DispRGB(c.r, c.g, c.b);
  return 0;
}

void TJGdata::A_LGrp(int32_t lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int32_t lay) { w_Lay = lay; }

void TJGdata::A_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = IndexToLtp(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) { w_Wid = WidthRule(wid, CurWid); }

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  TextKindRule(*this, mjs, mw, mh, md, col);
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  w_Mjs = mjs;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int32_t mbs) { w_Mbs = BasePointRule(mbs); }

void TJGdata::A_Font(std::u16string_view fnt) {
  try {
    // A copy first: fnt may be a view of the font in force.
    w_Font = std::u16string(FontRule(fnt, CurFont));
  } catch (...) {
    // Out of memory: the font in force stays.
  }
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int32_t col) {
  col = SolidColourRule(col);
  w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  w_SlCol = SolidRGBRule(r, g, b);
  aSCol = w_SlCol;
}

// The bits as the attribute lines go out.
void TJGdata::A_Attr(int32_t att) { w_Attr = AttrBitsRule(att); }

} // namespace JwwGaibu

// The state commands: each sets one of the host's drawing attributes for the
// entity commands after it, and writes its line only when the attribute changes
// or its force flag asks for it.
#include <charconv>
#include <cstdint>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "AttrRules.h"
#include "CommandLine.h"
#include "StateKeywords.h"

namespace JwwGaibu {

namespace {

// Upper-case hexadecimal without leading zeros; a negative value gives the
// eight digits of its 32-bit pattern.
void AddHex(std::u16string& s, int32_t v) {
  char buf[8];
  const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<uint32_t>(v), 16);
  for (const char* p = buf; p != res.ptr; ++p)
    s += static_cast<char16_t>(*p >= 'a' ? *p - 'a' + 'A' : *p);
}

void AddInt(std::u16string& s, int32_t v) { s += MyFunc::IntToText(v); }

// A list position can be any Integer; beyond the last entry the numbers go on
// without bound, wrapping like the host's 32-bit arithmetic instead of
// overflowing.
int32_t Offset(int32_t index, uint32_t add) {
  return static_cast<int32_t>(static_cast<uint32_t>(index) + add);
}

// A state line of one number: written when the value differs from the one last
// written or the force flag asks for it; the value is then the one in force and
// the flag is cleared. Tells whether the line went out.
bool SendState(TJGdata& jg, std::u16string_view keyword, int32_t v, int32_t& last, bool& force,
               void (*add)(std::u16string&, int32_t)) {
  if (!force && v == last) return false;
  std::u16string& line = LineScratch();
  line += keyword;
  add(line, v);
  jg.SendMem(line);
  last = v;
  force = false;
  return true;
}

} // namespace

int32_t TJGdata::IndexToCol(int32_t index) const {
  if (index <= 0) return CurCol;
  if (index <= 9) return index;
  return Offset(index, 91); // the "SXF-" colours 1 to 256 are 101 to 356
}

int32_t TJGdata::IndexToLtp(int32_t index) const {
  if (index <= 0) return CurLtp;
  if (index <= 9) return index;
  if (index <= 18) return index + 1; // random lines 11 to 15, double-length types 16 to 19
  return Offset(index, 12);          // the "SXF-" line types 1 to 32 are 31 to 62
}

void TJGdata::S_Comment(std::u16string_view s) {
  std::u16string& line = LineScratch();
  line += u"h#";
  line += s;
  SendMem(line);
}

void TJGdata::S_Area() {
  std::u16string& line = LineScratch();
  line += StateKey::kArea;
  AddField(line, AreaX1);
  AddField(line, AreaY1);
  AddField(line, AreaX2);
  AddField(line, AreaY2);
  SendMem(line);
}

void TJGdata::S_LGrp(int32_t lgrp) {
  // The host's layer line refers to the group in force: after a group line the
  // layer is written again even when its number is the same.
  if (SendState(*this, StateKey::kLGrp, lgrp, w_LGrp, w_FlgLGrp, AddHex)) w_FlgLay = true;
}

void TJGdata::S_Lay(int32_t lay) { SendState(*this, StateKey::kLay, lay, w_Lay, w_FlgLay, AddHex); }

void TJGdata::S_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  if (SendState(*this, StateKey::kCol, col, w_Col, w_FlgCol, AddInt)) w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = IndexToLtp(ltp);
  SendState(*this, StateKey::kLtp, ltp, w_Ltp, w_FlgLtp, AddInt);
}

void TJGdata::S_Wid(int32_t wid) {
  // A host that sent no line width does not take one back.
  if (!WidF) return;
  wid = WidthRule(wid, CurWid);
  SendState(*this, StateKey::kWid, wid, w_Wid, w_FlgWid, AddInt);
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  TextKindRule(*this, mjs, mw, mh, md, col);
  const bool changed =
      w_FlgMjs || mjs != w_Mjs ||
      (mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC));
  if (!changed) return;
  std::u16string& line = LineScratch();
  if (mjs == 0) {
    line += StateKey::kTextKind;
    line += u"0 ";
    AddReal(line, mw);
    AddField(line, mh);
    AddField(line, md);
    AddField(line, static_cast<double>(col));
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
  } else {
    line += StateKey::kTextKind;
    AddInt(line, mjs);
  }
  SendMem(line);
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs) {
  mbs = BasePointRule(mbs);
  SendState(*this, StateKey::kBasePoint, mbs, w_Mbs, w_FlgMbs, AddInt);
}

void TJGdata::S_Font(std::u16string_view fnt) {
  fnt = FontRule(fnt, CurFont);
  if (!w_FlgFont && fnt == w_Font) return;
  // The double quote keeps the blanks of the name inside the host's token.
  std::u16string& line = LineScratch();
  line += StateKey::kTextKind;
  line += u"\"$";
  line += fnt;
  w_Font = fnt; // before the line goes in: fnt may lie in the buffer that grows
  w_FlgFont = false;
  SendMem(line);
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = IndexToCol(col);
  SendState(*this, StateKey::kPointCol, col, w_PtCol, w_FlgPCol, AddInt);
}

// A solid's colour travels as line colour 10 with its RGB number on the same
// line, so it is also the line colour in force afterwards.
void TJGdata::S_SCol(int32_t col) {
  col = SolidColourRule(col);
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  std::u16string& line = LineScratch();
  line += StateKey::kCol;
  line += u"10 ";
  AddInt(line, col);
  SendMem(line);
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) { S_SCol(SolidRGBRule(r, g, b)); }

void TJGdata::S_Attr(int32_t att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  const int32_t bits =
      AttrBitsRule((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) | (at5 ? 16 : 0));
  if ((bits & 1) != 0) SendMem(u"z1");
  if ((bits & 2) != 0) SendMem(u"z2");
  if ((bits & 4) != 0) SendMem(u"z3");
  if ((bits & 8) != 0) SendMem(u"z4");
  if ((bits & 16) != 0) SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

} // namespace JwwGaibu

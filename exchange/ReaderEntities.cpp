// The line parser's entity lines: circles, arcs, texts and dimensions, points and
// markers, blocks, solids, and the four-number lines (lines, or the pending line of
// a dimension).
#include <JwwGaibu/JwwGaibu.h>

#include "EntStore.h"
#include "Reader.h"
#include "Tolerance.h"

namespace JwwGaibu {

namespace {

// Text form codes, by keyword; -1 for any other keyword.
int32_t TextForm(std::u16string_view t0) {
  return t0.size() == 2 && t0[0] == u'c' ? TextFormOf(t0[1]) : -1;
}

// Solid corners compare by the line parser's own rule (SameCorner), not by the
// adders' tolerance.
struct TPt {
  double x, y;
};
bool SamePt(TPt a, TPt b) { return SameCorner(a.x, a.y, b.x, b.y); }

} // namespace

// A text takes the size and colour of its text kind: one of the ten kinds of the
// drawing, or the kind given by value (0, or any other number).
void TJGdataReader::ApplyTextKind(const TJGdata& jg, TJwwEntText& tx) {
  tx.cc = jg.w_Mbs;
  SetTextKind(tx, jg.w_Mjs, jg.w_MjsW, jg.w_MjsH, jg.w_MjsD, jg.w_MjsC, jg.Mojisyu);
}

// The part a text line and a dimension's text line share; att and no are set.
void TJGdataReader::ReadText(TJGdata& jg, const double (&v)[4], std::u16string_view st,
                             TJwwEntText& tx) {
  ApplyTextKind(jg, tx);
  tx.x1 = v[0];
  tx.y1 = v[1];
  tx.x2 = v[2];
  tx.y2 = v[3];
  tx.fo = jg.w_Font;
  tx.st = st;
}

void TJGdataReader::Text(TJGdata& jg, int32_t form, const double (&v)[4], std::u16string_view st) {
  if (form == 2 && jg.w_DimFl) {
    // A dimension: the pending line and this text.
    TJwwEntDim& d = AppendEnt(jg, kEntDim, jg.EntDimN, jg.EntDim);
    d.lin.att = jg.EntSunLine.att;
    d.lin.CrvNo = 0;
    d.lin.x1 = jg.EntSunLine.x1;
    d.lin.y1 = jg.EntSunLine.y1;
    d.lin.x2 = jg.EntSunLine.x2;
    d.lin.y2 = jg.EntSunLine.y2;
    jg.SetEntAttr(d.txt.att);
    d.txt.no = 2;
    ReadText(jg, v, st, d.txt);
  } else {
    TJwwEntText& x = AppendEnt(jg, kEntText, jg.EntTextN, jg.EntText);
    x.no = form;
    ReadText(jg, v, st, x);
  }
  EndEntity(jg);
}

void TJGdataReader::AddSolid2(TJGdata& jg, double x1, double y1, double x2, double y2) {
  AppendSolid2(jg, jg.w_SlCol, x1, y1, x2, y2);
}

void TJGdataReader::AddSolid3(TJGdata& jg, double x1, double y1, double x2, double y2, double x3,
                              double y3) {
  AppendSolid3(jg, jg.w_SlCol, x1, y1, x2, y2, x3, y3);
}

// "sl": a solid of two, three or four corners. Corners that coincide reduce the
// solid to one of fewer corners; a two-corner solid is kept as it comes.
bool TJGdataReader::SolidLine(TJGdata& jg, const TLineTokens& t) {
  const int32_t n = t.n;
  if (n != 5 && n != 7 && n < 9) return false;
  double v[8] = {};
  for (int32_t k = 1; k < n && k <= 8; ++k) v[k - 1] = t.Float(k);
  Solid(jg, n, v);
  return true;
}

void TJGdataReader::Solid(TJGdata& jg, int32_t n, const double (&v)[8]) {
  const TPt p1{v[0], v[1]}, p2{v[2], v[3]};
  if (n == 5) {
    AddSolid2(jg, p1.x, p1.y, p2.x, p2.y);
    return;
  }
  const TPt p3{v[4], v[5]};
  if (n == 7) {
    if (SamePt(p1, p2))
      AddSolid2(jg, p1.x, p1.y, p3.x, p3.y);
    else if (SamePt(p2, p3))
      AddSolid2(jg, p1.x, p1.y, p2.x, p2.y);
    else
      AddSolid3(jg, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    return;
  }
  const TPt p4{v[6], v[7]};
  if (SamePt(p1, p2) && SamePt(p1, p3))
    AddSolid2(jg, p1.x, p1.y, p4.x, p4.y);
  else if (SamePt(p2, p3) && SamePt(p2, p4))
    AddSolid2(jg, p1.x, p1.y, p2.x, p2.y);
  else if (SamePt(p1, p2) && SamePt(p3, p4))
    AddSolid2(jg, p1.x, p1.y, p3.x, p3.y);
  else if (SamePt(p4, p1) || SamePt(p4, p2) || SamePt(p4, p3))
    AddSolid3(jg, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
  else if (SamePt(p3, p1) || SamePt(p3, p2))
    AddSolid3(jg, p1.x, p1.y, p2.x, p2.y, p4.x, p4.y);
  else if (SamePt(p2, p1))
    AddSolid3(jg, p1.x, p1.y, p3.x, p3.y, p4.x, p4.y);
  else
    AppendSolid4(jg, jg.w_SlCol, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

// Attribute bits and the indicated-point mark apply to one entity; an entity also
// closes the curve group and the dimension context.
void TJGdataReader::EndEntity(TJGdata& jg) {
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
  jg.w_CrvFl = false;
  jg.w_DimFl = false;
}

bool TJGdataReader::EntityLine(TJGdata& jg, const TLineTokens& t) {
  const std::u16string_view t0 = t[0];
  const int32_t n = t.n;

  // The keywords of the entity rows begin with one of these letters.
  const char16_t k0 = t0.empty() ? u'\0' : t0[0];
  if (k0 == u'c' || k0 == u'p' || k0 == u'B' || k0 == u's') {
    if (t0 == u"ci" && n == 4) {
      Circle(jg, {t.Float(1), t.Float(2), t.Float(3)});
      return true;
    }
    if (t0 == u"ci" && n >= 8) {
      Arc(jg, {t.Float(1), t.Float(2), t.Float(3), t.Float(4), t.Float(5), t.Float(6), t.Float(7)});
      return true;
    }
    if (n >= 6) {
      const int32_t form = TextForm(t0);
      if (form >= 0) {
        // After a double quote, token 5 is the rest of the line, blanks included.
        Text(jg, form, {t.Float(1), t.Float(2), t.Float(3), t.Float(4)}, t[5]);
        return true;
      }
    }
    if (t0 == u"pt" && n == 3) {
      Point(jg, t.Float(1), t.Float(2));
      return true;
    }
    if (t0 == u"pt" && n >= 6) {
      Mark(jg, {t.Float(1), t.Float(2), t.Float(3), t.Float(4)}, t.Int(5));
      return true;
    }
    if (t0 == u"BL" && n >= 4) {
      Block(jg, t.Float(1), t.Float(2), t[3]);
      return true;
    }
    if (t0 == u"sl" && SolidLine(jg, t)) {
      EndEntity(jg);
      return true;
    }
    if (n >= 9 && (t0 == u"sc" || t0 == u"se" || t0 == u"so" || t0 == u"sg")) {
      const bool ri = t0[1] == u'o' || t0[1] == u'g';
      RoundSolid(jg, t0[1],
                 {t.Float(1), t.Float(2), t.Float(3), t.Float(4), t.Float(5), t.Float(6), t.Float(7)},
                 ri ? t.Float(8) : 0, ri ? 0 : t.Int(8));
      return true;
    }
  }

  // Any line of exactly four tokens that no row above took: four numbers, t0
  // included. In a curve group the line gets its number; in dimension context it
  // only replaces the pending dimension line. Both leave the contexts open.
  if (n == 4) {
    FourNumbers(jg, t.Float(0), t.Float(1), t.Float(2), t.Float(3));
    return true;
  }
  return false;
}

void TJGdataReader::Circle(TJGdata& jg, const double (&v)[3]) {
  TJwwEntCircle& c = AppendEnt(jg, kEntCirc, jg.EntCircN, jg.EntCirc);
  c.cx = v[0];
  c.cy = v[1];
  c.cr = v[2];
  EndEntity(jg);
}

void TJGdataReader::Arc(TJGdata& jg, const double (&v)[7]) {
  TJwwEntArc& a = AppendEnt(jg, kEntArc, jg.EntArcN, jg.EntArc);
  a.cx = v[0];
  a.cy = v[1];
  a.cr = v[2];
  a.sa = v[3];
  a.ea = v[4];
  a.he = v[5];
  a.ka = v[6];
  EndEntity(jg);
}

void TJGdataReader::Mark(TJGdata& jg, const double (&v)[4], int32_t cod) {
  TJwwEntMark& m = AppendEnt(jg, kEntMark, jg.EntMarkN, jg.EntMark);
  m.px = v[0];
  m.py = v[1];
  m.att.Col = jg.w_PtCol;
  m.bai = v[2];
  m.ang = v[3];
  m.cod = cod;
  EndEntity(jg);
}

void TJGdataReader::Block(TJGdata& jg, double x, double y, std::u16string_view name) {
  TJwwEntBlk& b = AppendEnt(jg, kEntBlk, jg.EntBlkN, jg.EntBlk);
  b.px = x;
  b.py = y;
  b.nam = name;
  EndEntity(jg);
}

namespace {

template <class T> void ReadRoundSolid(T& s, const double (&v)[7], int32_t slCol) {
  s.Color = slCol;
  s.cx = v[0];
  s.cy = v[1];
  s.cr = v[2];
  s.he = v[3];
  s.ka = v[4];
  s.sa = v[5];
  s.da = v[6];
}

} // namespace

void TJGdataReader::RoundSolid(TJGdata& jg, char16_t kind, const double (&v)[7], double ri,
                               int32_t fl) {
  if (kind == u'c' || kind == u'e') {
    TJwwEntSldC& s = kind == u'c' ? AppendEnt(jg, kEntSldC, jg.EntSldCN, jg.EntSldC)
                                  : AppendEnt(jg, kEntSldE, jg.EntSldEN, jg.EntSldE);
    ReadRoundSolid(s, v, jg.w_SlCol);
    s.fl = fl;
  } else {
    TJwwEntSldD& s = kind == u'o' ? AppendEnt(jg, kEntSldO, jg.EntSldON, jg.EntSldO)
                                  : AppendEnt(jg, kEntSldG, jg.EntSldGN, jg.EntSldG);
    ReadRoundSolid(s, v, jg.w_SlCol);
    s.ri = ri;
  }
  EndEntity(jg);
}

void TJGdataReader::Point(TJGdata& jg, double x, double y) {
  TJwwEntPnt& p = AppendEnt(jg, kEntPnt, jg.EntPntN, jg.EntPnt);
  p.px = x;
  p.py = y;
  p.att.Col = jg.w_PtCol;
  EndEntity(jg);
}

void TJGdataReader::FourNumbers(TJGdata& jg, double x1, double y1, double x2, double y2) {
  TJwwEntLine& l = jg.w_DimFl ? jg.EntSunLine : AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine);
  if (jg.w_DimFl) jg.SetEntAttr(l.att);
  l.CrvNo = !jg.w_DimFl && jg.w_CrvFl ? jg.w_CrvNo : 0;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
}

} // namespace JwwGaibu

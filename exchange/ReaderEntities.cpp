// The line parser's entity rows: the general reading of a line by the table of
// line forms (LineForms.h), and the rows that fill the records of circles, arcs,
// texts and dimensions, points and markers, blocks, solids, and the four-number
// lines (lines, or the pending line of a dimension), with the context lines.
#include "EntStore.h"
#include "Reader.h"
#include "Tolerance.h"

namespace JwwGaibu {

namespace {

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
void TJGdataReader::ReadText(TJGdata& jg, const double* v, std::u16string_view st,
                             TJwwEntText& tx) {
  ApplyTextKind(jg, tx);
  tx.x1 = v[0];
  tx.y1 = v[1];
  tx.x2 = v[2];
  tx.y2 = v[3];
  tx.fo = jg.w_Font;
  tx.st = st;
}

void TJGdataReader::Text(TJGdata& jg, int32_t form, bool dimension, const double* v,
                         std::u16string_view st) {
  if (dimension && jg.w_DimFl) {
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

// "sl": a solid of two, three or four corners (n the form's token count). Corners
// that coincide reduce the solid to one of fewer corners; a two-corner solid is
// kept as it comes.
void TJGdataReader::Solid(TJGdata& jg, int32_t n, const double* v) {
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
  const TLineForm* f = FormOf(t0.data(), t0.size(), t.n);
  if (f == nullptr) return false;
  double v[8] = {};
  const int32_t at = FirstField(*f);
  for (int32_t k = 0; k < f->numbers; ++k) v[k] = t.Float(at + k);
  const int32_t tail = at + f->numbers;
  Fill(jg, *f, v, f->tail == TTail::kWhole ? t.Int(tail) : 0,
       f->tail == TTail::kText ? t[tail] : std::u16string_view{});
  return true;
}

void TJGdataReader::Fill(TJGdata& jg, const TLineForm& f, const double* v, int32_t whole,
                         std::u16string_view text) {
  switch (f.row) {
  case TRow::kFourNumbers:
    FourNumbers(jg, v);
    return;
  case TRow::kCircle:
    Circle(jg, v);
    return;
  case TRow::kArc:
    Arc(jg, v);
    return;
  case TRow::kPoint:
    Point(jg, v[0], v[1]);
    return;
  case TRow::kMark:
    Mark(jg, v, whole);
    return;
  case TRow::kText:
  case TRow::kTextOrDimension:
    Text(jg, f.arg, f.row == TRow::kTextOrDimension, v, text);
    return;
  case TRow::kBlock:
    Block(jg, v[0], v[1], text);
    return;
  case TRow::kSolid:
    Solid(jg, f.tokens, v);
    EndEntity(jg);
    return;
  case TRow::kRoundSolid:
    RoundSolid(jg, f.arg, v, f.numbers > 7 ? v[7] : 0, whole);
    return;
  case TRow::kCurveGroup:
    CurveGroup(jg);
    return;
  case TRow::kDimensionFollows:
    DimensionFollows(jg);
    return;
  }
}

void TJGdataReader::Circle(TJGdata& jg, const double* v) {
  TJwwEntCircle& c = AppendEnt(jg, kEntCirc, jg.EntCircN, jg.EntCirc);
  c.cx = v[0];
  c.cy = v[1];
  c.cr = v[2];
  EndEntity(jg);
}

void TJGdataReader::Arc(TJGdata& jg, const double* v) {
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

void TJGdataReader::Mark(TJGdata& jg, const double* v, int32_t cod) {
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

template <class T> void ReadRoundSolid(T& s, const double* v, int32_t slCol) {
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

void TJGdataReader::RoundSolid(TJGdata& jg, char16_t kind, const double* v, double ri, int32_t fl) {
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

// Any line of exactly four tokens that no other form took: four numbers, the
// first token included. In a curve group the line gets its number; in dimension
// context it only replaces the pending dimension line. Both leave the contexts
// open.
void TJGdataReader::FourNumbers(TJGdata& jg, const double* v) {
  TJwwEntLine& l = jg.w_DimFl ? jg.EntSunLine : AppendEnt(jg, kEntLine, jg.EntLineN, jg.EntLine);
  if (jg.w_DimFl) jg.SetEntAttr(l.att);
  l.CrvNo = !jg.w_DimFl && jg.w_CrvFl ? jg.w_CrvNo : 0;
  l.x1 = v[0];
  l.y1 = v[1];
  l.x2 = v[2];
  l.y2 = v[3];
  jg.w_Attr = 0;
  jg.w_IPNo = 0;
}

void TJGdataReader::CurveGroup(TJGdata& jg) {
  ++jg.w_CrvNo;
  jg.w_CrvFl = true;
  jg.w_DimFl = false;
}

void TJGdataReader::DimensionFollows(TJGdata& jg) {
  jg.w_DimFl = true;
  jg.w_CrvFl = false;
}

} // namespace JwwGaibu

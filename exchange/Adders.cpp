// Adding entities to the model by program. Each adder refuses the geometry that
// its entity command would not write, appends one record with the attributes in
// force, and enters it in the order list. The overloads with a TJwwEntAttr stamp
// the new record with those attributes instead and leave the attributes in force.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "EntStore.h"
#include "Tolerance.h"

namespace JwwGaibu {

namespace {

// The record a plain adder appended, when the kind's count grew from before.
template <class T> T* Added(std::vector<T>& a, int32_t count, int32_t before) {
  if (count <= before || count < 1 || static_cast<size_t>(count) > a.size()) return nullptr;
  return &a[static_cast<size_t>(count) - 1];
}

// Runs a plain adder and stamps what it appended with at. The attributes are
// copied first: at may be a record of this model, which the append can move.
template <class T, class Add>
void AddStamped(std::vector<T>& a, const int32_t& count, const TJwwEntAttr& at, Add&& add) {
  const TJwwEntAttr stamp = at;
  const int32_t before = count;
  add();
  if (T* rec = Added(a, count, before)) rec->att = stamp;
}

// Runs one append; when memory runs out on the way, the counts are put back, so the
// model is as it was and nothing is raised to the caller.
template <class Body> void Guarded(TJGdata& jg, int32_t& count, Body&& body) noexcept {
  const int32_t entN = jg.EntN, before = count;
  try {
    body();
  } catch (...) {
    jg.EntN = entN;
    count = before;
  }
}

} // namespace

// --- plain adders -------------------------------------------------------------------

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  Guarded(*this, EntLineN, [&] {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = AppendEnt(*this, kEntLine, EntLineN, EntLine);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
  });
}

void TJGdata::A_Ten(double ax, double ay) {
  Guarded(*this, EntPntN, [&] {
    TJwwEntPnt& e = AppendEnt(*this, kEntPnt, EntPntN, EntPnt);
    e.px = ax;
    e.py = ay;
    e.att.Col = w_PtCol;
  });
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
  Guarded(*this, EntMarkN, [&] {
    acod = MarkerCode(acod);
    abai = MarkerFactor(abai);
    TJwwEntMark& e = AppendEnt(*this, kEntMark, EntMarkN, EntMark);
    e.px = ax;
    e.py = ay;
    e.att.Col = w_PtCol;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
  });
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  Guarded(*this, EntCircN, [&] {
    if (TooSmall(ar)) return;
    TJwwEntCircle& e = AppendEnt(*this, kEntCirc, EntCircN, EntCirc);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
  });
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  Guarded(*this, EntArcN, [&] {
    if (TooSmall(ar)) return;
    if (IsZero(ah)) ah = 1.0; // the arc command would refuse it; the model keeps a circle's ratio
    TJwwEntArc& e = AppendEnt(*this, kEntArc, EntArcN, EntArc);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
  });
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  Guarded(*this, EntTextN, [&] {
    if ((IsZero(ax2) && IsZero(ay2)) || IsBlank(am)) return;
    if (ano < 0 || ano > 9) ano = 0;
    std::u16string text(am); // am may be a text of this model, which the append can move
    TJwwEntText& e = AppendEnt(*this, kEntText, EntTextN, EntText);
    e.no = ano;
    e.cc = w_Mbs;
    SetTextKind(e, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, Mojisyu);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.fo = w_Font;
    e.st = std::move(text);
  });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  Guarded(*this, EntDimN, [&] {
    if (Coincide(lx1, ly1, lx2, ly2) || (IsZero(tx2) && IsZero(ty2))) return;
    std::u16string text = IsBlank(m) ? DimLengthText(lx1, ly1, lx2, ly2) : std::u16string(m);
    TJwwEntDim& e = AppendEnt(*this, kEntDim, EntDimN, EntDim);
    SetEntAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    SetEntAttr(e.txt.att);
    e.txt.no = 2; // the dimension text's keyword "cs"
    e.txt.cc = w_Mbs;
    SetTextKind(e.txt, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, Mojisyu);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.fo = w_Font;
    e.txt.st = std::move(text);
  });
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  Guarded(*this, EntSld2N, [&] {
    if (Coincide(ax1, ay1, ax2, ay2)) return;
    AppendSolid2(*this, w_SlCol, ax1, ay1, ax2, ay2);
  });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  Guarded(*this, EntSld3N, [&] {
    if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax1, ay1, ax3, ay3) ||
        Coincide(ax2, ay2, ax3, ay3))
      return;
    AppendSolid3(*this, w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3);
  });
}

// A quadrilateral with coinciding corners becomes the triangle the four-point solid
// command would write, or nothing.
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  Guarded(*this, EntSld4N, [&] {
    ReduceSolid4(
        ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4,
        [this](double a, double b, double c, double d, double e, double f) {
          A_Solid3(a, b, c, d, e, f);
        },
        [&] { AppendSolid4(*this, w_SlCol, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  });
}

namespace {

// The solids "sc"/"se" and "so"/"sg" differ only in their kind, their array and
// the last field (the code or the second radius).
template <class T, class Last>
void AddRoundSolid(TJGdata& jg, int32_t kind, int32_t& count, std::vector<T>& a, int32_t color,
                   double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                   Last&& last) {
  T& e = AppendEnt(jg, kind, count, a);
  e.Color = color;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
  last(e);
}

} // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  Guarded(*this, EntSldCN, [&] {
    if (TooSmall(ar) || IsZero(ah) || (acod != 0 && acod != 5 && acod != 100 && acod != -1)) return;
    AddRoundSolid(*this, kEntSldC, EntSldCN, EntSldC, w_SlCol, ax, ay, ar, ah, aka, asa, ada,
                  [&](TJwwEntSldC& e) { e.fl = acod; });
  });
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  Guarded(*this, EntSldEN, [&] {
    if (TooSmall(ar) || IsZero(ah) || (acod != 0 && acod != 100)) return;
    AddRoundSolid(*this, kEntSldE, EntSldEN, EntSldE, w_SlCol, ax, ay, ar, ah, aka, asa, ada,
                  [&](TJwwEntSldC& e) { e.fl = acod; });
  });
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  Guarded(*this, EntSldON, [&] {
    if (TooSmall(ar) || BadInnerRadius(ar, ari) || IsZero(ah)) return;
    AddRoundSolid(*this, kEntSldO, EntSldON, EntSldO, w_SlCol, ax, ay, ar, ah, aka, asa, ada,
                  [&](TJwwEntSldD& e) { e.ri = ari; });
  });
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  Guarded(*this, EntSldGN, [&] {
    if (TooSmall(ar) || BadInnerRadius(ar, ari) || IsZero(ah)) return;
    AddRoundSolid(*this, kEntSldG, EntSldGN, EntSldG, w_SlCol, ax, ay, ar, ah, aka, asa, ada,
                  [&](TJwwEntSldD& e) { e.ri = ari; });
  });
}

// --- adders with their own attributes ---------------------------------------------

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddStamped(EntLine, EntLineN, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  AddStamped(EntPnt, EntPntN, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int32_t acod) {
  AddStamped(EntMark, EntMarkN, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  AddStamped(EntCirc, EntCircN, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AddStamped(EntArc, EntArcN, at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2,
                     double ay2, std::u16string_view am) {
  AddStamped(EntText, EntTextN, at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, std::u16string_view m) {
  const TJwwEntAttr a = at; // copied first, as in AddStamped
  const int32_t before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (TJwwEntDim* e = Added(EntDim, EntDimN, before)) {
    e->att = a;
    e->lin.att = a;
    e->txt.att = a;
    // A dimension text of a text kind keeps the kind's colour.
    if (e->txt.cn >= 1 && e->txt.cn <= 10) e->txt.att.Col = Mojisyu[e->txt.cn].C;
  }
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  AddStamped(EntSld2, EntSld2N, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  AddStamped(EntSld3, EntSld3N, at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// Only a four-point solid takes at; a quadrilateral reduced to a triangle keeps the
// attributes in force.
void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  AddStamped(EntSld4, EntSld4N, at, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
  AddStamped(EntSldC, EntSldCN, at, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
  AddStamped(EntSldE, EntSldEN, at, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddStamped(EntSldO, EntSldON, at, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  AddStamped(EntSldG, EntSldGN, at, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

// --- adding by record -------------------------------------------------------------

namespace {

// What each kind's adder is given of a record: its geometry and codes, as the adder
// of that kind takes them. Blocks have no adder.
void AddFrom(TJGdata& jg, TKindEntLine, const TJwwEntLine& r) { jg.A_Line(r.x1, r.y1, r.x2, r.y2); }
void AddFrom(TJGdata& jg, TKindEntCirc, const TJwwEntCircle& r) { jg.A_Circle(r.cx, r.cy, r.cr); }
void AddFrom(TJGdata& jg, TKindEntArc, const TJwwEntArc& r) {
  jg.A_Arc(r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka);
}
void AddFrom(TJGdata& jg, TKindEntText, const TJwwEntText& r) {
  jg.A_Text(r.no, r.x1, r.y1, r.x2, r.y2, r.st);
}
void AddFrom(TJGdata& jg, TKindEntPnt, const TJwwEntPnt& r) { jg.A_Ten(r.px, r.py); }
void AddFrom(TJGdata& jg, TKindEntMark, const TJwwEntMark& r) {
  jg.A_Mark(r.px, r.py, r.bai, r.ang, r.cod);
}
void AddFrom(TJGdata& jg, TKindEntDim, const TJwwEntDim& r) {
  jg.A_Dim(r.lin.x1, r.lin.y1, r.lin.x2, r.lin.y2, r.txt.x1, r.txt.y1, r.txt.x2, r.txt.y2,
           r.txt.st);
}
void AddFrom(TJGdata& jg, TKindEntSld2, const TJwwEntSld2& r) {
  jg.A_Solid2(r.x1, r.y1, r.x2, r.y2);
}
void AddFrom(TJGdata& jg, TKindEntSld3, const TJwwEntSld3& r) {
  jg.A_Solid3(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3);
}
void AddFrom(TJGdata& jg, TKindEntSld4, const TJwwEntSld4& r) {
  jg.A_Solid4(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4);
}
void AddFrom(TJGdata& jg, TKindEntSldC, const TJwwEntSldC& r) {
  jg.A_SolidC(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
}
void AddFrom(TJGdata& jg, TKindEntSldE, const TJwwEntSldC& r) {
  jg.A_SolidD(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl);
}
void AddFrom(TJGdata& jg, TKindEntSldO, const TJwwEntSldD& r) {
  jg.A_SolidO(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
}
void AddFrom(TJGdata& jg, TKindEntSldG, const TJwwEntSldD& r) {
  jg.A_SolidG(r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri);
}

template <class K>
concept HasAdder = requires(TJGdata& jg, const typename K::Rec& r) { AddFrom(jg, K{}, r); };

// The kinds that no adder makes (as no command writes them).
template <class K> inline constexpr bool kNotAdded = std::is_same_v<K, TKindEntBlk>;

#define JWW_ENT_KIND_ADDED(yn_, Rec_, array_, count_, view_)                                       \
  static_assert(HasAdder<TKind##array_> || kNotAdded<TKind##array_>,                               \
                "kind " #array_ " (" #yn_ ") has no adder: AddFrom in Adders.cpp");
JWW_ENT_KINDS(JWW_ENT_KIND_ADDED)
#undef JWW_ENT_KIND_ADDED

// The values the adders replace and the record keeps as they made them.
void KeepAdded(TJwwEntArc& rec, TJwwEntArc& made) { rec.he = made.he; }
void KeepAdded(TJwwEntText& rec, TJwwEntText& made) { rec.no = made.no; }
void KeepAdded(TJwwEntMark& rec, TJwwEntMark& made) {
  rec.bai = made.bai;
  rec.cod = made.cod;
}
void KeepAdded(TJwwEntDim& rec, TJwwEntDim& made) {
  rec.txt.no = made.txt.no;
  rec.txt.st.swap(made.txt.st);
}
template <class R> void KeepAdded(R&, R&) {}

// The record the adder appended becomes rec, but for what the adder replaced. A
// four-point solid the adder reduced to three corners takes rec's attributes and
// colour. Nothing here allocates: the append, once made, is finished.
template <class K> void Finish(TJGdata& jg, const TJwwEntNo& en, typename K::Rec&& rec) noexcept {
  WithEntKind(en.yn, [&](auto made) {
    using M = decltype(made);
    auto& a = M::Array(jg);
    if (en.no < 0 || static_cast<size_t>(en.no) >= a.size()) return;
    auto& out = a[static_cast<size_t>(en.no)];
    if constexpr (std::is_same_v<M, K>) {
      KeepAdded(rec, out);
      out = std::move(rec);
    } else if constexpr (requires { out.Color = rec.Color; }) {
      out.att = rec.att;
      out.Color = rec.Color;
    }
  });
}

template <class K> bool AddRecord(TJGdata& jg, K kind, const typename K::Rec& rec) noexcept {
  if constexpr (!HasAdder<K>) {
    return false;
  } else {
    const int32_t entN = jg.EntN;
    try {
      // A copy first: rec may be a record of this model, which the append can move.
      typename K::Rec r = rec;
      AddFrom(jg, kind, r);
      if (jg.EntN <= entN || jg.EntN < 1 || static_cast<size_t>(jg.EntN) > jg.EntNo.size())
        return false;
      Finish<K>(jg, jg.EntNo[static_cast<size_t>(jg.EntN) - 1], std::move(r));
      return true;
    } catch (...) {
      // Memory ran out for the copy: nothing was added (the adders themselves put
      // their counts back when it runs out during the append).
      return false;
    }
  }
}

} // namespace

#define JWW_A_ENT_OF(yn_, Rec_, array_, count_, view_)                                             \
  bool TJGdata::A_EntOf(TKind##array_ kind, const Rec_& rec) noexcept {                            \
    return AddRecord(*this, kind, rec);                                                            \
  }
JWW_ENT_KINDS(JWW_A_ENT_OF)
#undef JWW_A_ENT_OF

} // namespace JwwGaibu

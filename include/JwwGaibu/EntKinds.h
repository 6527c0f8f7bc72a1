// The entity kinds of the model and the fields of its records, each described
// once. Code that goes over every kind or every field of a record is written from
// these descriptions: the visitor and the count-sized views of TJGdata, the
// re-emission's dispatch, the JSON dump, the comparisons and checks of models.
//
// JwwGaibu.h includes this header after the record types (installed, both are in
// <JwwGaibu/...>); include JwwGaibu.h, not this one.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

namespace JwwGaibu {

// --- the fields of a record ---------------------------------------------------------

// One field of record R: its name as declared and its member. fileUnits marks a
// length in the file's units (see "Units of the record fields"), which a change of
// units multiplies; sizes in paper millimetres, angles and codes are not marked.
// fromOne marks a table indexed from 1, whose slot 0 is unused.
template <class R, class M> struct TField {
  const char* name;
  M R::*member;
  bool fileUnits;
  bool fromOne = false;
};
template <class R, class M> constexpr TField<R, M> Field(const char* name, M R::*member) {
  return {name, member, false};
}
template <class R> constexpr TField<R, double> Length(const char* name, double R::*member) {
  return {name, member, true};
}
template <class R, class M> constexpr TField<R, M> FromOne(const char* name, M R::*member) {
  return {name, member, false, true};
}

// TFields<R>::list: the fields of record R in their declared order.
template <class R> struct TFields;

template <class R>
concept DescribedRecord = requires {
  TFields<std::remove_cv_t<R>>::list;
};

// f(field) for each field of R, in order.
template <DescribedRecord R, class F> constexpr void ForEachField(F&& f) {
  std::apply([&f](const auto&... field) { (f(field), ...); }, TFields<std::remove_cv_t<R>>::list);
}

template <> struct TFields<TJwwEntAttr> {
  using R = TJwwEntAttr;
  static constexpr auto list =
      std::tuple{Field("IPNo", &R::IPNo), Field("LGrp", &R::LGrp), Field("Lay", &R::Lay),
                 Field("Col", &R::Col),   Field("Ltp", &R::Ltp),   Field("Wid", &R::Wid),
                 Field("Attr", &R::Attr)};
};

template <> struct TFields<TJwwEntLine> {
  using R = TJwwEntLine;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("CrvNo", &R::CrvNo), Length("x1", &R::x1),
                 Length("y1", &R::y1),  Length("x2", &R::x2),      Length("y2", &R::y2)};
};

template <> struct TFields<TJwwEntCircle> {
  using R = TJwwEntCircle;
  static constexpr auto list = std::tuple{Field("att", &R::att), Length("cx", &R::cx),
                                          Length("cy", &R::cy), Length("cr", &R::cr)};
};

template <> struct TFields<TJwwEntArc> {
  using R = TJwwEntArc;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Length("cx", &R::cx), Length("cy", &R::cy), Length("cr", &R::cr),
      Field("sa", &R::sa),   Field("ea", &R::ea),  Field("he", &R::he),  Field("ka", &R::ka)};
};

// The direction (x2, y2) is a vector, not a point: only the start point is a length.
template <> struct TFields<TJwwEntText> {
  using R = TJwwEntText;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("no", &R::no), Field("cc", &R::cc), Field("cn", &R::cn),
      Field("mw", &R::mw),   Field("mh", &R::mh), Field("md", &R::md), Length("x1", &R::x1),
      Length("y1", &R::y1),  Field("x2", &R::x2), Field("y2", &R::y2), Field("fo", &R::fo),
      Field("st", &R::st)};
};

template <> struct TFields<TJwwEntPnt> {
  using R = TJwwEntPnt;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Length("px", &R::px), Length("py", &R::py)};
};

template <> struct TFields<TJwwEntMark> {
  using R = TJwwEntMark;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Length("px", &R::px),  Length("py", &R::py),
                 Field("bai", &R::bai), Field("ang", &R::ang), Field("cod", &R::cod)};
};

template <> struct TFields<TJwwEntDim> {
  using R = TJwwEntDim;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("lin", &R::lin), Field("txt", &R::txt)};
};

template <> struct TFields<TJwwEntBlk> {
  using R = TJwwEntBlk;
  static constexpr auto list = std::tuple{Field("att", &R::att), Length("px", &R::px),
                                          Length("py", &R::py), Field("nam", &R::nam)};
};

template <> struct TFields<TJwwEntSld2> {
  using R = TJwwEntSld2;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1),
                 Length("y1", &R::y1),  Length("x2", &R::x2),      Length("y2", &R::y2)};
};

template <> struct TFields<TJwwEntSld3> {
  using R = TJwwEntSld3;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1), Length("y1", &R::y1),
      Length("x2", &R::x2),  Length("y2", &R::y2),      Length("x3", &R::x3), Length("y3", &R::y3)};
};

template <> struct TFields<TJwwEntSld4> {
  using R = TJwwEntSld4;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1), Length("y1", &R::y1),
      Length("x2", &R::x2),  Length("y2", &R::y2),      Length("x3", &R::x3), Length("y3", &R::y3),
      Length("x4", &R::x4),  Length("y4", &R::y4)};
};

template <> struct TFields<TJwwEntSldC> {
  using R = TJwwEntSldC;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("cx", &R::cx), Length("cy", &R::cy),
      Length("cr", &R::cr),  Field("he", &R::he),       Field("ka", &R::ka),  Field("sa", &R::sa),
      Field("da", &R::da),   Field("fl", &R::fl)};
};

template <> struct TFields<TJwwEntSldD> {
  using R = TJwwEntSldD;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("cx", &R::cx), Length("cy", &R::cy),
      Length("cr", &R::cr),  Field("he", &R::he),       Field("ka", &R::ka),  Field("sa", &R::sa),
      Field("da", &R::da),   Length("ri", &R::ri)};
};

template <> struct TFields<TJwwPLine> {
  using R = TJwwPLine;
  static constexpr auto list = std::tuple{Length("x1", &R::x1), Length("y1", &R::y1),
                                          Length("x2", &R::x2), Length("y2", &R::y2)};
};

template <> struct TFields<TJwwIndPoint> {
  using R = TJwwIndPoint;
  static constexpr auto list = std::tuple{Field("flg", &R::flg), Length("x", &R::x),
                                          Length("y", &R::y), Field("sta", &R::sta)};
};

template <> struct TFields<TJwwEntNo> {
  using R = TJwwEntNo;
  static constexpr auto list = std::tuple{Field("yn", &R::yn), Field("no", &R::no)};
};

template <> struct TFields<TJwwMojisyu> {
  using R = TJwwMojisyu;
  static constexpr auto list =
      std::tuple{Field("W", &R::W), Field("H", &R::H), Field("D", &R::D), Field("C", &R::C)};
};

template <> struct TFields<TJwwWriterState> {
  using R = TJwwWriterState;
  static constexpr auto list =
      std::tuple{Field("w_FlgLGrp", &R::w_FlgLGrp), Field("w_FlgLay", &R::w_FlgLay),
                 Field("w_FlgCol", &R::w_FlgCol),   Field("w_FlgLtp", &R::w_FlgLtp),
                 Field("w_FlgWid", &R::w_FlgWid),   Field("w_FlgMjs", &R::w_FlgMjs),
                 Field("w_FlgMbs", &R::w_FlgMbs),   Field("w_FlgFont", &R::w_FlgFont),
                 Field("w_FlgPCol", &R::w_FlgPCol), Field("w_FlgSCol", &R::w_FlgSCol),
                 Field("w_IPNo", &R::w_IPNo),       Field("w_LGrp", &R::w_LGrp),
                 Field("w_Lay", &R::w_Lay),         Field("w_Col", &R::w_Col),
                 Field("w_Ltp", &R::w_Ltp),         Field("w_Wid", &R::w_Wid),
                 Field("w_Mjs", &R::w_Mjs),         Field("w_MjsW", &R::w_MjsW),
                 Field("w_MjsH", &R::w_MjsH),       Field("w_MjsD", &R::w_MjsD),
                 Field("w_MjsC", &R::w_MjsC),       Field("w_Mbs", &R::w_Mbs),
                 Field("w_Font", &R::w_Font),       Field("w_Attr", &R::w_Attr),
                 Field("w_CrvNo", &R::w_CrvNo),     Field("w_CrvFl", &R::w_CrvFl),
                 Field("w_DimFl", &R::w_DimFl),     Field("w_PtCol", &R::w_PtCol),
                 Field("w_SlCol", &R::w_SlCol)};
};

// --- the entity kinds -----------------------------------------------------------------

// Every kind in the order of its number: the number (TJwwEntNo::yn), the record type,
// the model's array and count members, and the count-sized view of TJGdata.
#define JWW_ENT_KINDS(X)                                                                           \
  X(kEntLine, TJwwEntLine, EntLine, EntLineN, Lines)                                               \
  X(kEntCirc, TJwwEntCircle, EntCirc, EntCircN, Circles)                                           \
  X(kEntArc, TJwwEntArc, EntArc, EntArcN, Arcs)                                                    \
  X(kEntText, TJwwEntText, EntText, EntTextN, Texts)                                               \
  X(kEntPnt, TJwwEntPnt, EntPnt, EntPntN, Points)                                                  \
  X(kEntMark, TJwwEntMark, EntMark, EntMarkN, Marks)                                               \
  X(kEntDim, TJwwEntDim, EntDim, EntDimN, Dims)                                                    \
  X(kEntBlk, TJwwEntBlk, EntBlk, EntBlkN, Blocks)                                                  \
  X(kEntSld2, TJwwEntSld2, EntSld2, EntSld2N, Solids2)                                             \
  X(kEntSld3, TJwwEntSld3, EntSld3, EntSld3N, Solids3)                                             \
  X(kEntSld4, TJwwEntSld4, EntSld4, EntSld4N, Solids4)                                             \
  X(kEntSldC, TJwwEntSldC, EntSldC, EntSldCN, SolidsC)                                             \
  X(kEntSldE, TJwwEntSldC, EntSldE, EntSldEN, SolidsE)                                             \
  X(kEntSldO, TJwwEntSldD, EntSldO, EntSldON, SolidsO)                                             \
  X(kEntSldG, TJwwEntSldD, EntSldG, EntSldGN, SolidsG)

// Each kind as a type, TKindEntLine for kind 1 and so on: yn, Rec, name (the array
// member's), countName, and the members of a model jg (a TJGdata, const or not).
#define JWW_ENT_KIND_TYPE(yn_, Rec_, array_, count_, view_)                                        \
  struct TKind##array_ {                                                                           \
    static constexpr int32_t yn = yn_;                                                             \
    using Rec = Rec_;                                                                              \
    static constexpr const char* name = #array_;                                                   \
    static constexpr const char* countName = #count_;                                              \
    template <class G> static auto& Array(G& jg) { return jg.array_; }                             \
    template <class G> static auto& Count(G& jg) { return jg.count_; }                             \
    template <class G> static auto View(G& jg) { return jg.view_(); }                              \
  };
JWW_ENT_KINDS(JWW_ENT_KIND_TYPE)
#undef JWW_ENT_KIND_TYPE

// Whether R is the record type of some kind.
template <class R>
inline constexpr bool kIsEntRecord = [] {
  bool any = false;
#define JWW_ENT_KIND_IS(yn_, Rec_, array_, count_, view_) any = any || std::is_same_v<R, Rec_>;
  JWW_ENT_KINDS(JWW_ENT_KIND_IS)
#undef JWW_ENT_KIND_IS
  return any;
}();

// f(kind) for every kind, in the order of the numbers; kind is a TKind... value.
template <class F> constexpr void ForEachKind(F&& f) {
#define JWW_ENT_KIND_CALL(yn_, Rec_, array_, count_, view_) f(TKind##array_{});
  JWW_ENT_KINDS(JWW_ENT_KIND_CALL)
#undef JWW_ENT_KIND_CALL
}

// f(kind) for the kind numbered yn; false, and no call, for a number of no kind.
template <class F> constexpr bool WithEntKind(int32_t yn, F&& f) {
  switch (yn) {
#define JWW_ENT_KIND_CASE(yn_, Rec_, array_, count_, view_)                                        \
  case yn_:                                                                                        \
    f(TKind##array_{});                                                                            \
    return true;
    JWW_ENT_KINDS(JWW_ENT_KIND_CASE)
#undef JWW_ENT_KIND_CASE
  default:
    return false;
  }
}

} // namespace JwwGaibu

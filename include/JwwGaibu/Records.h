// The records of the model, each with the description of its fields beside it, and
// the entity kinds: their numbers and the list JWW_ENT_KINDS that code over every
// kind is written from. A record added or changed here is described here, and a
// record whose description misses a member does not compile.
//
// JwwGaibu.h includes this header (installed, <JwwGaibu/Records.h>); include
// JwwGaibu.h, not this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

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

// --- the records ---------------------------------------------------------------------

// Units of the record fields. The host writes lengths in one of two units:
// - file units: paper millimetres when the file holds "bz" (Zusun: the batch
//   file's #bz directive asks for it), otherwise the drawing's own units, which
//   are paper millimetres times the scale of the entity's layer group
//   (LGrpScale[att.LGrp]; PaperToFileFactor gives the factor for either case).
//   These are every coordinate and radius: line x1 y1 x2 y2; circle and arc cx cy
//   cr; text and dimension-text start point x1 y1; point and marker px py; block
//   px py; the solids' corners, centres, cr and ri; the dimension line lin; the
//   indicated points IPoints x y; the area AreaX1..AreaY2.
// - paper millimetres always: the character sizes mw mh md of texts (and
//   Mojisyu W H D, CurMjsW/H/D), the paper size ZumenXsize ZumenYsize. In a file
//   without "bz" a text's box on the drawing is therefore its sizes times the
//   scale, while its start point is already in drawing units.
// Angles are in degrees, as the host writes them: arc sa ea ka, marker ang, the
// round solids' ka sa da, the axis angle Jikukaku. A text's direction (x2, y2) is
// a vector whose angle alone counts. No unit: he (an ellipse's flatness ratio),
// bai (a marker's size factor), colours, codes and counts.

// The common attributes of one entity.
struct TJwwEntAttr {
  int32_t IPNo = 0; // indicated-point mark ("hhp"), 0 when none
  int32_t LGrp = 0; // layer group 0..15
  int32_t Lay = 0;  // layer 0..15
  int32_t Col = 0;  // line colour; point colour for points, kind colour for texts
  int32_t Ltp = 0;  // line type
  int32_t Wid = 0;  // line width
  int32_t Attr = 0; // attribute bits 1, 2, 4, 8, 16 ("z1".."z5")
};

template <> struct TFields<TJwwEntAttr> {
  using R = TJwwEntAttr;
  static constexpr auto list =
      std::tuple{Field("IPNo", &R::IPNo), Field("LGrp", &R::LGrp), Field("Lay", &R::Lay),
                 Field("Col", &R::Col),   Field("Ltp", &R::Ltp),   Field("Wid", &R::Wid),
                 Field("Attr", &R::Attr)};
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int32_t CrvNo = 0; // curve group, 0 when none
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

template <> struct TFields<TJwwEntLine> {
  using R = TJwwEntLine;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("CrvNo", &R::CrvNo), Length("x1", &R::x1),
                 Length("y1", &R::y1),  Length("x2", &R::x2),      Length("y2", &R::y2)};
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

template <> struct TFields<TJwwEntCircle> {
  using R = TJwwEntCircle;
  static constexpr auto list = std::tuple{Field("att", &R::att), Length("cx", &R::cx),
                                          Length("cy", &R::cy), Length("cr", &R::cr)};
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
  double sa = 0; // start angle, as written by the host
  double ea = 0; // end angle
  double he = 0; // flatness ratio of the ellipse
  double ka = 0; // tilt angle of the ellipse
};

template <> struct TFields<TJwwEntArc> {
  using R = TJwwEntArc;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Length("cx", &R::cx), Length("cy", &R::cy), Length("cr", &R::cr),
      Field("sa", &R::sa),   Field("ea", &R::ea),  Field("he", &R::he),  Field("ka", &R::ka)};
};

struct TJwwEntText {
  TJwwEntAttr att;
  int32_t no = 0;                // text form code 0..9 from the keyword
  int32_t cc = 0;                // base-point code 0..8
  int32_t cn = 0;                // text kind
  double mw = 0, mh = 0, md = 0; // character width, height, spacing
  double x1 = 0, y1 = 0;         // start point
  double x2 = 0, y2 = 0;         // direction vector
  std::u16string fo;             // font name
  std::u16string st;             // the text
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

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

template <> struct TFields<TJwwEntPnt> {
  using R = TJwwEntPnt;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Length("px", &R::px), Length("py", &R::py)};
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0;
  double bai = 0;  // scale factor
  double ang = 0;  // angle
  int32_t cod = 0; // marker code
};

template <> struct TFields<TJwwEntMark> {
  using R = TJwwEntMark;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Length("px", &R::px),  Length("py", &R::py),
                 Field("bai", &R::bai), Field("ang", &R::ang), Field("cod", &R::cod)};
};

struct TJwwEntDim {
  TJwwEntAttr att; // attributes in force when the text line came
  TJwwEntLine lin; // the dimension line
  TJwwEntText txt; // the dimension's text
};

template <> struct TFields<TJwwEntDim> {
  using R = TJwwEntDim;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("lin", &R::lin), Field("txt", &R::txt)};
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

template <> struct TFields<TJwwEntBlk> {
  using R = TJwwEntBlk;
  static constexpr auto list = std::tuple{Field("att", &R::att), Length("px", &R::px),
                                          Length("py", &R::py), Field("nam", &R::nam)};
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

template <> struct TFields<TJwwEntSld2> {
  using R = TJwwEntSld2;
  static constexpr auto list =
      std::tuple{Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1),
                 Length("y1", &R::y1),  Length("x2", &R::x2),      Length("y2", &R::y2)};
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

template <> struct TFields<TJwwEntSld3> {
  using R = TJwwEntSld3;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1), Length("y1", &R::y1),
      Length("x2", &R::x2),  Length("y2", &R::y2),      Length("x3", &R::x3), Length("y3", &R::y3)};
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

template <> struct TFields<TJwwEntSld4> {
  using R = TJwwEntSld4;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("x1", &R::x1), Length("y1", &R::y1),
      Length("x2", &R::x2),  Length("y2", &R::y2),      Length("x3", &R::x3), Length("y3", &R::y3),
      Length("x4", &R::x4),  Length("y4", &R::y4)};
};

// Circular solid with an integer code ("sc", "se").
struct TJwwEntSldC {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0, cy = 0, cr = 0;
  double he = 0, ka = 0; // flatness ratio, tilt angle
  double sa = 0, da = 0; // the two angles
  int32_t fl = 0;        // code
};

template <> struct TFields<TJwwEntSldC> {
  using R = TJwwEntSldC;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("cx", &R::cx), Length("cy", &R::cy),
      Length("cr", &R::cr),  Field("he", &R::he),       Field("ka", &R::ka),  Field("sa", &R::sa),
      Field("da", &R::da),   Field("fl", &R::fl)};
};

// Circular solid with a second radius ("so", "sg").
struct TJwwEntSldD {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0, cy = 0, cr = 0;
  double he = 0, ka = 0;
  double sa = 0, da = 0;
  double ri = 0;
};

template <> struct TFields<TJwwEntSldD> {
  using R = TJwwEntSldD;
  static constexpr auto list = std::tuple{
      Field("att", &R::att), Field("Color", &R::Color), Length("cx", &R::cx), Length("cy", &R::cy),
      Length("cr", &R::cr),  Field("he", &R::he),       Field("ka", &R::ka),  Field("sa", &R::sa),
      Field("da", &R::da),   Length("ri", &R::ri)};
};

// One segment of the pending polyline.
struct TJwwPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

template <> struct TFields<TJwwPLine> {
  using R = TJwwPLine;
  static constexpr auto list = std::tuple{Length("x1", &R::x1), Length("y1", &R::y1),
                                          Length("x2", &R::x2), Length("y2", &R::y2)};
};

// Indicated point; sta: 0 plain, 1 "-", 2 "ln", 3 "ci", 4 "ch".
struct TJwwIndPoint {
  bool flg = false;
  double x = 0, y = 0;
  int32_t sta = 0;
};

template <> struct TFields<TJwwIndPoint> {
  using R = TJwwIndPoint;
  static constexpr auto list = std::tuple{Field("flg", &R::flg), Length("x", &R::x),
                                          Length("y", &R::y), Field("sta", &R::sta)};
};

// One entry of the entity order list: kind number and index in the kind's array.
struct TJwwEntNo {
  int32_t yn = 0;
  int32_t no = 0;
};

template <> struct TFields<TJwwEntNo> {
  using R = TJwwEntNo;
  static constexpr auto list = std::tuple{Field("yn", &R::yn), Field("no", &R::no)};
};

// Kind numbers (TJwwEntNo::yn).
enum : int32_t {
  kEntLine = 1,
  kEntCirc = 2,
  kEntArc = 3,
  kEntText = 4,
  kEntPnt = 5,
  kEntMark = 6,
  kEntDim = 7,
  kEntBlk = 8,
  kEntSld2 = 9,
  kEntSld3 = 10,
  kEntSld4 = 11,
  kEntSldC = 12,
  kEntSldE = 13,
  kEntSldO = 14,
  kEntSldG = 15,
};

// Character width, height, spacing and colour of one text kind.
struct TJwwMojisyu {
  double W = 0, H = 0, D = 0;
  int32_t C = 0;
};

template <> struct TFields<TJwwMojisyu> {
  using R = TJwwMojisyu;
  static constexpr auto list =
      std::tuple{Field("W", &R::W), Field("H", &R::H), Field("D", &R::D), Field("C", &R::C)};
};

// The writer state: while reading, the attributes in force and the capture flags;
// while writing, the state last written and the force flags. TJGdata keeps it
// private; GetWriterState gives a copy, for tools and dumps that want to see it.
struct TJwwWriterState {
  bool w_FlgLGrp = false, w_FlgLay = false, w_FlgCol = false, w_FlgLtp = false, w_FlgWid = false,
       w_FlgMjs = false, w_FlgMbs = false, w_FlgFont = false, w_FlgPCol = false, w_FlgSCol = false;
  int32_t w_IPNo = 0;
  int32_t w_LGrp = 0, w_Lay = 0, w_Col = 0, w_Ltp = 0, w_Wid = 0;
  int32_t w_Mjs = 0;
  double w_MjsW = 0, w_MjsH = 0, w_MjsD = 0;
  int32_t w_MjsC = 0;
  int32_t w_Mbs = 0;
  std::u16string w_Font;
  int32_t w_Attr = 0;
  int32_t w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  int32_t w_PtCol = 0, w_SlCol = 0;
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

// The number of kinds. They are numbered 1 to kEntKindCount in the order of the list,
// so a table indexed by kind number has kEntKindCount + 1 slots (slot 0 unused).
#define JWW_ENT_KIND_ONE(yn_, Rec_, array_, count_, view_) +1
inline constexpr int32_t kEntKindCount = 0 JWW_ENT_KINDS(JWW_ENT_KIND_ONE);
#undef JWW_ENT_KIND_ONE
static_assert([] {
  int32_t next = 1;
  bool inOrder = true;
#define JWW_ENT_KIND_NEXT(yn_, Rec_, array_, count_, view_) inOrder = inOrder && (yn_) == next++;
  JWW_ENT_KINDS(JWW_ENT_KIND_NEXT)
#undef JWW_ENT_KIND_NEXT
  return inOrder;
}(), "JWW_ENT_KINDS lists the kinds by their numbers 1, 2, 3 ... in order");

// --- every member described -------------------------------------------------------

namespace RecordsDetail {

// Converts to any member type; counts the members of an aggregate record by how many
// of it the record's braces take.
struct TAnyField {
  template <class T> operator T() const;
};
template <class R, class... A> constexpr size_t MemberCount() {
  if constexpr (requires { R{A{}..., TAnyField{}}; })
    return MemberCount<R, A..., TAnyField>();
  else
    return sizeof...(A);
}

template <class A, class B> constexpr bool SameMember(A a, B b) {
  if constexpr (std::is_same_v<A, B>)
    return a == b;
  else
    return false;
}

// TFields<R> names as many fields as R has members, each member once.
template <class R> constexpr bool DescribesEveryMember() {
  constexpr auto& list = TFields<R>::list;
  constexpr size_t n = std::tuple_size_v<std::remove_cvref_t<decltype(list)>>;
  if (n != MemberCount<R>()) return false;
  return []<size_t... I>(std::index_sequence<I...>) {
    size_t same = 0;
    auto count = [&same]<size_t K>(std::integral_constant<size_t, K>) {
      ((same += SameMember(std::get<K>(list).member, std::get<I>(list).member) ? 1 : 0), ...);
    };
    (count(std::integral_constant<size_t, I>{}), ...);
    return same == sizeof...(I); // each field is the same member as itself only
  }(std::make_index_sequence<n>{});
}

} // namespace RecordsDetail

#define JWW_DESCRIBES_EVERY_MEMBER(R)                                                              \
  static_assert(RecordsDetail::DescribesEveryMember<R>(),                                         \
                "TFields<" #R "> must list every member of " #R " once")
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntAttr);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntLine);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntCircle);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntArc);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntText);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntPnt);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntMark);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntDim);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntBlk);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntSld2);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntSld3);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntSld4);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntSldC);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntSldD);
JWW_DESCRIBES_EVERY_MEMBER(TJwwPLine);
JWW_DESCRIBES_EVERY_MEMBER(TJwwIndPoint);
JWW_DESCRIBES_EVERY_MEMBER(TJwwEntNo);
JWW_DESCRIBES_EVERY_MEMBER(TJwwMojisyu);
JWW_DESCRIBES_EVERY_MEMBER(TJwwWriterState);

} // namespace JwwGaibu

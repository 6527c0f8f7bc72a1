// Adding entities to the model through the C interface: the setters and the
// adders, each adder also with the attributes of a record (the ...At form).
#include "Convert.h"
#include "Handle.h"
#include "RecordIn.h"

namespace JwgCapi {
namespace {

// Runs f on the TJGdata inside the handle, by way of Changing, and answers JWG_OK once f has
// returned. Whatever f returns is dropped, so a command whose outcome matters to the caller has to
// hand it out another way, as jwg_A_Ent does through done. It serves the commands that take
// numbers only and have nothing to convert first.
template <class F> int32_t Do(jwg_model* m, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    f(h.jg);
    return JWG_OK;
  });
}

// Do for a command with one string. TextIn turns s and n into UTF-16 before f is called, so a
// string it refuses leaves the model without the new setting or entity. The converted string is a
// local of this call: the reference f receives is good only until f returns.
template <class F> int32_t DoText(jwg_model* m, const char* s, int32_t n, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string text;
    // This form relies on JWG_OK being zero: any other status counts as a failure and becomes the
    // result of the whole call.
    if (const int32_t status = TextIn(h, s, n, text)) return status;
    f(h.jg, text);
    return JWG_OK;
  });
}

// at as the C++ record; false (recorded) for a null pointer.
int32_t AttrIn(const jwg_model& m, const jwg_EntAttr* at, JwwGaibu::TJwwEntAttr& out) {
  // A null record is an error, not a request for default attributes; a caller with no attributes
  // to give uses the adder without At. The status goes back through DoAt or DoAtText, which return
  // it before the adder runs.
  if (!at) return Fail(m, JWG_ERR_ARGUMENT, "no attributes (a null jwg_EntAttr)");
  // GetRecord takes bytes and not a jwg_EntAttr, hence the cast. The static_assert further down
  // ties the size of the C struct to the layout of the C++ record.
  GetRecord(reinterpret_cast<const unsigned char*>(at), out);
  return JWG_OK;
}

// Do for an adder with attributes. They are read into a new TJwwEntAttr on each call, so the
// caller's struct is only read, and f works on the C++ record. With a null at, f is not called.
template <class F> int32_t DoAt(jwg_model* m, const jwg_EntAttr* at, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    JwwGaibu::TJwwEntAttr a;
    if (const int32_t status = AttrIn(h, at, a)) return status;
    f(h.jg, a);
    return JWG_OK;
  });
}

// The attributes are checked before the text, so a call with a null at and a bad string reports
// the null at. Both must be good before f runs: a refused argument never leaves an entity added
// with its attributes but without its text.
template <class F>
int32_t DoAtText(jwg_model* m, const jwg_EntAttr* at, const char* s, int32_t n, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    JwwGaibu::TJwwEntAttr a;
    if (const int32_t status = AttrIn(h, at, a)) return status;
    std::u16string text;
    if (const int32_t status = TextIn(h, s, n, text)) return status;
    f(h.jg, a, text);
    return JWG_OK;
  });
}

// Keeps the C struct and the layout of the C++ record at one size. If a field is added to one side
// only and the sizes drift apart, the build stops here, before AttrIn could read past the caller's
// struct or miss its end.
static_assert(sizeof(jwg_EntAttr) == TLayout<JwwGaibu::TJwwEntAttr>::size);

} // namespace
} // namespace JwgCapi

using namespace JwgCapi;
using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntAttr;
using Text = const std::u16string&;

extern "C" {

// The setters start here. Each hands its numbers to the TJGdata method of the same name without a
// range check of its own, so JWG_OK says that the method ran, not that the value was a sensible
// one.
JWG_API int32_t JWG_CALL jwg_A_LGrp(jwg_model* m, int32_t lgrp) {
  return Do(m, [=](TJGdata& jg) { jg.A_LGrp(lgrp); });
}
JWG_API int32_t JWG_CALL jwg_A_Lay(jwg_model* m, int32_t lay) {
  return Do(m, [=](TJGdata& jg) { jg.A_Lay(lay); });
}
// C has no default arguments, so mode must be given in every call; it goes on to A_Col unchanged.
// The same holds for the mode of jwg_A_Ltp, jwg_A_Mjs and jwg_A_PCol.
JWG_API int32_t JWG_CALL jwg_A_Col(jwg_model* m, int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.A_Col(col, mode); });
}
JWG_API int32_t JWG_CALL jwg_A_Ltp(jwg_model* m, int32_t ltp, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.A_Ltp(ltp, mode); });
}
JWG_API int32_t JWG_CALL jwg_A_Wid(jwg_model* m, int32_t wid) {
  return Do(m, [=](TJGdata& jg) { jg.A_Wid(wid); });
}
JWG_API int32_t JWG_CALL jwg_A_Mjs(jwg_model* m, int32_t mjs, double mw, double mh, double md,
                                   int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.A_Mjs(mjs, mw, mh, md, col, mode); });
}
JWG_API int32_t JWG_CALL jwg_A_Mbs(jwg_model* m, int32_t mbs) {
  return Do(m, [=](TJGdata& jg) { jg.A_Mbs(mbs); });
}
// The only setter in this group that takes a string, and so the only one that can return a status
// from TextIn.
JWG_API int32_t JWG_CALL jwg_A_Font(jwg_model* m, const char* fnt, int32_t n) {
  return DoText(m, fnt, n, [](TJGdata& jg, Text t) { jg.A_Font(t); });
}
JWG_API int32_t JWG_CALL jwg_A_PCol(jwg_model* m, int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.A_PCol(col, mode); });
}
JWG_API int32_t JWG_CALL jwg_A_SCol(jwg_model* m, int32_t col) {
  return Do(m, [=](TJGdata& jg) { jg.A_SCol(col); });
}
JWG_API int32_t JWG_CALL jwg_A_SColRGB(jwg_model* m, int32_t r, int32_t g, int32_t b) {
  return Do(m, [=](TJGdata& jg) { jg.A_SColRGB(r, g, b); });
}
JWG_API int32_t JWG_CALL jwg_A_Attr(jwg_model* m, int32_t att) {
  return Do(m, [=](TJGdata& jg) { jg.A_Attr(att); });
}

// The adders start here, in pairs. This plain form passes no attributes and leaves them to the
// A_Line overload without a record; the At form below passes the caller's own.
JWG_API int32_t JWG_CALL jwg_A_Line(jwg_model* m, double x1, double y1, double x2, double y2) {
  return Do(m, [=](TJGdata& jg) { jg.A_Line(x1, y1, x2, y2); });
}
// C cannot overload, so the A_Line that takes a record first needs a name of its own. The rest of
// the ...At functions follow the same pattern: at comes right after the model, then the arguments
// of the plain form in the same order.
JWG_API int32_t JWG_CALL jwg_A_LineAt(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                      double x2, double y2) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Line(a, x1, y1, x2, y2); });
}
JWG_API int32_t JWG_CALL jwg_A_Ten(jwg_model* m, double x, double y) {
  return Do(m, [=](TJGdata& jg) { jg.A_Ten(x, y); });
}
JWG_API int32_t JWG_CALL jwg_A_TenAt(jwg_model* m, const jwg_EntAttr* at, double x, double y) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Ten(a, x, y); });
}
JWG_API int32_t JWG_CALL jwg_A_Mark(jwg_model* m, double x, double y, double bai, double ang,
                                    int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.A_Mark(x, y, bai, ang, cod); });
}
JWG_API int32_t JWG_CALL jwg_A_MarkAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                      double bai, double ang, int32_t cod) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Mark(a, x, y, bai, ang, cod); });
}
JWG_API int32_t JWG_CALL jwg_A_Circle(jwg_model* m, double x, double y, double r) {
  return Do(m, [=](TJGdata& jg) { jg.A_Circle(x, y, r); });
}
JWG_API int32_t JWG_CALL jwg_A_CircleAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Circle(a, x, y, r); });
}
// The angles sa and ea come before h and ka here, while the jwg_A_Solid... functions with a radius
// take h and ka first. All are doubles, so a mix-up compiles without a word.
JWG_API int32_t JWG_CALL jwg_A_Arc(jwg_model* m, double x, double y, double r, double sa, double ea,
                                   double h, double ka) {
  return Do(m, [=](TJGdata& jg) { jg.A_Arc(x, y, r, sa, ea, h, ka); });
}
JWG_API int32_t JWG_CALL jwg_A_ArcAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                     double r, double sa, double ea, double h, double ka) {
  return DoAt(m, at,
              [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Arc(a, x, y, r, sa, ea, h, ka); });
}
// The string comes last as a pointer and its n, both read by TextIn; the numbers are captured by
// value and reach A_Text unchanged.
JWG_API int32_t JWG_CALL jwg_A_Text(jwg_model* m, int32_t no, double x1, double y1, double x2,
                                    double y2, const char* text, int32_t n) {
  return DoText(m, text, n, [=](TJGdata& jg, Text t) { jg.A_Text(no, x1, y1, x2, y2, t); });
}
JWG_API int32_t JWG_CALL jwg_A_TextAt(jwg_model* m, const jwg_EntAttr* at, int32_t no, double x1,
                                      double y1, double x2, double y2, const char* text,
                                      int32_t n) {
  return DoAtText(m, at, text, n, [=](TJGdata& jg, const TJwwEntAttr& a, Text t) {
    jg.A_Text(a, no, x1, y1, x2, y2, t);
  });
}
// Eight coordinates in two groups, lx1 to ly2 and then tx1 to ty2, each group as two x, y pairs.
// The order matches A_Dim one for one, and since all are doubles only care keeps it so.
JWG_API int32_t JWG_CALL jwg_A_Dim(jwg_model* m, double lx1, double ly1, double lx2, double ly2,
                                   double tx1, double ty1, double tx2, double ty2, const char* text,
                                   int32_t n) {
  return DoText(m, text, n,
                [=](TJGdata& jg, Text t) { jg.A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, t); });
}
JWG_API int32_t JWG_CALL jwg_A_DimAt(jwg_model* m, const jwg_EntAttr* at, double lx1, double ly1,
                                     double lx2, double ly2, double tx1, double ty1, double tx2,
                                     double ty2, const char* text, int32_t n) {
  return DoAtText(m, at, text, n, [=](TJGdata& jg, const TJwwEntAttr& a, Text t) {
    jg.A_Dim(a, lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, t);
  });
}
// Two, three or four points as x, y pairs: the digit in the name is the number of points, and it
// has to agree with the TJGdata method called.
JWG_API int32_t JWG_CALL jwg_A_Solid2(jwg_model* m, double x1, double y1, double x2, double y2) {
  return Do(m, [=](TJGdata& jg) { jg.A_Solid2(x1, y1, x2, y2); });
}
JWG_API int32_t JWG_CALL jwg_A_Solid2At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Solid2(a, x1, y1, x2, y2); });
}
JWG_API int32_t JWG_CALL jwg_A_Solid3(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3) {
  return Do(m, [=](TJGdata& jg) { jg.A_Solid3(x1, y1, x2, y2, x3, y3); });
}
JWG_API int32_t JWG_CALL jwg_A_Solid3At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2, double x3, double y3) {
  return DoAt(m, at,
              [=](TJGdata& jg, const TJwwEntAttr& a) { jg.A_Solid3(a, x1, y1, x2, y2, x3, y3); });
}
JWG_API int32_t JWG_CALL jwg_A_Solid4(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3, double x4, double y4) {
  return Do(m, [=](TJGdata& jg) { jg.A_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
JWG_API int32_t JWG_CALL jwg_A_Solid4At(jwg_model* m, const jwg_EntAttr* at, double x1, double y1,
                                        double x2, double y2, double x3, double y3, double x4,
                                        double y4) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) {
    jg.A_Solid4(a, x1, y1, x2, y2, x3, y3, x4, y4);
  });
}
// The last argument is an int32_t cod here and in jwg_A_SolidD, but a double ri in jwg_A_SolidO
// and jwg_A_SolidG. The seven doubles before it have the same order in all four.
JWG_API int32_t JWG_CALL jwg_A_SolidC(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.A_SolidC(x, y, r, h, ka, sa, da, cod); });
}
JWG_API int32_t JWG_CALL jwg_A_SolidCAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        int32_t cod) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) {
    jg.A_SolidC(a, x, y, r, h, ka, sa, da, cod);
  });
}
JWG_API int32_t JWG_CALL jwg_A_SolidD(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.A_SolidD(x, y, r, h, ka, sa, da, cod); });
}
JWG_API int32_t JWG_CALL jwg_A_SolidDAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        int32_t cod) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) {
    jg.A_SolidD(a, x, y, r, h, ka, sa, da, cod);
  });
}
JWG_API int32_t JWG_CALL jwg_A_SolidO(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri) {
  return Do(m, [=](TJGdata& jg) { jg.A_SolidO(x, y, r, h, ka, sa, da, ri); });
}
JWG_API int32_t JWG_CALL jwg_A_SolidOAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        double ri) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) {
    jg.A_SolidO(a, x, y, r, h, ka, sa, da, ri);
  });
}
JWG_API int32_t JWG_CALL jwg_A_SolidG(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri) {
  return Do(m, [=](TJGdata& jg) { jg.A_SolidG(x, y, r, h, ka, sa, da, ri); });
}
JWG_API int32_t JWG_CALL jwg_A_SolidGAt(jwg_model* m, const jwg_EntAttr* at, double x, double y,
                                        double r, double h, double ka, double sa, double da,
                                        double ri) {
  return DoAt(m, at, [=](TJGdata& jg, const TJwwEntAttr& a) {
    jg.A_SolidG(a, x, y, r, h, ka, sa, da, ri);
  });
}

// Adds one entity of kind yn from a caller's struct of size bytes. The kind is known only at run
// time, so WithRecordIn picks the record type and calls the generic lambda with it.
JWG_API int32_t JWG_CALL jwg_A_Ent(jwg_model* m, int32_t yn, const void* rec, int32_t size,
                                   int32_t* done) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    return WithRecordIn(h, yn, rec, size, [&](const auto& r) {
      // A false from A_Ent does not turn into an error status: it reaches the caller only as 0 in
      // done. When WithRecordIn refuses the record the lambda is not run and done keeps its old
      // value, so look at the status before done. A null done is allowed.
      const bool added = h.jg.A_Ent(yn, r);
      if (done) *done = added ? 1 : 0;
    });
  });
}

} // extern "C"

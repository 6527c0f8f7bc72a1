// Writing through the C interface: Save, the state and entity commands of the
// command buffer, and the re-emission with its overrides by name.
#include "Convert.h"
#include "Handle.h"
#include "RecordIn.h"

#include <algorithm>
#include <vector>

namespace JwgCapi {
namespace {

// Runs f on the handle's TJGdata and answers JWG_OK when it returns. A command with a result of
// its own writes it through a pointer inside f, as jwg_S_EntAll does with completed, since the
// value f returns is not looked at.
template <class F> int32_t Do(jwg_model* m, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    f(h.jg);
    return JWG_OK;
  });
}

// For the commands with one string: it is converted first, and if TextIn refuses it the status
// goes back and f is not called, so nothing of that command is written.
template <class F> int32_t DoText(jwg_model* m, const char* s, int32_t n, F&& f) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string text;
    if (const int32_t status = TextIn(h, s, n, text)) return status;
    f(h.jg, text);
    return JWG_OK;
  });
}

// The common end of jwg_Save and jwg_SaveW, once the path is UTF-16. It turns the three-way
// outcome of Save into a status: Written is JWG_OK, and either kind of failure is JWG_ERR_SAVE
// with a message that tells them apart.
int32_t SavePath(jwg_model& m, const std::u16string& path, int32_t* result) {
  const JwwGaibu::TSaveResult r = m.jg.Save(path);
  // Set before the switch, so that the caller has the exact outcome on a failure too, where the
  // status alone does not say whether a file is left at the path.
  if (result) *result = static_cast<int32_t>(r);
  switch (r) {
  case JwwGaibu::TSaveResult::Written:
    return JWG_OK;
  case JwwGaibu::TSaveResult::FailedDeleted:
    return Fail(m, JWG_ERR_SAVE, "cannot write " + Words(path) + ": nothing is left at that path");
  // Takes every outcome not named above, so a new TSaveResult value would be reported as a failure
  // that leaves the path as it was until it gets a case of its own.
  default:
    return Fail(m, JWG_ERR_SAVE, "cannot write " + Words(path) + ": what is at that path stays");
  }
}

// Builds the C++ overrides from the C struct. The bit in set decides, not the value, so zero can
// be an override: with set = JWG_SET_LAY and Lay = 0, Lay is overridden with 0 and the other
// flagged fields stay as TEntOverrides makes them. A null o gives a TEntOverrides with nothing
// changed.
JwwGaibu::TEntOverrides OverridesIn(const jwg_Overrides* o) {
  JwwGaibu::TEntOverrides r;
  if (!o) return r;
  if (o->set & JWG_SET_LGRP) r.LGrp = o->LGrp;
  if (o->set & JWG_SET_LAY) r.Lay = o->Lay;
  if (o->set & JWG_SET_COL) r.Col = o->Col;
  if (o->set & JWG_SET_LTP) r.Ltp = o->Ltp;
  if (o->set & JWG_SET_WID) r.Wid = o->Wid;
  if (o->set & JWG_SET_TEXTCOL) r.TextCol = o->TextCol;
  if (o->set & JWG_SET_MBS) r.Mbs = o->Mbs;
  // SolidRGB has no bit in set and is copied whenever o is not null, so a caller must fill it in
  // even when set is 0.
  r.SolidRGB = o->SolidRGB;
  return r;
}

} // namespace
} // namespace JwgCapi

using namespace JwgCapi;
using JwwGaibu::TJGdata;

extern "C" {

// result is written only after Save has run. If the path cannot be converted, the status comes
// from TextIn and result keeps its old value.
JWG_API int32_t JWG_CALL jwg_Save(jwg_model* m, const char* path, int32_t n, int32_t* result) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string p;
    if (const int32_t s = TextIn(h, path, n, p)) return s;
    return SavePath(h, p, result);
  });
}

// The same save for a caller whose path is already in 16-bit units, read by PathInW instead of
// TextIn. From there on both share SavePath, so statuses, messages and result are alike.
JWG_API int32_t JWG_CALL jwg_SaveW(jwg_model* m, const uint16_t* path, int32_t n, int32_t* result) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string p;
    if (const int32_t s = PathInW(h, path, n, p)) return s;
    return SavePath(h, p, result);
  });
}

// The write bench calls S_Init on each fresh model before its first command and before it sets
// MojiCode or saves; a C caller can follow the same order.
JWG_API int32_t JWG_CALL jwg_S_Init(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_Init(); });
}
JWG_API int32_t JWG_CALL jwg_StopJwwGaibu(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.StopJwwGaibu(); });
}
JWG_API int32_t JWG_CALL jwg_SendMem(jwg_model* m, const char* s, int32_t n) {
  return DoText(m, s, n, [](TJGdata& jg, const std::u16string& t) { jg.SendMem(t); });
}
JWG_API int32_t JWG_CALL jwg_S_Comment(jwg_model* m, const char* s, int32_t n) {
  return DoText(m, s, n, [](TJGdata& jg, const std::u16string& t) { jg.S_Comment(t); });
}
JWG_API int32_t JWG_CALL jwg_S_Area(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_Area(); });
}
// The state commands, like the entity commands after them, are passed on in the order of the
// calls. Nothing here sorts, checks or merges them, so the caller has to send a state before the
// entities meant to have it.
JWG_API int32_t JWG_CALL jwg_S_LGrp(jwg_model* m, int32_t lgrp) {
  return Do(m, [=](TJGdata& jg) { jg.S_LGrp(lgrp); });
}
JWG_API int32_t JWG_CALL jwg_S_Lay(jwg_model* m, int32_t lay) {
  return Do(m, [=](TJGdata& jg) { jg.S_Lay(lay); });
}
JWG_API int32_t JWG_CALL jwg_S_Col(jwg_model* m, int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.S_Col(col, mode); });
}
JWG_API int32_t JWG_CALL jwg_S_Ltp(jwg_model* m, int32_t ltp, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.S_Ltp(ltp, mode); });
}
JWG_API int32_t JWG_CALL jwg_S_Wid(jwg_model* m, int32_t wid) {
  return Do(m, [=](TJGdata& jg) { jg.S_Wid(wid); });
}
JWG_API int32_t JWG_CALL jwg_S_Mjs(jwg_model* m, int32_t mjs, double mw, double mh, double md,
                                   int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.S_Mjs(mjs, mw, mh, md, col, mode); });
}
JWG_API int32_t JWG_CALL jwg_S_Mbs(jwg_model* m, int32_t mbs) {
  return Do(m, [=](TJGdata& jg) { jg.S_Mbs(mbs); });
}
JWG_API int32_t JWG_CALL jwg_S_Font(jwg_model* m, const char* fnt, int32_t n) {
  return DoText(m, fnt, n, [](TJGdata& jg, const std::u16string& t) { jg.S_Font(t); });
}
JWG_API int32_t JWG_CALL jwg_S_PCol(jwg_model* m, int32_t col, int32_t mode) {
  return Do(m, [=](TJGdata& jg) { jg.S_PCol(col, mode); });
}
JWG_API int32_t JWG_CALL jwg_S_SCol(jwg_model* m, int32_t col) {
  return Do(m, [=](TJGdata& jg) { jg.S_SCol(col); });
}
JWG_API int32_t JWG_CALL jwg_S_SColRGB(jwg_model* m, int32_t r, int32_t g, int32_t b) {
  return Do(m, [=](TJGdata& jg) { jg.S_SColRGB(r, g, b); });
}
JWG_API int32_t JWG_CALL jwg_S_Attr(jwg_model* m, int32_t att) {
  return Do(m, [=](TJGdata& jg) { jg.S_Attr(att); });
}
// The S_Attr overload with five values, under a name of its own because C cannot overload. All
// five must be given, and they are passed on in order.
JWG_API int32_t JWG_CALL jwg_S_Attr5(jwg_model* m, int32_t at1, int32_t at2, int32_t at3,
                                     int32_t at4, int32_t at5) {
  return Do(m, [=](TJGdata& jg) { jg.S_Attr(at1, at2, at3, at4, at5); });
}

JWG_API int32_t JWG_CALL jwg_S_Line(jwg_model* m, double x1, double y1, double x2, double y2) {
  return Do(m, [=](TJGdata& jg) { jg.S_Line(x1, y1, x2, y2); });
}
// Of the five S_PLine functions only jwg_S_PLineSet takes coordinates. The others carry no data
// and act on what the TJGdata holds, so their order matters and is left to the caller.
JWG_API int32_t JWG_CALL jwg_S_PLineStart(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_PLineStart(); });
}
JWG_API int32_t JWG_CALL jwg_S_PLineEnd(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_PLineEnd(); });
}
JWG_API int32_t JWG_CALL jwg_S_PLine(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_PLine(); });
}
JWG_API int32_t JWG_CALL jwg_S_PLineReset(jwg_model* m) {
  return Do(m, [](TJGdata& jg) { jg.S_PLineReset(); });
}
JWG_API int32_t JWG_CALL jwg_S_PLineSet(jwg_model* m, double px1, double py1, double px2,
                                        double py2) {
  return Do(m, [=](TJGdata& jg) { jg.S_PLineSet(px1, py1, px2, py2); });
}
JWG_API int32_t JWG_CALL jwg_S_Ten(jwg_model* m, double x, double y) {
  return Do(m, [=](TJGdata& jg) { jg.S_Ten(x, y); });
}
JWG_API int32_t JWG_CALL jwg_S_Mark(jwg_model* m, double x, double y, double bai, double ang,
                                    int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.S_Mark(x, y, bai, ang, cod); });
}
JWG_API int32_t JWG_CALL jwg_S_Circle(jwg_model* m, double x, double y, double r) {
  return Do(m, [=](TJGdata& jg) { jg.S_Circle(x, y, r); });
}
// The order is r, sa, ea, h, ka, but r, h, ka, sa, da in jwg_S_SolidC and its three siblings; the
// compiler cannot notice a swap among doubles.
JWG_API int32_t JWG_CALL jwg_S_Arc(jwg_model* m, double x, double y, double r, double sa, double ea,
                                   double h, double ka) {
  return Do(m, [=](TJGdata& jg) { jg.S_Arc(x, y, r, sa, ea, h, ka); });
}
JWG_API int32_t JWG_CALL jwg_S_Text(jwg_model* m, int32_t no, double x1, double y1, double x2,
                                    double y2, const char* text, int32_t n) {
  return DoText(m, text, n,
                [=](TJGdata& jg, const std::u16string& t) { jg.S_Text(no, x1, y1, x2, y2, t); });
}
JWG_API int32_t JWG_CALL jwg_S_Dim(jwg_model* m, double lx1, double ly1, double lx2, double ly2,
                                   double tx1, double ty1, double tx2, double ty2, const char* text,
                                   int32_t n) {
  return DoText(m, text, n, [=](TJGdata& jg, const std::u16string& t) {
    jg.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, t);
  });
}
JWG_API int32_t JWG_CALL jwg_S_Solid2(jwg_model* m, double x1, double y1, double x2, double y2) {
  return Do(m, [=](TJGdata& jg) { jg.S_Solid2(x1, y1, x2, y2); });
}
JWG_API int32_t JWG_CALL jwg_S_Solid3(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3) {
  return Do(m, [=](TJGdata& jg) { jg.S_Solid3(x1, y1, x2, y2, x3, y3); });
}
JWG_API int32_t JWG_CALL jwg_S_Solid4(jwg_model* m, double x1, double y1, double x2, double y2,
                                      double x3, double y3, double x4, double y4) {
  return Do(m, [=](TJGdata& jg) { jg.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
JWG_API int32_t JWG_CALL jwg_S_SolidC(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.S_SolidC(x, y, r, h, ka, sa, da, cod); });
}
JWG_API int32_t JWG_CALL jwg_S_SolidD(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, int32_t cod) {
  return Do(m, [=](TJGdata& jg) { jg.S_SolidD(x, y, r, h, ka, sa, da, cod); });
}
// Ends in a double ri, as jwg_S_SolidG does, where jwg_S_SolidC and jwg_S_SolidD end in an int32_t
// cod.
JWG_API int32_t JWG_CALL jwg_S_SolidO(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri) {
  return Do(m, [=](TJGdata& jg) { jg.S_SolidO(x, y, r, h, ka, sa, da, ri); });
}
JWG_API int32_t JWG_CALL jwg_S_SolidG(jwg_model* m, double x, double y, double r, double h,
                                      double ka, double sa, double da, double ri) {
  return Do(m, [=](TJGdata& jg) { jg.S_SolidG(x, y, r, h, ka, sa, da, ri); });
}

// Writes the entities out again with the overrides of o, or with none for a null o. A false from
// S_EntAll still gives JWG_OK: only completed, 1 or 0, tells the caller, and it may be null when
// that is of no interest.
JWG_API int32_t JWG_CALL jwg_S_EntAll(jwg_model* m, const jwg_Overrides* o, int32_t* completed) {
  return Do(m, [&](TJGdata& jg) {
    const bool done = jg.S_EntAll(OverridesIn(o));
    if (completed) *completed = done ? 1 : 0;
  });
}
// The twin of jwg_S_EntAll over S_EntAllp, with the same reading of o and the same meaning of
// completed; a change to one belongs in the other.
JWG_API int32_t JWG_CALL jwg_S_EntAllp(jwg_model* m, const jwg_Overrides* o, int32_t* completed) {
  return Do(m, [&](TJGdata& jg) {
    const bool done = jg.S_EntAllp(OverridesIn(o));
    if (completed) *completed = done ? 1 : 0;
  });
}

// Writes one record of kind yn. WithRecordIn checks the caller's struct and hands it on as the C++
// type; done is set only if that succeeds, and 0 there comes with no error status of its own.
JWG_API int32_t JWG_CALL jwg_S_Ent(jwg_model* m, int32_t yn, const void* rec, int32_t size,
                                   int32_t* done) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    return WithRecordIn(h, yn, rec, size, [&](const auto& r) {
      const bool written = h.jg.S_Ent(yn, r);
      if (done) *done = written ? 1 : 0;
    });
  });
}

// Replaces the values of all records of one kind with the caller's array. The number of records
// cannot change: a model with 3 of the kind takes n = 3 and refuses 2 or 4. The checks run in the
// order count, struct size, null pointer, text, and the first that fails gives the status.
JWG_API int32_t JWG_CALL jwg_set_records(jwg_model* m, int32_t yn, const void* recs, int32_t n,
                                         int32_t size) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    // A return inside the lambda leaves only the lambda, so an error travels out through status.
    int32_t status = JWG_OK;
    const bool known = JwwGaibu::WithEntKind(yn, [&](auto kind) {
      using K = decltype(kind);
      using R = typename K::Rec;
      // A view onto the model's own records and not a copy: its size is the count to match, and
      // writing through it changes the model.
      auto view = K::View(h.jg);
      // The sign is tested first because the cast would turn a negative n into a huge count.
      if (n < 0 || static_cast<size_t>(n) != view.size()) {
        status = Fail(h, JWG_ERR_ARGUMENT,
                      std::to_string(n) + " records where kind " + std::to_string(yn) + " has " +
                          std::to_string(view.size()));
        return;
      }
      // A caller built with another struct definition is stopped here; with a wrong size every
      // record after the first would be read from the wrong offset.
      if (size != static_cast<int32_t>(TLayout<R>::size)) {
        status = Fail(h, JWG_ERR_ARGUMENT,
                      "a struct of " + std::to_string(size) + " bytes where kind " +
                          std::to_string(yn) + "'s jwg_" + TCName<R>::name + " has " +
                          std::to_string(TLayout<R>::size));
        return;
      }
      // A null recs is fine when n is 0, where there is nothing to read.
      if (n > 0 && !recs) {
        status = Fail(h, JWG_ERR_ARGUMENT, "no records (a null pointer)");
        return;
      }
      // Every record read before the model changes: all or nothing.
      std::vector<R> in(view.size());
      const auto* bytes = static_cast<const unsigned char*>(recs);
      // Records lie back to back, TLayout<R>::size bytes apart: if that were 40, record 2 would
      // start at byte 80. A string that is not UTF-8 ends the loop with the record's index,
      // counted from 0, in the message.
      for (size_t i = 0; i < in.size(); ++i)
        if (!GetRecord(bytes + i * TLayout<R>::size, in[i])) {
          status = Fail(h, JWG_ERR_TEXT,
                        "a string of record " + std::to_string(i) + " is not UTF-8");
          return;
        }
      // The view already has the size of in, so this overwrites records in place and adds or
      // removes none.
      std::copy(in.begin(), in.end(), view.begin());
    });
    // Must come before status is returned: for an unknown yn the lambda never ran and status still
    // says JWG_OK.
    if (!known) return Fail(h, JWG_ERR_ARGUMENT, "no entity kind is numbered " + std::to_string(yn));
    return status;
  });
}

} // extern "C"

// Internal to the exchange library: the growth rule and the three steps of every
// entity append.
#pragma once

#include <cstdint>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "ByteBuffer.h"

namespace JwwGaibu {

// After the count has been incremented: when count mod 1000 is 1 the array's
// length becomes count + 999, keeping the elements and zero-filling the new ones.
// The length follows the rule exactly; the vector's capacity grows geometrically,
// so appending stays amortised constant time.
template <class T> void GrowForCount(std::vector<T>& a, int32_t count) {
  if (count % 1000 == 1) {
    const size_t want = static_cast<size_t>(count) + 999;
    if (want > a.capacity()) {
      a.reserve(want > 2 * a.capacity() ? want : 2 * a.capacity());
      MyFunc::AdviseLargeBlock(a.data() + a.size(), (a.capacity() - a.size()) * sizeof(T));
    }
    a.resize(want);
  }
}

// The three steps of an append: SetEntNo(kind, count before), count + 1 with the
// growth rule, SetEntAttr on the new record's att. Returns the new record.
template <class T> T& AppendEnt(TJGdata& jg, int32_t kind, int32_t& count, std::vector<T>& a) {
  jg.SetEntNo(kind, count);
  ++count;
  GrowForCount(a, count);
  T& rec = a[static_cast<size_t>(count) - 1];
  jg.SetEntAttr(rec.att);
  return rec;
}

// Solids of two, three and four corners in the given solid colour. The adders and
// the line parser append them alike.
inline void AppendSolid2(TJGdata& jg, int32_t color, double x1, double y1, double x2, double y2) {
  TJwwEntSld2& s = AppendEnt(jg, kEntSld2, jg.EntSld2N, jg.EntSld2);
  s.Color = color;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
}

inline void AppendSolid3(TJGdata& jg, int32_t color, double x1, double y1, double x2, double y2,
                         double x3, double y3) {
  TJwwEntSld3& s = AppendEnt(jg, kEntSld3, jg.EntSld3N, jg.EntSld3);
  s.Color = color;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.x3 = x3;
  s.y3 = y3;
}

inline void AppendSolid4(TJGdata& jg, int32_t color, double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4) {
  TJwwEntSld4& s = AppendEnt(jg, kEntSld4, jg.EntSld4N, jg.EntSld4);
  s.Color = color;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.x3 = x3;
  s.y3 = y3;
  s.x4 = x4;
  s.y4 = y4;
}

// The text kind's values of a new text: the kinds 1 to 10 from their table
// entry, any other kind from the sizes and colour given by value. The adders and
// the line parser fill their texts alike.
inline void SetTextKind(TJwwEntText& t, int32_t mjs, double mw, double mh, double md, int32_t mc,
                        const TJwwMojisyu (&tbl)[11]) {
  t.cn = mjs;
  if (mjs >= 1 && mjs <= 10) {
    const TJwwMojisyu& m = tbl[mjs];
    t.mw = m.W;
    t.mh = m.H;
    t.md = m.D;
    t.att.Col = m.C;
  } else {
    t.mw = mw;
    t.mh = mh;
    t.md = md;
    t.att.Col = mc;
  }
}

} // namespace JwwGaibu

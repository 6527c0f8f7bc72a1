// What holds of every model the reader leaves, whatever lines it was given. A
// broken rule aborts with its name, which libFuzzer reports as a finding.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "Probe.h"

namespace JwwFuzz {

using namespace JwwGaibu;

// Works in every build, unlike an assert, which NDEBUG removes. The first broken rule ends the
// process, so a later check may rely on the ones before it.
inline void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "model broken: %s\n", what);
    std::abort();
  }
}

// The length an array must have for its count: the smallest multiple of 1000 not
// below it.
inline size_t GrownLength(int32_t count) {
  // A count of 0 gives 0, 1 and 1000 both give 1000, 1001 gives 2000. The count must not be
  // negative, because the cast would turn it into a huge length; the callers test that first.
  return (static_cast<size_t>(count) + 999) / 1000 * 1000;
}

// Only units below 0x20 are refused. Lone surrogates and 0x7F pass, since the reader may keep
// them.
inline bool NoControlUnits(const std::u16string& s) {
  for (const char16_t c : s)
    if (c < 0x20) return false;
  return true;
}

inline void CheckAttr(const TJwwEntAttr& a) {
  Check(a.LGrp >= 0 && a.LGrp <= 15, "layer group of an entity outside 0..15");
  Check(a.Lay >= 0 && a.Lay <= 15, "layer of an entity outside 0..15");
  // Five bits, 1, 2, 4, 8 and 16, may be set together, so the largest value is their sum, 31.
  Check(a.Attr >= 0 && a.Attr <= 31, "attribute bits outside 1..16");
}

inline void CheckText(const TJwwEntText& t) {
  CheckAttr(t.att);
  Check(t.no >= 0 && t.no <= 9, "text form code");
  Check(t.cc >= 0 && t.cc <= 8, "base-point code");
  Check(NoControlUnits(t.st) && NoControlUnits(t.fo), "control unit in a text");
}

// Exact equality of the reader's solid reduction.
inline bool SamePoint(double x1, double y1, double x2, double y2) {
  // The limit itself still counts as the same point. A NaN coordinate makes the comparison false,
  // so such a corner coincides with nothing.
  return std::fabs(x1 - x2) <= 1e-12 && std::fabs(y1 - y2) <= 1e-12;
}

// Count, array length, the spare after the count, and that the entries of this
// kind in the order list name its records 0, 1, 2, ... in order.
template <class T, class F>
void CheckKind(const TJGdata& jg, int32_t yn, int32_t count, const std::vector<T>& a, F each) {
  Check(count >= 0, "negative count");
  Check(a.size() == GrownLength(count), "array length is not the growth rule's");
  // The spare record exists only while the count is not a multiple of 1000: with 1000 records the
  // array is full, with 1001 the entry at index 1001 is there to be looked at.
  if (static_cast<size_t>(count) < a.size()) CheckAttr(a[static_cast<size_t>(count)].att);
  int32_t next = 0;
  for (int32_t k = 0; k < jg.EntN; ++k)
    if (jg.EntNo[static_cast<size_t>(k)].yn == yn)
      Check(jg.EntNo[static_cast<size_t>(k)].no == next++, "order list out of step with a kind");
  Check(next == count, "order list and count disagree");
  for (int32_t k = 0; k < count; ++k) each(a[static_cast<size_t>(k)]);
}

// The checks of one record beyond its attributes, by its type.
template <class R> void CheckEnt(const R& e, int32_t) { CheckAttr(e.att); }
// This overload and those below win over the template when the record type matches exactly. The
// number 0 means a line outside a curve group; the largest one allowed is the last the reader
// opened.
inline void CheckEnt(const TJwwEntLine& e, int32_t curves) {
  CheckAttr(e.att);
  Check(e.CrvNo >= 0 && e.CrvNo <= curves, "curve number never opened");
}
inline void CheckEnt(const TJwwEntText& e, int32_t) { CheckText(e); }
inline void CheckEnt(const TJwwEntDim& e, int32_t) {
  CheckAttr(e.att);
  CheckAttr(e.lin.att);
  CheckText(e.txt);
  // The text of a dimension has form code 2, and its line belongs to no curve group.
  Check(e.txt.no == 2 && e.lin.CrvNo == 0, "dimension parts");
}
inline void CheckEnt(const TJwwEntBlk& e, int32_t) {
  CheckAttr(e.att);
  Check(NoControlUnits(e.nam), "control unit in a block name");
}
inline void CheckEnt(const TJwwEntSld4& e, int32_t) {
  CheckAttr(e.att);
  // All six pairs of corners are compared, neighbours and opposites alike, because the reader
  // reduces a solid with a doubled corner to one with fewer points.
  const double p[4][2] = {{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}};
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      Check(!SamePoint(p[i][0], p[i][1], p[j][0], p[j][1]),
            "four-point solid with a doubled corner");
}

inline void CheckModel(TJGdata& jg) {
  // Comes first because the loops below index EntNo up to EntN.
  Check(jg.EntN >= 0 && jg.EntNo.size() == GrownLength(jg.EntN), "order list length");
  // Summed in 64 bits, so that broken counts cannot wrap around to the right total.
  int64_t sum = 0;
  ForEachKind([&](auto kind) { sum += decltype(kind)::Count(jg); });
  Check(sum == jg.EntN, "EntN is not the sum of the counts");
  for (int32_t k = 0; k < jg.EntN; ++k) {
    const int32_t yn = jg.EntNo[static_cast<size_t>(k)].yn;
    // Without this an entry of an unknown kind would be skipped by each per-kind walk below, which
    // looks only for its own number.
    Check(yn >= 1 && yn <= kEntKindCount, "kind number");
  }

  const int32_t curves = TJGdataProbe::w_CrvNo(jg);
  ForEachKind([&](auto kind) {
    using K = decltype(kind);
    CheckKind(jg, K::yn, K::Count(jg), K::Array(jg),
              [curves](const typename K::Rec& e) { CheckEnt(e, curves); });
  });
  Check(jg.EntSunLine.CrvNo == 0, "pending dimension line in a curve");
  CheckAttr(jg.EntSunLine.att);

  // Slot 0 is present but must stay unset.
  Check(jg.IPoints.size() == 100 && !jg.IPoints[0].flg, "indicated points");
  int32_t flagged = 0;
  for (const TJwwIndPoint& p : jg.IPoints) {
    flagged += p.flg;
    Check(p.sta >= 0 && p.sta <= 4, "indicated point kind");
  }
  // The count may be larger than the number of set points, never smaller.
  Check(jg.IPointN >= flagged, "indicated-point count below the points set");
  Check(jg.LGrpStat.size() == 16 && jg.LGrpName.size() == 16 && jg.LayStat.size() == 256 &&
            jg.LayName.size() == 256,
        "layer tables");
  for (const auto& n : jg.LGrpName) Check(NoControlUnits(n), "control unit in a name");
  for (const auto& n : jg.LayName) Check(NoControlUnits(n), "control unit in a name");
  Check(NoControlUnits(jg.ZumenFile) && NoControlUnits(jg.CurFont) &&
            NoControlUnits(TJGdataProbe::w_Font(jg)),
        "control unit in a header text");

  // The reading state stays in its ranges.
  Check(TJGdataProbe::w_LGrp(jg) >= 0 && TJGdataProbe::w_LGrp(jg) <= 15, "w_LGrp");
  Check(TJGdataProbe::w_Lay(jg) >= 0 && TJGdataProbe::w_Lay(jg) <= 15, "w_Lay");
  Check(TJGdataProbe::w_Mbs(jg) >= 0 && TJGdataProbe::w_Mbs(jg) <= 8, "w_Mbs");
  Check(TJGdataProbe::w_Attr(jg) >= 0 && TJGdataProbe::w_Attr(jg) <= 31, "w_Attr");
  Check(curves >= 0, "w_CrvNo");
  // Reading must leave the command side untouched: no buffered command lines and no pending
  // polyline segments.
  Check(jg.t_MemN == 0 && jg.t_PLineN == 0, "reading wrote commands");
}

} // namespace JwwFuzz

// The indexed S_EntAllp against the literal walk (every curve number rescans the
// order list) on random models: random kinds and attributes, curve numbers dense,
// sparse, negative or huge, order-list entries that name no record, random
// overrides, a writer state left by earlier commands, and a stop asked at a
// random poll. Both must write the same lines, ask the same number of times and
// leave the same model.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "LiteralReemit.h"
#include "ModelDiff.h"

namespace {

using namespace JwwGaibu;

int32_t Pick(FuzzedDataProvider& in, std::initializer_list<int32_t> common) {
  if (in.ConsumeBool()) return in.ConsumeIntegral<int32_t>();
  return *(common.begin() + in.ConsumeIntegralInRange<size_t>(0, common.size() - 1));
}

double Coord(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
  case 0:
    return in.ConsumeIntegralInRange(-3, 3);
  case 1:
    return in.ConsumeIntegralInRange(-3, 3) * 1e-11; // around the tolerances
  case 2:
    return in.ConsumeFloatingPoint<double>();
  default:
    return in.ConsumeFloatingPointInRange(-1000.0, 1000.0);
  }
}

std::u16string Text(FuzzedDataProvider& in) {
  static const char16_t kUnits[] = u" a\"=字\u3000\t";
  std::u16string s(in.ConsumeIntegralInRange<size_t>(0, 4), u' ');
  for (char16_t& c : s) c = kUnits[in.ConsumeIntegralInRange<size_t>(0, 6)];
  return s;
}

TJwwEntAttr Attr(FuzzedDataProvider& in) {
  TJwwEntAttr a;
  a.IPNo = in.ConsumeIntegralInRange(0, 3);
  a.LGrp = Pick(in, {0, 1, 15, 16, -1});
  a.Lay = Pick(in, {0, 2, 15, 16, -1});
  a.Col = Pick(in, {1, 2, 10, -1, 0});
  a.Ltp = Pick(in, {1, 2, -1});
  a.Wid = Pick(in, {0, 1, -1, 30001});
  a.Attr = Pick(in, {0, 1, 8, 24, 31});
  return a;
}

// A new record of a kind, with the growth rule of the model's own appends.
template <class T>
T& Append(TJGdata& jg, int32_t yn, int32_t& count, std::vector<T>& a, FuzzedDataProvider& in) {
  jg.SetEntNo(yn, count);
  ++count;
  if (count % 1000 == 1) a.resize(static_cast<size_t>(count) + 999);
  T& e = a[static_cast<size_t>(count) - 1];
  e.att = Attr(in);
  return e;
}

void FillText(TJwwEntText& t, FuzzedDataProvider& in) {
  t.no = Pick(in, {0, 2, 9, 12});
  t.cc = Pick(in, {0, 8, 9});
  t.cn = Pick(in, {0, 1, 10, 11});
  t.mw = Coord(in);
  t.mh = Coord(in);
  t.md = Coord(in);
  t.x1 = Coord(in);
  t.y1 = Coord(in);
  t.x2 = Coord(in);
  t.y2 = Coord(in);
  t.fo = Text(in);
  t.st = Text(in);
}

int32_t CurveNumber(FuzzedDataProvider& in, int32_t& maxCrv) {
  int32_t c = 0;
  switch (in.ConsumeIntegralInRange(0, 9)) {
  case 0:
    c = in.ConsumeIntegralInRange(-3, 0);
    break;
  case 1:
    c = in.ConsumeIntegralInRange(1000, 3000); // beyond the dense grouping
    break;
  case 2:
    c = in.ConsumeBool() ? INT32_MAX : INT32_MAX - 1;
    break;
  default:
    c = in.ConsumeIntegralInRange(1, 8);
    break;
  }
  maxCrv = std::max(maxCrv, c);
  return c;
}

// The fields of each kind that the walk judges; the others keep what Append gave.
void Fill(TKindEntLine, TJwwEntLine& e, FuzzedDataProvider& in, int32_t& maxCrv) {
  e.CrvNo = CurveNumber(in, maxCrv);
  e.x1 = Coord(in);
  e.y1 = Coord(in);
  e.x2 = Coord(in);
  e.y2 = Coord(in);
}
void Fill(TKindEntCirc, TJwwEntCircle& e, FuzzedDataProvider& in, int32_t&) {
  e.cx = Coord(in);
  e.cr = Coord(in);
}
void Fill(TKindEntArc, TJwwEntArc& e, FuzzedDataProvider& in, int32_t&) {
  e.cr = Coord(in);
  e.he = Coord(in);
  e.sa = Coord(in);
}
void Fill(TKindEntText, TJwwEntText& e, FuzzedDataProvider& in, int32_t&) { FillText(e, in); }
void Fill(TKindEntPnt, TJwwEntPnt& e, FuzzedDataProvider& in, int32_t&) { e.px = Coord(in); }
void Fill(TKindEntMark, TJwwEntMark& e, FuzzedDataProvider& in, int32_t&) {
  e.bai = Coord(in);
  e.cod = Pick(in, {0, 11, 12, -8});
}
void Fill(TKindEntDim, TJwwEntDim& e, FuzzedDataProvider& in, int32_t&) {
  e.lin.att = Attr(in);
  e.lin.x2 = Coord(in);
  e.lin.y2 = Coord(in);
  FillText(e.txt, in);
}
void Fill(TKindEntBlk, TJwwEntBlk& e, FuzzedDataProvider& in, int32_t&) { e.nam = Text(in); }
void Fill(TKindEntSld2, TJwwEntSld2& e, FuzzedDataProvider& in, int32_t&) {
  e.Color = Pick(in, {0, 255});
  e.x2 = Coord(in);
}
void Fill(TKindEntSld3, TJwwEntSld3& e, FuzzedDataProvider& in, int32_t&) {
  e.Color = Pick(in, {0, 255});
  e.x2 = Coord(in);
  e.y3 = Coord(in);
}
void Fill(TKindEntSld4, TJwwEntSld4& e, FuzzedDataProvider& in, int32_t&) {
  e.x2 = Coord(in);
  e.y3 = Coord(in);
  e.x4 = Coord(in);
}
template <class K>
  requires std::is_same_v<typename K::Rec, TJwwEntSldC>
void Fill(K, TJwwEntSldC& e, FuzzedDataProvider& in, int32_t&) {
  e.cr = Coord(in);
  e.he = Coord(in);
  e.fl = Pick(in, {0, 5, 100, -1});
}
template <class K>
  requires std::is_same_v<typename K::Rec, TJwwEntSldD>
void Fill(K, TJwwEntSldD& e, FuzzedDataProvider& in, int32_t&) {
  e.cr = Coord(in);
  e.he = Coord(in);
  e.ri = Coord(in);
}

// A kind with no Fill of its own: every field of its record from the input.
template <class K, class R> void Fill(K, R& e, FuzzedDataProvider& in, int32_t&) {
  ForEachField<R>([&](const auto& f) {
    auto& v = e.*f.member;
    using T = std::remove_cvref_t<decltype(v)>;
    if constexpr (std::is_same_v<T, double>)
      v = Coord(in);
    else if constexpr (std::is_same_v<T, int32_t>)
      v = Pick(in, {0, 1, -1});
    else if constexpr (std::is_same_v<T, std::u16string>)
      v = Text(in);
  });
}

void AddEntity(TJGdata& jg, FuzzedDataProvider& in, int32_t& maxCrv) {
  // One number beyond the kinds is a line too: lines are the point of the walk.
  int32_t yn = in.ConsumeIntegralInRange(1, kEntKindCount + 1);
  if (yn > kEntKindCount) yn = kEntLine;
  WithEntKind(yn, [&](auto kind) {
    using K = decltype(kind);
    Fill(kind, Append(jg, K::yn, K::Count(jg), K::Array(jg), in), in, maxCrv);
  });
}

// The stop test: asks are counted, and the answer turns to "stop" at the ask
// numbered stopAt (never when it is 0).
struct TStop {
  int32_t asked = 0;
  int32_t stopAt = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  TJGdata jg;
  jg.Zusun = in.ConsumeBool();
  jg.WidF = in.ConsumeBool();
  jg.CurLGrp = Pick(in, {0, 3, 16});
  jg.CurLay = Pick(in, {0, 5, -1});
  jg.CurWid = Pick(in, {0, 3});
  jg.CurMjs = Pick(in, {0, 1, 11});
  jg.CurFont = Text(in);
  jg.S_Init();

  // Commands before the walk: they stay in the buffer unless the walk stops, and
  // they leave a writer state that the walk's change detection must respect.
  const int32_t before = in.ConsumeIntegralInRange(0, 3);
  for (int32_t k = 0; k < before; ++k) {
    jg.S_Col(Pick(in, {1, 10}), 0);
    jg.S_LGrp(Pick(in, {0, 1}));
    jg.S_SCol(Pick(in, {0, 255}));
    jg.S_Circle(1, 1, 1);
  }

  int32_t maxCrv = 0;
  const int32_t entities = in.ConsumeIntegralInRange(0, 400);
  for (int32_t k = 0; k < entities && in.remaining_bytes() > 0; ++k) AddEntity(jg, in, maxCrv);
  // Order-list entries edited by hand: an unknown kind, or a record that does not exist.
  const int32_t edits = in.ConsumeIntegralInRange(0, 2);
  for (int32_t k = 0; k < edits && jg.EntN > 0; ++k) {
    TJwwEntNo& en =
        jg.EntNo[in.ConsumeIntegralInRange<size_t>(0, static_cast<size_t>(jg.EntN) - 1)];
    if (in.ConsumeBool())
      en.yn = Pick(in, {0, kEntBlk, kEntKindCount + 1, -1});
    else
      // An earlier edit may have left the largest number: the next one wraps to -1.
      en.no = Pick(in, {-1, en.no == INT32_MAX ? -1 : en.no + 1, 1000});
  }

  int32_t a[8];
  a[0] = Pick(in, {16, -1, 0, 15});
  a[1] = Pick(in, {16, -1, 0, 15});
  for (int k = 2; k < 7; ++k) a[k] = Pick(in, {-1, -1, 0, 3, 10});
  a[7] = Pick(in, {0, 255, -1});

  TStop stop;
  stop.stopAt = in.ConsumeIntegralInRange(0, 40);
  // The literal walk asks once per curve number up to the largest: a huge number
  // must be cut short by a stop, or it would ask two thousand million times.
  if (maxCrv > 5000) {
    const int32_t firstPass = jg.EntN / 100 + 1;
    if (stop.stopAt == 0 || stop.stopAt > firstPass + 40) stop.stopAt = firstPass + 1;
  }

  TJGdata literal = jg;
  TStop literalStop = stop;
  jg.EscPoll = [&stop] { return ++stop.asked == stop.stopAt; };
  literal.EscPoll = [&literalStop] { return ++literalStop.asked == literalStop.stopAt; };
  jg.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  LiteralEntAllp(literal, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);

  if (stop.asked != literalStop.asked) {
    std::fprintf(stderr, "asked %d times, the literal walk %d\n", stop.asked, literalStop.asked);
    std::abort();
  }
  const std::string diff = TModelDiff::Of(literal, jg);
  if (!diff.empty()) {
    std::fprintf(stderr, "literal vs indexed: %s\n", diff.c_str());
    std::abort();
  }
  return 0;
}

// Writing the model back: the emitters of every kind with and without overrides,
// the polyline walk, the stop points, and the indexed polyline walk against the
// direct one on random models.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

#include "EntStore.h"
#include "LiteralReemit.h"
#include "Probe.h"

namespace JwwGaibu {
namespace {

using Lines = std::vector<std::string>;

Lines Out(const TJGdata& jg) {
  Lines v;
  for (int32_t i = 0; i < jg.t_MemN; ++i) v.push_back(MyFunc::Utf16ToUtf8(jg.t_Mem[i]));
  return v;
}

Lines Cat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A model ready for writing: widths are written, the host's group and layer are 0.
void Ready(TJGdata& jg) {
  jg.WidF = true;
  jg.CurLGrp = 0;
  jg.CurLay = 0;
  jg.S_Init();
}

// Appends rec as a record of the kind numbered kind, whose records are of rec's type.
template <class R> R& Put(TJGdata& jg, int32_t kind, const R& rec) {
  R* put = nullptr;
  WithEntKind(kind, [&](auto k) {
    using K = decltype(k);
    if constexpr (std::is_same_v<typename K::Rec, R>)
      put = &(AppendEnt(jg, kind, K::Count(jg), K::Array(jg)) = rec);
  });
  return *put;
}

TJwwEntLine& PutLine(TJGdata& jg, const TJwwEntAttr& att, double x1, double y1, double x2,
                     double y2, int32_t crv = 0) {
  return Put(jg, kEntLine, TJwwEntLine{att, crv, x1, y1, x2, y2});
}

void PutCircle(TJGdata& jg, const TJwwEntAttr& att, double cx, double cy, double cr) {
  Put(jg, kEntCirc, TJwwEntCircle{att, cx, cy, cr});
}

// Attributes: group 2, layer 3, colour 4, line type 5, width 6.
const TJwwEntAttr kAtt{0, 2, 3, 4, 5, 6, 0};

// One entity of every kind with attributes kAtt (blocks too).
void PutOneOfKind(TJGdata& jg, int32_t kind) {
  switch (kind) {
  case kEntLine:
    PutLine(jg, kAtt, 0, 0, 10, 5);
    break;
  case kEntCirc:
    PutCircle(jg, kAtt, 1, 2, 3);
    break;
  case kEntArc:
    Put(jg, kind, TJwwEntArc{kAtt, 1, 2, 3, 0, 90, 0.5, 30});
    break;
  case kEntText: {
    TJwwEntAttr att = kAtt;
    att.Col = 7; // the colour of its text kind
    Put(jg, kind, TJwwEntText{att, 0, 4, 3, 4, 5, 0.5, 1, 2, 1, 0, u"F", u"ab"});
    break;
  }
  case kEntPnt:
    Put(jg, kind, TJwwEntPnt{kAtt, 1, 2});
    break;
  case kEntMark:
    Put(jg, kind, TJwwEntMark{kAtt, 1, 2, 1.5, 45, 3});
    break;
  case kEntDim:
    Put(jg, kind,
        TJwwEntDim{{0, 2, 3, 9, 9, 9, 1},
                   {kAtt, 0, 0, 0, 12, 0},
                   {{0, 2, 3, 7, 9, 9, 0}, 2, 1, 0, 2.5, 3, 0, 6, 1, 1, 0, u"F", u"12"}});
    break;
  case kEntBlk:
    Put(jg, kind, TJwwEntBlk{kAtt, 1, 0, u"B"});
    break;
  case kEntSld2:
    Put(jg, kind, TJwwEntSld2{kAtt, 255, 0, 0, 5, 5});
    break;
  case kEntSld3:
    Put(jg, kind, TJwwEntSld3{kAtt, 255, 0, 0, 5, 0, 5, 5});
    break;
  case kEntSld4:
    Put(jg, kind, TJwwEntSld4{kAtt, 255, 0, 0, 5, 0, 5, 5, 0, 5});
    break;
  case kEntSldC:
  case kEntSldE:
    Put(jg, kind, TJwwEntSldC{kAtt, 255, 0, 0, 5, 1, 0, 0, 90, kind == kEntSldC ? 5 : 100});
    break;
  case kEntSldO:
  case kEntSldG:
    Put(jg, kind, TJwwEntSldD{kAtt, 255, 0, 0, 5, 1, 0, 0, 90, 2});
    break;
  default:
    break;
  }
}

// --- the emitter of every kind ------------------------------------------------------

struct TKindCase {
  int32_t kind;
  Lines keep;     // every override at its keep value
  Lines override; // a1 = 1, a2 = 1, a3 = 6, a4 = 7, a5 = 8, a6 = 2, a7 = 5, a8 = 77
};

const Lines kClose{"lg0", "ly0"};

const TKindCase kKindCases[] = {
    {kEntLine,
     {"lg2", "ly3", "lc4", "lt5", "lw6", "0 0 10 5"},
     {"lg1", "ly1", "lc6", "lt7", "lw8", "0 0 10 5"}},
    {kEntCirc,
     {"lg2", "ly3", "lc4", "lt5", "lw6", "ci 1 2 3"},
     {"lg1", "ly1", "lc6", "lt7", "lw8", "ci 1 2 3"}},
    {kEntArc,
     {"lg2", "ly3", "lc4", "lt5", "lw6", "ci 1 2 3 0 90 0.5 30"},
     {"lg1", "ly1", "lc6", "lt7", "lw8", "ci 1 2 3 0 90 0.5 30"}},
    // Texts: no line colour, type or width; a recoloured text goes out as kind 0
    // with its own sizes.
    {kEntText,
     {"lg2", "ly3", "cn3", "cc4", "cn\"$F", "ch 1 2 1 0 \"ab"},
     {"lg1", "ly1", "cn0 4 5 0.5 2", "cc5", "cn\"$F", "ch 1 2 1 0 \"ab"}},
    // Points and markers: point colour, no line type.
    {kEntPnt, {"lg2", "ly3", "pn4", "lw6", "pt 1 2"}, {"lg1", "ly1", "pn6", "lw8", "pt 1 2"}},
    {kEntMark,
     {"lg2", "ly3", "pn4", "lw6", "pt 1 2 1.5 45 3"},
     {"lg1", "ly1", "pn6", "lw8", "pt 1 2 1.5 45 3"}},
    // Dimension: group, layer and bits its own, colour, type and width of its line,
    // text values of its text.
    {kEntDim,
     {"lg2", "ly3", "lc4", "lt5", "lw6", "cn0 2.5 3 0 7", "cc1", "cn\"$F", "z1", "msg", "0 0 12 0",
      "cs 6 1 1 0 \"12"},
     {"lg1", "ly1", "lc6", "lt7", "lw8", "cn0 2.5 3 0 2", "cc5", "cn\"$F", "z1", "msg", "0 0 12 0",
      "cs 6 1 1 0 \"12"}},
    // A block writes nothing, not even state commands.
    {kEntBlk, {}, {}},
    // Solids: widths only for kinds 9 and 13; colour 10 selects the solid colour a8.
    {kEntSld2,
     {"lg2", "ly3", "lc4", "lw6", "sl 0 0 5 5"},
     {"lg1", "ly1", "lc6", "lw8", "sl 0 0 5 5"}},
    {kEntSld3, {"lg2", "ly3", "lc4", "sl 0 0 5 0 5 5"}, {"lg1", "ly1", "lc6", "sl 0 0 5 0 5 5"}},
    {kEntSld4,
     {"lg2", "ly3", "lc4", "sl 0 0 5 0 5 5 0 5"},
     {"lg1", "ly1", "lc6", "sl 0 0 5 0 5 5 0 5"}},
    {kEntSldC,
     {"lg2", "ly3", "lc4", "sc 0 0 5 1 0 0 90 5"},
     {"lg1", "ly1", "lc6", "sc 0 0 5 1 0 0 90 5"}},
    {kEntSldE,
     {"lg2", "ly3", "lc4", "lw6", "se 0 0 5 1 0 0 90 100"},
     {"lg1", "ly1", "lc6", "lw8", "se 0 0 5 1 0 0 90 100"}},
    {kEntSldO,
     {"lg2", "ly3", "lc4", "so 0 0 5 1 0 0 90 2"},
     {"lg1", "ly1", "lc6", "so 0 0 5 1 0 0 90 2"}},
    {kEntSldG,
     {"lg2", "ly3", "lc4", "sg 0 0 5 1 0 0 90 2"},
     {"lg1", "ly1", "lc6", "sg 0 0 5 1 0 0 90 2"}},
};

TEST(Reemit, EveryKindWithKeepValuesAndWithOverrides) {
  for (const TKindCase& c : kKindCases) {
    SCOPED_TRACE(c.kind);
    for (bool p : {false, true}) {
      TJGdata jg;
      PutOneOfKind(jg, c.kind);
      Ready(jg);
      // a8 plays no part while a3 keeps the entity's colour.
      if (p)
        jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 12345);
      else
        jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 12345);
      EXPECT_EQ(Out(jg), Cat(c.keep, kClose)) << (p ? "S_EntAllp" : "S_EntAll");
    }
    TJGdata jg;
    PutOneOfKind(jg, c.kind);
    Ready(jg);
    jg.S_EntAll(1, 1, 6, 7, 8, 2, 5, 77);
    EXPECT_EQ(Out(jg), Cat(c.override, kClose));
  }
}

// --- writing by record ----------------------------------------------------------------

// The record PutOneOfKind made, handed to f with its kind.
template <class F> void WithFirstRecord(const TJGdata& jg, F&& f) {
  const TJwwEntNo en = jg.EntNo[0];
  WithEntKind(en.yn, [&](auto k) { f(k, decltype(k)::Array(jg)[static_cast<size_t>(en.no)]); });
}

TEST(Reemit, S_EntWritesARecordAsTheWalkWritesItWithEveryOverrideKept) {
  for (const TKindCase& c : kKindCases) {
    SCOPED_TRACE(c.kind);
    TJGdata model;
    PutOneOfKind(model, c.kind);
    WithFirstRecord(model, [&](auto, const auto& rec) {
      TJGdata jg;
      Ready(jg);
      // A block: false, and nothing written.
      EXPECT_EQ(jg.S_Ent(c.kind, rec), c.kind != kEntBlk);
      EXPECT_EQ(Out(jg), c.keep);
      // The state is remembered: the same record again writes only its command
      // (and the attribute bits, which have no memory).
      if (c.kind == kEntBlk) return;
      jg.S_Init();
      jg.t_MemN = 0;
      jg.S_Ent(c.kind, rec);
      const int32_t first = jg.t_MemN;
      EXPECT_TRUE(jg.S_Ent(c.kind, rec));
      const Lines out = Out(jg);
      EXPECT_EQ(Lines(out.begin(), out.begin() + first), c.keep);
      const size_t command = c.kind == kEntDim ? 3 : 1;
      EXPECT_EQ(Lines(out.begin() + first, out.end()),
                Lines(c.keep.end() - static_cast<ptrdiff_t>(command) -
                          (c.kind == kEntDim ? 1 : 0),
                      c.keep.end()));
    });
  }
}

TEST(Reemit, S_EntRefusesWrongKindsAndRefusedCommandsWithoutWritingAnything) {
  TJGdata jg;
  Ready(jg);
  const TJwwEntLine line{kAtt, 0, 0, 0, 10, 5};
  const TJwwEntSldC round{kAtt, 255, 0, 0, 5, 1, 0, 0, 90, 5};
  // No kind of that number, or a kind of another record type.
  for (int32_t yn : {0, -1, kEntKindCount + 1, int32_t{kEntCirc}, int32_t{kEntDim}})
    EXPECT_FALSE(jg.S_Ent(yn, line)) << yn;
  EXPECT_FALSE(jg.S_Ent(kEntSldO, round));
  // Code 5 is one of "sc"'s, not one of "se"'s: kind 13 refuses it, kind 12 writes it.
  EXPECT_FALSE(jg.S_Ent(kEntSldE, round));
  EXPECT_EQ(jg.t_MemN, 0);
  // A refused command takes its state lines with it, and the state it would have
  // set is not remembered: the next entity writes all of its own.
  TJwwEntLine dot = line;
  dot.x2 = dot.x1;
  dot.y2 = dot.y1;
  TJwwEntText blank{kAtt, 0, 4, 3, 4, 5, 0.5, 1, 2, 1, 0, u"F", u" \u3000"};
  TJwwEntDim flat{kAtt, line, blank};
  flat.txt.x2 = flat.txt.y2 = 0;
  EXPECT_FALSE(jg.S_Ent(kEntLine, dot));
  EXPECT_FALSE(jg.S_Ent(kEntText, blank));
  EXPECT_FALSE(jg.S_Ent(kEntDim, flat));
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_TRUE(jg.S_Ent(kEntSldC, round));
  EXPECT_EQ(Out(jg), (Lines{"lg2", "ly3", "lc4", "sc 0 0 5 1 0 0 90 5"}));
  EXPECT_TRUE(jg.S_Ent(kEntLine, line));
  EXPECT_EQ(Out(jg), (Lines{"lg2", "ly3", "lc4", "sc 0 0 5 1 0 0 90 5", "lt5", "lw6", "0 0 10 5"}));
}

TEST(Reemit, KeepValuesOfGroupLayerAndColour) {
  const Lines own{"lg2", "ly3", "lc4", "lt5", "lw6", "0 0 10 5", "lg0", "ly0"};
  struct {
    int32_t a1, a2, a3, a5;
    Lines want;
  } cases[] = {
      {-1, -1, -1, -1, own},
      {16, 16, -1, -1, own},
      {-2, 300, -1, -1, own},
      // Group 0 is already the host's: the closing writes only the layer.
      {0, 15, 0, -1, {"lg0", "lyF", "lc0", "lt5", "lw6", "0 0 10 5", "ly0"}},
      // Only -1 keeps a colour or width; other values go to the command as they are.
      {16, 16, -2, -2, {"lg2", "ly3", "lc-2", "lt5", "lw0", "0 0 10 5", "lg0", "ly0"}},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    PutLine(jg, kAtt, 0, 0, 10, 5);
    Ready(jg);
    jg.S_EntAll(c.a1, c.a2, c.a3, -1, c.a5, -1, -1, 0);
    EXPECT_EQ(Out(jg), c.want) << c.a1 << " " << c.a2 << " " << c.a3 << " " << c.a5;
  }
}

TEST(Reemit, SolidColourRule) {
  struct {
    int32_t ownCol, a3, a8;
    std::string colourLine;
  } cases[] = {
      {10, -1, 0, "lc10 255"},                         // own colour 10: its RGB value
      {4, -1, 0, "lc4"},       {4, 10, 77, "lc10 77"}, // override 10: the solid colour a8
      {10, 10, 77, "lc10 77"}, {10, 5, 77, "lc5"},
  };
  for (const auto& c : cases) {
    for (int32_t kind = kEntSld2; kind <= kEntSldG; ++kind) {
      TJGdata jg;
      PutOneOfKind(jg, kind);
      // Every solid record has att and Color: set both through the order list.
      const TJwwEntNo en = jg.EntNo[0];
      WithEntKind(en.yn, [&](auto k) {
        auto& rec = decltype(k)::Array(jg)[static_cast<size_t>(en.no)];
        if constexpr (requires { rec.Color; }) {
          rec.att.Col = c.ownCol;
          rec.Color = 255;
        }
      });
      Ready(jg);
      jg.S_EntAll(16, 16, c.a3, -1, -1, -1, -1, c.a8);
      const Lines out = Out(jg);
      ASSERT_GE(out.size(), 3u);
      EXPECT_EQ(out[2], c.colourLine) << "kind " << kind << " own " << c.ownCol << " a3 " << c.a3;
    }
  }
}

TEST(Reemit, EqualAttributesAreWrittenOnce) {
  TJGdata jg;
  PutLine(jg, kAtt, 0, 0, 1, 0);
  PutCircle(jg, kAtt, 0, 0, 1);
  TJwwEntAttr bits = kAtt;
  bits.Attr = 1 + 16;
  PutLine(jg, bits, 0, 0, 2, 0);
  Ready(jg);
  jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Out(jg), (Lines{"lg2", "ly3", "lc4", "lt5", "lw6", "0 0 1 0", "ci 0 0 1", "z1", "z5",
                            "0 0 2 0", "lg0", "ly0"}));
}

TEST(Reemit, EmptyModelWritesOnlyTheClosingCommandsAndNeverPolls) {
  for (bool p : {false, true}) {
    TJGdata jg;
    jg.Zusun = true;
    Ready(jg);
    jg.CurLGrp = 5;
    int polls = 0;
    jg.EscPoll = [&] { return ++polls, false; };
    if (p)
      jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(Out(jg), (Lines{"bz", "lg5", "ly0"}));
    EXPECT_EQ(polls, 0);
  }
}

TEST(Reemit, EntriesThatNameNoRecordWriteNothing) {
  TJGdata jg;
  PutCircle(jg, kAtt, 0, 0, 1);
  PutLine(jg, kAtt, 0, 0, 1, 0, 1);
  // Kind 0, block, unknown kinds and records beyond their kind's count.
  for (TJwwEntNo en : {TJwwEntNo{0, 0}, TJwwEntNo{8, 0}, TJwwEntNo{kEntKindCount + 1, 0}, TJwwEntNo{-1, 0},
                       TJwwEntNo{1, 999}, TJwwEntNo{2, -1}, TJwwEntNo{4, 0}, TJwwEntNo{1, 1}})
    jg.SetEntNo(en.yn, en.no);
  jg.EntN = static_cast<int32_t>(jg.EntNo.size()) + 5; // a count beyond the list
  Ready(jg);
  jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Out(jg),
            (Lines{"lg2", "ly3", "lc4", "lt5", "lw6", "ci 0 0 1", "0 0 1 0", "lg0", "ly0"}));
  Ready(jg);
  jg.StopJwwGaibu();
  jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Out(jg), (Lines{"lg2", "ly3", "lc4", "lt5", "lw6", "ci 0 0 1", "pl", "0 0 1 0", "#",
                            "lg0", "ly0"}));
}

// --- the polyline walk ---------------------------------------------------------------

const TJwwEntAttr kPlain{0, 0, 0, 1, 1, 0, 0};
const Lines kPlainState{"lg0", "ly0", "lc1", "lt1", "lw0"};

struct TCurveCase {
  const char* name;
  std::vector<int32_t> curves; // one line per entry, its CrvNo; 99 stands for a circle
  Lines body;                  // what follows the state lines of the first entity
};

const TCurveCase kCurveCases[] = {
    {"circle between two segments", {1, 99, 1}, {"ci 0 0 1", "pl", "0 0 1 1", "2 0 3 1", "#"}},
    {"single segment", {1}, {"pl", "0 0 1 1", "#"}},
    {"gap in the numbers", {3, 1}, {"pl", "1 0 2 1", "#", "pl", "0 0 1 1", "#"}},
    {"curve 0 and below first, in entity order",
     {1, 0, -2, 1},
     {"1 0 2 1", "2 0 3 1", "pl", "0 0 1 1", "3 0 4 1", "#"}},
    {"interleaved curves",
     {2, 1, 2, 1},
     {"pl", "1 0 2 1", "3 0 4 1", "#", "pl", "0 0 1 1", "2 0 3 1", "#"}},
};

TEST(Reemit, PolylineWalk) {
  for (const TCurveCase& c : kCurveCases) {
    TJGdata jg;
    for (size_t i = 0; i < c.curves.size(); ++i) {
      const double x = static_cast<double>(i);
      if (c.curves[i] == 99)
        PutCircle(jg, kPlain, 0, 0, 1);
      else
        PutLine(jg, kPlain, x, 0, x + 1, 1, c.curves[i]);
    }
    Ready(jg);
    jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(Out(jg), Cat(kPlainState, c.body)) << c.name;
  }
}

TEST(Reemit, EveryLineOfACurveCarriesItsOwnStateChanges) {
  TJGdata jg;
  TJwwEntAttr red = kPlain;
  red.Col = 2;
  red.Attr = 2;
  PutLine(jg, kPlain, 0, 0, 1, 0, 1);
  PutLine(jg, red, 1, 0, 2, 0, 1);
  Ready(jg);
  jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(Out(jg), Cat(kPlainState, {"pl", "0 0 1 0", "lc2", "z2", "1 0 2 0", "#"}));
}

// --- stops --------------------------------------------------------------------------

// A stop test that answers yes at its n-th question (never when n is 0).
struct TStopAt {
  int n;
  int asked = 0;
  bool operator()() { return ++asked == n; }
};

TEST(Reemit, StopPointsAndTheirCount) {
  // 250 circles, then lines of curves 2 and 5: polls at positions 0, 100 and 200,
  // then once for each curve number 1 to 5, also the empty ones.
  auto build = [](TJGdata& jg) {
    for (int i = 0; i < 250; ++i) PutCircle(jg, kPlain, i, 0, 1);
    PutLine(jg, kPlain, 0, 0, 1, 0, 5);
    PutLine(jg, kPlain, 0, 0, 1, 0, 2);
  };
  {
    TJGdata jg;
    build(jg);
    Ready(jg);
    TStopAt never{0};
    jg.EscPoll = std::ref(never);
    jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(never.asked, 3);
  }
  {
    TJGdata jg;
    build(jg);
    Ready(jg);
    TStopAt never{0};
    jg.EscPoll = std::ref(never);
    jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(never.asked, 3 + 5);
  }
  // A stop empties the buffer, also what the caller wrote before, and the walk
  // writes nothing more; the closing group and layer follow the writer state.
  for (int stopAt : {1, 2, 3, 4, 6, 8}) {
    for (bool p : {false, true}) {
      if (!p && stopAt > 3) continue;
      TJGdata jg;
      build(jg);
      jg.Zusun = true;
      Ready(jg);
      jg.S_Comment(u"before");
      TStopAt stop{stopAt};
      jg.EscPoll = std::ref(stop);
      if (p)
        jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
      else
        jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
      EXPECT_EQ(stop.asked, stopAt) << "walk stops at its stop point";
      // Stopped before anything was written: the force flags are still set.
      const Lines want = stopAt == 1 ? kClose : Lines{};
      EXPECT_EQ(Out(jg), want) << (p ? "S_EntAllp" : "S_EntAll") << " stop at " << stopAt;
    }
  }
}

TEST(Reemit, StopThatThrowsCountsAsAStop) {
  TJGdata jg;
  PutCircle(jg, kPlain, 0, 0, 1);
  Ready(jg);
  jg.EscPoll = []() -> bool { throw 1; };
  EXPECT_NO_THROW(jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0));
  EXPECT_EQ(Out(jg), kClose);
}

TEST(Reemit, StopTestThatEmptiesTheModel) {
  for (bool p : {false, true}) {
    TJGdata jg;
    for (int i = 0; i < 250; ++i) PutLine(jg, kPlain, i, 0, i + 1, 0, i % 3);
    Ready(jg);
    int asked = 0;
    jg.EscPoll = [&] {
      if (++asked == 2) jg.DataInit();
      return false;
    };
    if (p)
      jg.S_EntAllp(16, 16, -1, -1, -1, -1, -1, 0);
    else
      jg.S_EntAll(16, 16, -1, -1, -1, -1, -1, 0);
    // The walk ends with the order list (the curve numbers met before still get
    // their stop points); nothing is read from the emptied arrays.
    EXPECT_EQ(asked, p ? 2 + 2 : 2);
  }
}

// --- the indexed polyline walk against the direct one -----------------------------

void RandomModel(TJGdata& jg, std::mt19937& rng, int entities, int maxCurve) {
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<int> curve(-2, maxCurve);
  std::uniform_int_distribution<int> small(0, 2);
  for (int i = 0; i < entities; ++i) {
    TJwwEntAttr att{0,
                    small(rng),
                    small(rng),
                    1 + small(rng),
                    1 + small(rng),
                    small(rng),
                    pick(rng) < 10 ? 1 : 0};
    const double x = i;
    const int k = pick(rng);
    if (k < 60) {
      // Lines, many of them in curves; a curve's segments may stand apart.
      PutLine(jg, att, x, 0, x + 1, small(rng) == 0 ? 0 : 1, curve(rng));
    } else if (k < 70) {
      PutCircle(jg, att, x, 0, 1 + small(rng));
    } else if (k < 75) {
      jg.SetEntNo(pick(rng) < 50 ? kEntBlk : 0, 0); // entries that write nothing
    } else {
      // Any other kind, the same records as the emitter table uses.
      static const int32_t kinds[] = {kEntArc,  kEntText, kEntPnt,  kEntMark, kEntDim,  kEntSld2,
                                      kEntSld3, kEntSld4, kEntSldC, kEntSldE, kEntSldO, kEntSldG};
      PutOneOfKind(jg, kinds[static_cast<size_t>(pick(rng)) % 12]);
    }
    // Run some curves together, segment after segment.
    if (k < 20 && i + 1 < entities) {
      const int32_t c = jg.EntLineN > 0 ? jg.EntLine[jg.EntLineN - 1].CrvNo : 0;
      PutLine(jg, att, x, 1, x + 1, 2, c);
      ++i;
    }
  }
}

TEST(Reemit, IndexedPolylineWalkWritesWhatTheDirectWalkWrites) {
  std::mt19937 rng(20240607);
  for (int round = 0; round < 200; ++round) {
    const int entities = round < 150 ? 1 + round % 40 : 100 + (round - 150) * 18;
    const int maxCurve = 1 + round % 12;
    TJGdata model;
    RandomModel(model, rng, entities, maxCurve);
    if (round % 4 == 3) {
      // Sparse curve numbers, far beyond the number of lines.
      for (int32_t i = 0; i < model.EntLineN; ++i)
        if (model.EntLine[i].CrvNo > 0) model.EntLine[i].CrvNo *= 397;
    }
    model.WidF = round % 2 == 0;
    model.Zusun = round % 3 == 0;
    model.CurLGrp = round % 4;
    model.S_Init();
    // A stop at some question, or none (0).
    const int stopAt = round % 5 == 0 ? 0 : static_cast<int>(rng() % 12);
    const int32_t a1 = round % 7 == 0 ? 3 : 16;
    const int32_t a3 = round % 5 == 1 ? 10 : -1;
    const int32_t a5 = round % 6 == 2 ? 4 : -1;

    TJGdata fast = model, literal = model;
    TStopAt fastStop{stopAt}, literalStop{stopAt};
    fast.EscPoll = std::ref(fastStop);
    literal.EscPoll = std::ref(literalStop);
    fast.S_EntAllp(a1, 16, a3, -1, a5, -1, -1, 99);
    LiteralEntAllp(literal, a1, 16, a3, -1, a5, -1, -1, 99);
    ASSERT_EQ(Out(fast), Out(literal)) << "round " << round << " stop at " << stopAt;
    ASSERT_EQ(fastStop.asked, literalStop.asked) << "round " << round;
  }
}

} // namespace
} // namespace JwwGaibu

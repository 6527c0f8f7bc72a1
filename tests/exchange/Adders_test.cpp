// Adding entities by program: the setters of the attributes in force, the display
// colours, every adder's refusals and value fixes, and the overloads that take
// their own attributes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "Probe.h"
#include "SameFields.h"

namespace JwwGaibu {
namespace {

using P = TJGdataProbe;

// Red is the lowest byte, as in a Windows COLORREF: Rgb(0, 255, 0) is 65280, and plain 255 is pure
// red.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) { return r + g * 256 + b * 65536; }

// The counts of the order list and of every kind.
std::array<int32_t, kEntKindCount + 1> Counts(const TJGdata& jg) {
  // Slot 0 takes the length of the order list and slot yn the count of that kind, so one
  // comparison of two snapshots catches both a record without a list entry and a list entry
  // without a record.
  std::array<int32_t, kEntKindCount + 1> c{jg.EntN};
  ForEachKind([&](auto kind) { c[decltype(kind)::yn] = decltype(kind)::Count(jg); });
  return c;
}

// Non-fatal checks, so one run reports every field that differs. Attr is compared too, although
// the setters may have altered the value they were given.
void ExpectAttr(const TJwwEntAttr& a, const TJwwEntAttr& b) {
  EXPECT_EQ(a.IPNo, b.IPNo);
  EXPECT_EQ(a.LGrp, b.LGrp);
  EXPECT_EQ(a.Lay, b.Lay);
  EXPECT_EQ(a.Col, b.Col);
  EXPECT_EQ(a.Ltp, b.Ltp);
  EXPECT_EQ(a.Wid, b.Wid);
  EXPECT_EQ(a.Attr, b.Attr);
}

// --- setters and display colours ----------------------------------------------------

TEST(Adders, GetColorDispTable) {
  const TJGdata jg;
  // The result 0 is ambiguous: it is the display value of colours 2 and 101, and also what numbers
  // outside the table give, such as 0, 10, 100 and 117. The rows around 9, 101 and 116 pin the
  // edges of the two ranges.
  const struct {
    int32_t col, want;
  } cases[] = {
      {1, Rgb(0, 192, 192)},
      {2, 0},
      {5, Rgb(192, 0, 192)},
      {8, Rgb(255, 0, 128)},
      {9, Rgb(255, 128, 255)},
      {101, 0},
      {102, 255},
      {103, Rgb(0, 255, 0)},
      {110, Rgb(192, 128, 64)},
      {114, Rgb(128, 64, 255)},
      {116, Rgb(128, 128, 128)},
      {0, 0},
      {10, 0},
      {117, 0},
      {-1, 0},
      {100, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(jg.GetColorDisp(c.col), c.want) << c.col;
}

TEST(Adders, IntegerSetters) {
  // Out-of-range values mostly become 0 instead of being refused. A_Attr(95) shows its two steps:
  // 64 is dropped, leaving 31, then 8 gives way to 16, leaving 23. With a second argument of 1 the
  // colour and line type numbers are mapped (colour 12 to 103, type 19 to 31); with 0 they are
  // stored as given. A_SColRGB judges each component by itself, so 300 turns into 0 while 20 and
  // 10 stay.
  struct {
    const char* name;
    std::function<void(TJGdata&)> set;
    std::function<int32_t(TJGdata&)> get;
    int32_t want;
  } cases[] = {
      {"A_LGrp stores any value", [](TJGdata& jg) { jg.A_LGrp(99); }, P::w_LGrp, 99},
      {"A_Lay stores any value", [](TJGdata& jg) { jg.A_Lay(-3); }, P::w_Lay, -3},
      {"A_Wid(-1) is the current width", [](TJGdata& jg) { jg.A_Wid(-1); }, P::w_Wid, 7},
      {"A_Wid(-1) of an out-of-range current width",
       [](TJGdata& jg) {
         // The row runs after the loop has set the width to 7 and so overrides it. The current
         // width passes through the same range check as a given one: 40000 is over 30000 and
         // yields 0.
         jg.CurWid = 40000;
         jg.A_Wid(-1);
       },
       P::w_Wid, 0},
      {"A_Wid(30000)", [](TJGdata& jg) { jg.A_Wid(30000); }, P::w_Wid, 30000},
      {"A_Wid(30001)", [](TJGdata& jg) { jg.A_Wid(30001); }, P::w_Wid, 0},
      {"A_Wid(-2)", [](TJGdata& jg) { jg.A_Wid(-2); }, P::w_Wid, 0},
      {"A_Mbs(8)", [](TJGdata& jg) { jg.A_Mbs(8); }, P::w_Mbs, 8},
      {"A_Mbs(9)", [](TJGdata& jg) { jg.A_Mbs(9); }, P::w_Mbs, 0},
      {"A_Mbs(-1)", [](TJGdata& jg) { jg.A_Mbs(-1); }, P::w_Mbs, 0},
      {"A_Attr(8 + 16)", [](TJGdata& jg) { jg.A_Attr(24); }, P::w_Attr, 16},
      {"A_Attr(8)", [](TJGdata& jg) { jg.A_Attr(8); }, P::w_Attr, 8},
      {"A_Attr(32)", [](TJGdata& jg) { jg.A_Attr(32); }, P::w_Attr, 0},
      {"A_Attr(31 + 64)", [](TJGdata& jg) { jg.A_Attr(95); }, P::w_Attr, 1 + 2 + 4 + 16},
      {"A_Col(12, 1)", [](TJGdata& jg) { jg.A_Col(12, 1); }, P::w_Col, 103},
      {"A_Col(0, 1) is the current colour", [](TJGdata& jg) { jg.A_Col(0, 1); }, P::w_Col, 6},
      {"A_Col(12, 0)", [](TJGdata& jg) { jg.A_Col(12, 0); }, P::w_Col, 12},
      {"A_Ltp(12, 1)", [](TJGdata& jg) { jg.A_Ltp(12, 1); }, P::w_Ltp, 13},
      {"A_Ltp(19, 1)", [](TJGdata& jg) { jg.A_Ltp(19, 1); }, P::w_Ltp, 31},
      {"A_Ltp(0, 1) is the current type", [](TJGdata& jg) { jg.A_Ltp(0, 1); }, P::w_Ltp, 4},
      {"A_PCol(10, 1)", [](TJGdata& jg) { jg.A_PCol(10, 1); }, P::w_PtCol, 101},
      {"A_SCol(16777215)", [](TJGdata& jg) { jg.A_SCol(16777215); }, P::w_SlCol, 16777215},
      {"A_SCol(16777216)", [](TJGdata& jg) { jg.A_SCol(16777216); }, P::w_SlCol, 0},
      {"A_SCol(-1)", [](TJGdata& jg) { jg.A_SCol(-1); }, P::w_SlCol, 0},
      {"A_SColRGB(300, 20, 10)", [](TJGdata& jg) { jg.A_SColRGB(300, 20, 10); }, P::w_SlCol,
       Rgb(0, 20, 10)},
      {"A_SColRGB(1, 2, -3)", [](TJGdata& jg) { jg.A_SColRGB(1, 2, -3); }, P::w_SlCol,
       Rgb(1, 2, 0)},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    // Three different current values, so that a row wanting 7, 6 or 4 can pass only if the setter
    // took the right one. They must be in place before c.set, which reads them.
    jg.CurWid = 7;
    jg.CurCol = 6;
    jg.CurLtp = 4;
    c.set(jg);
    EXPECT_EQ(c.get(jg), c.want) << c.name;
  }
}

TEST(Adders, DisplayColoursFollowTheirSetters) {
  // aCol is shared by the line, point and text colour setters and shows whichever ran last; aSCol
  // belongs to the solid colour alone.
  TJGdata jg;
  EXPECT_EQ(jg.aCol, 0);
  EXPECT_EQ(jg.aSCol, 0);
  // Mode 1 maps 12 to 103 first, and the display value is that of the mapped number, pure green.
  // Looking up 12 itself would give 0.
  jg.A_Col(12, 1);
  EXPECT_EQ(jg.aCol, Rgb(0, 255, 0));
  jg.A_PCol(1, 0);
  EXPECT_EQ(jg.aCol, Rgb(0, 192, 192));
  // The fifth argument is the text colour: 8 displays as Rgb(255, 0, 128).
  jg.A_Mjs(2, 1, 1, 0, 8, 0);
  EXPECT_EQ(jg.aCol, Rgb(255, 0, 128));
  jg.A_SCol(123456);
  EXPECT_EQ(jg.aSCol, 123456);
  jg.A_SColRGB(300, 20, 10);
  EXPECT_EQ(jg.aSCol, Rgb(0, 20, 10));
  // The display value follows what is stored, not what was passed: -1 is stored as 0.
  jg.A_SCol(-1);
  EXPECT_EQ(jg.aSCol, 0);
  // Solid colours and other setters leave the line colour's display value alone.
  jg.A_Col(5, 0);
  jg.A_SCol(77);
  jg.A_Ltp(3, 0);
  EXPECT_EQ(jg.aCol, Rgb(192, 0, 192));
}

TEST(Adders, FontAndTextKindSetters) {
  TJGdata jg;
  // Both "<>" and the empty string select the host's current font; another name is stored as it
  // is, inner blank included.
  jg.CurFont = u"Cur";
  jg.A_Font(u"<>");
  EXPECT_EQ(P::w_Font(jg), u"Cur");
  jg.A_Font(u"X Y");
  EXPECT_EQ(P::w_Font(jg), u"X Y");
  jg.A_Font(u"");
  EXPECT_EQ(P::w_Font(jg), u"Cur");

  // Sizes and colour are stored for every kind; mode 1 maps the colour.
  jg.A_Mjs(3, 1.5, 2.5, 0.5, 10, 1);
  EXPECT_EQ(P::w_Mjs(jg), 3);
  EXPECT_EQ(P::w_MjsW(jg), 1.5);
  EXPECT_EQ(P::w_MjsH(jg), 2.5);
  EXPECT_EQ(P::w_MjsD(jg), 0.5);
  // Text colours go through the same mapping as A_PCol(10, 1), which also gives 101.
  EXPECT_EQ(P::w_MjsC(jg), 101);
  // An out-of-range kind is the host's current one; for kind 0 with its values.
  jg.CurMjs = 4;
  jg.A_Mjs(11, 1, 1, 0, 2, 0);
  // Only the kind is replaced here: 11 becomes 4, while the colour 2 of the call stays. The sizes
  // and colour of the host are taken over only when its current kind is 0, as below.
  EXPECT_EQ(P::w_Mjs(jg), 4);
  EXPECT_EQ(P::w_MjsC(jg), 2);
  jg.CurMjs = 0;
  jg.CurMjsW = 6;
  jg.CurMjsH = 7;
  jg.CurMjsD = 0.25;
  jg.CurMjsC = 9;
  jg.A_Mjs(-1, 1, 1, 0, 2, 0);
  EXPECT_EQ(P::w_Mjs(jg), 0);
  EXPECT_EQ(P::w_MjsW(jg), 6);
  EXPECT_EQ(P::w_MjsH(jg), 7);
  EXPECT_EQ(P::w_MjsD(jg), 0.25);
  EXPECT_EQ(P::w_MjsC(jg), 9);
  // The display value belongs to the colour taken from the host, 9. The 2 passed in the call would
  // have displayed as 0.
  EXPECT_EQ(jg.aCol, Rgb(255, 128, 255));
}

TEST(Adders, SettersLeaveTheForceFlags) {
  TJGdata jg;
  jg.WidF = true;
  jg.S_Init();
  // The first S_Col after S_Init writes its line, the only one this test expects in the buffer,
  // and clears the colour's force flag. From then on S_Col writes only when the value differs from
  // the remembered one.
  jg.S_Col(4, 0);
  jg.A_Col(4, 0);
  jg.S_Col(4, 0); // same value, flag clear: nothing
  // A_Col and S_Col share one remembered colour. Setting 5 here writes no line, yet makes the next
  // S_Col(5, 0) find nothing to do, so mixing the two families can leave the commands without a
  // colour change.
  jg.A_Col(5, 0);
  jg.S_Col(5, 0); // the setter changed the remembered value: nothing either
  EXPECT_EQ(jg.t_MemN, 1);
  // Flags are kept per attribute: clearing the colour's leaves the layer group's raised, so its
  // next S_ call still has to write.
  EXPECT_TRUE(P::w_FlgLGrp(jg));
}

// --- refusals ---------------------------------------------------------------------

TEST(Adders, RefusedEntitiesLeaveTheModelAsItWas) {
  // Lengths and distances up to and including 1e-10 count as zero, so a line of 5e-11 each way is
  // a point and a circle of radius 1e-10 is refused. A text of blanks is empty even when they are
  // ideographic spaces or tabs. The last argument of A_SolidC and A_SolidD is a code that must be
  // an allowed one; that of A_SolidO and A_SolidG is a second radius that must lie between zero
  // and the first by more than the tolerance, so 2 - 5e-11 against 2 is too close.
  const std::function<void(TJGdata&)> refused[] = {
      [](TJGdata& jg) { jg.A_Line(0, 0, 5e-11, -5e-11); },
      [](TJGdata& jg) { jg.A_Circle(0, 0, 1e-10); },
      [](TJGdata& jg) { jg.A_Circle(0, 0, -1); },
      [](TJGdata& jg) { jg.A_Arc(0, 0, 0, 0, 90, 1, 0); },
      [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u" \u3000\t"); },
      [](TJGdata& jg) { jg.A_Text(0, 0, 0, 0, 1e-11, u"a"); },
      [](TJGdata& jg) { jg.A_Dim(0, 0, 0, 0, 0, 0, 1, 0, u"5"); },
      [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 0, 0, u"5"); },
      [](TJGdata& jg) { jg.A_Solid2(1, 1, 1, 1 + 5e-11); },
      [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 1, 0); },
      [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 0); },
      [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1); },
      [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 0, 1, 1, 0); },
      [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 4); },
      [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1e-11, 0, 0, 90, 0); },
      [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, 5); },
      [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, -1); },
      [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 2); },
      [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 0); },
      [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 0, 0, 0, 90, 1); },
      [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 90, 2 - 5e-11); },
      [](TJGdata& jg) { jg.A_SolidG(0, 0, 1e-10, 1, 0, 0, 90, 1e-11); },
      [](TJGdata& jg) {
        // The overload with its own attributes applies the same refusal; valid attributes do not
        // rescue a line without length.
        jg.A_Line(TJwwEntAttr{0, 1, 1, 1, 1, 1, 1}, 0, 0, 0, 0);
      },
  };
  int i = 0;
  for (const auto& add : refused) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0); // something before, so a stray append would show
    // A fresh model and snapshot for each case, so a failure in one cannot hide or cause a failure
    // in the next.
    const auto before = Counts(jg);
    add(jg);
    EXPECT_EQ(Counts(jg), before) << "case " << i;
    ++i;
  }
}

// --- what the adders store ------------------------------------------------------------

TEST(Adders, AttributesInForceStampEveryRecord) {
  // Every attribute gets a different value, so that a record with two fields swapped cannot match.
  TJGdata jg;
  jg.A_LGrp(2);
  jg.A_Lay(3);
  jg.A_Col(4, 0);
  jg.A_Ltp(5, 0);
  jg.A_Wid(6);
  jg.A_Attr(1);
  jg.A_PCol(8, 0);
  jg.A_SCol(1234);
  jg.A_Line(0, 0, 2e-10, 0); // apart by more than the tolerance
  jg.A_Circle(0, 0, 2e-10);
  jg.A_Ten(1, 2);
  jg.A_Solid2(0, 0, 1, 1);
  // The order is IPNo, LGrp, Lay, Col, Ltp, Wid, Attr. IPNo has no setter here and stays 0.
  const TJwwEntAttr want{0, 2, 3, 4, 5, 6, 1};
  ExpectAttr(jg.EntLine[0].att, want);
  EXPECT_EQ(jg.EntLine[0].CrvNo, 0);
  EXPECT_EQ(jg.EntLine[0].x2, 2e-10);
  ExpectAttr(jg.EntCirc[0].att, want);
  TJwwEntAttr pt = want;
  pt.Col = 8; // points carry the point colour
  ExpectAttr(jg.EntPnt[0].att, pt);
  // A solid keeps its fill in Color, apart from the attributes: att.Col is still the line colour
  // 4.
  EXPECT_EQ(jg.EntSld2[0].Color, 1234);
  ExpectAttr(jg.EntSld2[0].att, want);
  // Order list: kind and index within the kind.
  ASSERT_EQ(jg.EntN, 4);
  // The third entry of the list is point number 0, because no counts within its kind and not over
  // the whole list. Both numbers are needed to find the record.
  EXPECT_EQ(jg.EntNo[2].yn, kEntPnt);
  EXPECT_EQ(jg.EntNo[2].no, 0);
  EXPECT_EQ(jg.EntNo[3].yn, kEntSld2);
}

TEST(Adders, ValueFixes) {
  TJGdata jg;
  // Marks take the point colour, like points, so this 3 has to reach att.Col.
  jg.A_PCol(3, 0);
  // The third argument is the scale: 0, or a value within 1e-10 of it such as 5e-11, becomes 1.
  // The last is the mark code: -7 and 11 are kept, while -8 and 12 lie just outside and become -3.
  jg.A_Mark(1, 2, 0, 45, 12);
  jg.A_Mark(1, 2, 5e-11, 45, -7);
  jg.A_Mark(1, 2, 2, 45, -8);
  jg.A_Mark(1, 2, 2, 45, 11);
  ASSERT_EQ(jg.EntMarkN, 4);
  EXPECT_EQ(jg.EntMark[0].cod, -3);
  EXPECT_EQ(jg.EntMark[0].bai, 1.0);
  EXPECT_EQ(jg.EntMark[0].att.Col, 3);
  EXPECT_EQ(jg.EntMark[1].cod, -7);
  EXPECT_EQ(jg.EntMark[1].bai, 1.0);
  EXPECT_EQ(jg.EntMark[2].cod, -3);
  EXPECT_EQ(jg.EntMark[3].cod, 11);
  EXPECT_EQ(jg.EntMark[3].ang, 45);

  // A flattening of 0 would make no arc, so it is replaced by 1. A negative one is a real value
  // and stays: -0.5 is stored unchanged.
  jg.A_Arc(1, 2, 3, 10, 20, 0, 30);
  jg.A_Arc(1, 2, 3, 10, 20, -0.5, 30);
  ASSERT_EQ(jg.EntArcN, 2);
  EXPECT_EQ(jg.EntArc[0].he, 1.0);
  EXPECT_EQ(jg.EntArc[0].ka, 30);
  EXPECT_EQ(jg.EntArc[1].he, -0.5);

  jg.A_Mbs(5);
  jg.A_Font(u"F");
  // The number 12 is out of range and is stored as 0, but the text is still added. Blanks matter
  // only for refusal: a text with some other character keeps its leading ones.
  jg.A_Text(12, 1, 2, 0, 1, u"  lead");
  ASSERT_EQ(jg.EntTextN, 1);
  const TJwwEntText& t = jg.EntText[0];
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(t.cc, 5);
  EXPECT_EQ(t.fo, u"F");
  EXPECT_EQ(t.st, u"  lead"); // stored with its blanks
  EXPECT_EQ(t.y2, 1);

  jg.A_SolidC(1, 2, 3, 0.5, 10, 20, 30, 5);
  jg.A_SolidD(1, 2, 3, 0.5, 10, 20, 30, 100);
  // The second radius is 2e-10 below the first, just over the tolerance, so this ring is accepted
  // and the value is stored without rounding.
  jg.A_SolidO(1, 2, 3, 0.5, 10, 20, 30, 3 - 2e-10);
  jg.A_SolidG(1, 2, 3, 0.5, 10, 20, 30, 1);
  ASSERT_EQ(jg.EntSldCN, 1);
  EXPECT_EQ(jg.EntSldC[0].fl, 5);
  EXPECT_EQ(jg.EntSldC[0].he, 0.5);
  EXPECT_EQ(jg.EntSldC[0].ka, 10);
  EXPECT_EQ(jg.EntSldC[0].sa, 20);
  EXPECT_EQ(jg.EntSldC[0].da, 30);
  ASSERT_EQ(jg.EntSldEN, 1);
  // The four solids are the last entries, in the order C, E, O, G, which puts the one from
  // A_SolidD third from the end. Its kind is kEntSldE, not a kind named after the adder.
  EXPECT_EQ(jg.EntNo[static_cast<size_t>(jg.EntN) - 3].yn, kEntSldE);
  ASSERT_EQ(jg.EntSldON, 1);
  EXPECT_EQ(jg.EntSldO[0].ri, 3 - 2e-10);
  ASSERT_EQ(jg.EntSldGN, 1);
  EXPECT_EQ(jg.EntNo[static_cast<size_t>(jg.EntN) - 1].yn, kEntSldG);
}

TEST(Adders, TextKindRule) {
  TJGdata jg;
  // The entry holds width, height, spacing and colour, in the order the checks below read them
  // back.
  jg.Mojisyu[3] = {4, 5, 0.5, 7};
  jg.A_Col(2, 0);
  // Kind 3: the table entry, whatever the setter stored as sizes and colour.
  jg.A_Mjs(3, 9, 9, 9, 9, 0);
  jg.A_Text(1, 0, 0, 1, 0, u"a");
  // Kind 0: the values given.
  jg.A_Mjs(0, 2.5, 3, 0.25, 6, 0);
  jg.A_Text(1, 0, 0, 1, 0, u"b");
  ASSERT_EQ(jg.EntTextN, 2);
  EXPECT_EQ(jg.EntText[0].cn, 3);
  EXPECT_EQ(jg.EntText[0].mw, 4);
  EXPECT_EQ(jg.EntText[0].mh, 5);
  EXPECT_EQ(jg.EntText[0].md, 0.5);
  // The kind's colour, 7, wins over both the line colour 2 and the 9 given to A_Mjs.
  EXPECT_EQ(jg.EntText[0].att.Col, 7);
  EXPECT_EQ(jg.EntText[1].cn, 0);
  EXPECT_EQ(jg.EntText[1].mw, 2.5);
  EXPECT_EQ(jg.EntText[1].mh, 3);
  EXPECT_EQ(jg.EntText[1].md, 0.25);
  EXPECT_EQ(jg.EntText[1].att.Col, 6);
}

TEST(Adders, Dimension) {
  TJGdata jg;
  jg.Mojisyu[3] = {4, 5, 0.5, 7};
  jg.A_Col(2, 0);
  jg.A_Attr(4);
  jg.A_Mbs(1);
  jg.A_Mjs(3, 0, 0, 0, 0, 0);
  // The arguments are the two ends of the line, then the text's position and direction, then the
  // text. A blank or empty text is replaced by the measured length: for (0, 0) to (3, 4) it is the
  // root of 9 + 16, written "5" without decimals.
  jg.A_Dim(0, 0, 3, 4, 1, 2, 1, 0, u" \u3000");
  jg.A_Dim(0, 0, 3, 4, 1, 2, 1, 0, u"");
  jg.A_Dim(0, 0, 1, 0, 1, 2, 0, 1, u"12.5");
  ASSERT_EQ(jg.EntDimN, 3);
  const TJwwEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.txt.st, u"5");
  EXPECT_EQ(jg.EntDim[1].txt.st, u"5");
  EXPECT_EQ(jg.EntDim[2].txt.st, u"12.5");
  EXPECT_EQ(d.att.Col, 2);
  EXPECT_EQ(d.att.Attr, 4);
  // The dimension is a record made of two others, each with attributes of its own: the line has
  // the colour in force, 2, while the text has the colour of kind 3, which is 7.
  EXPECT_EQ(d.lin.att.Col, 2);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.lin.x2, 3);
  EXPECT_EQ(d.lin.y2, 4);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cc, 1);
  EXPECT_EQ(d.txt.cn, 3);
  EXPECT_EQ(d.txt.mw, 4);
  EXPECT_EQ(d.txt.att.Col, 7);
  EXPECT_EQ(d.txt.x1, 1);
  EXPECT_EQ(d.txt.y1, 2);
  // The direction is stored as passed and not added to the position: x2 is 1, not 1 + 1.
  EXPECT_EQ(d.txt.x2, 1);
  // A length that is not a whole number is written to the nearest 1e-10.
  jg.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u"");
  EXPECT_EQ(jg.EntDim[3].txt.st, u"1.4142135624");
}

TEST(Adders, FourPointSolidReduction) {
  // Points as (x, y): A (0, 0), B (4, 0), C (4, 4), D (0, 4).
  struct {
    const char* name;
    // Corners 1 to 4 as x, y pairs.
    double p[8];
    int32_t kind; // 0: nothing added
    // A triangle uses the first six values only; the rest stay 0 and are not compared.
    double want[8];
  } cases[] = {
      {"1 = 2", {0, 0, 0, 0, 4, 4, 0, 4}, kEntSld3, {0, 0, 4, 4, 0, 4}},
      {"3 = 1", {0, 0, 4, 0, 0, 0, 0, 4}, 0, {}},
      {"4 = 1", {0, 0, 4, 0, 4, 4, 0, 0}, kEntSld3, {0, 0, 4, 0, 4, 4}},
      {"3 = 2", {0, 0, 4, 0, 4, 0, 0, 4}, kEntSld3, {0, 0, 4, 0, 0, 4}},
      {"4 = 2", {0, 0, 4, 0, 4, 4, 4, 0}, 0, {}},
      {"4 = 3", {0, 0, 4, 0, 4, 4, 4, 4}, kEntSld3, {0, 0, 4, 0, 4, 4}},
      {"1 = 2 = 3", {0, 0, 0, 0, 0, 0, 0, 4}, 0, {}},
      {"none", {0, 0, 4, 0, 4, 4, 0, 4}, kEntSld4, {0, 0, 4, 0, 4, 4, 0, 4}},
  };
  // Neighbouring corners that coincide (1 and 2, 2 and 3, 3 and 4, 4 and 1) merge, and the other
  // three keep their order: "3 = 2" turns A B B D into A B D. Opposite corners that coincide leave
  // no area, so nothing is added, and neither is it when three corners fall together.
  for (const auto& c : cases) {
    TJGdata jg;
    // A colour other than the default shows that the fill survives the reduction to a triangle.
    jg.A_SCol(99);
    const double* p = c.p;
    jg.A_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    if (c.kind == 0) {
      EXPECT_EQ(jg.EntN, 0) << c.name;
      continue;
    }
    ASSERT_EQ(jg.EntN, 1) << c.name;
    EXPECT_EQ(jg.EntNo[0].yn, c.kind) << c.name;
    if (c.kind == kEntSld3) {
      const TJwwEntSld3& s = jg.EntSld3[0];
      // Exact comparison is right here because the corners are copied, never computed.
      EXPECT_EQ(std::vector<double>({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}),
                std::vector<double>(c.want, c.want + 6))
          << c.name;
      EXPECT_EQ(s.Color, 99);
    } else {
      const TJwwEntSld4& s = jg.EntSld4[0];
      EXPECT_EQ(std::vector<double>({s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}),
                std::vector<double>(c.want, c.want + 8))
          << c.name;
      EXPECT_EQ(s.Color, 99);
    }
  }
}

TEST(Adders, GrowthOfTheArraysAndTheOrderList) {
  TJGdata jg;
  // The circles take only half of their first block, while the order list, shared by all kinds,
  // needs a second block once the lines follow: 500 + 1000 entries make a size of 2000.
  for (int i = 0; i < 500; ++i) jg.A_Circle(0, 0, 1);
  for (int i = 0; i < 1000; ++i) jg.A_Line(0, 0, 1, i);
  EXPECT_EQ(jg.EntLine.size(), 1000u);
  ASSERT_EQ(jg.EntNo.size(), 2000u); // 1500 entries
  jg.A_Line(0, 0, 1, 0);
  // Growth goes by whole blocks of 1000 and leaves unused records at the end, so the number of
  // entities is EntLineN and not size(), here 1001 against 2000. The circles' array does not grow
  // along with it.
  EXPECT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntLine.size(), 2000u);
  EXPECT_EQ(jg.EntCirc.size(), 1000u);
  EXPECT_EQ(jg.EntN, 1501);
  EXPECT_EQ(jg.EntNo[1500].yn, kEntLine);
  EXPECT_EQ(jg.EntNo[1500].no, 1000);
}

// --- the overloads with their own attributes ------------------------------------------

TEST(Adders, OwnAttributesReplaceTheAttributesInForce) {
  TJGdata jg;
  jg.Mojisyu[3] = {4, 5, 0.5, 7};
  jg.A_LGrp(1);
  jg.A_Col(2, 0);
  jg.A_PCol(3, 0);
  jg.A_Mjs(3, 0, 0, 0, 0, 0);
  // No field equals the value in force for the same attribute, so a mix-up of the two sources
  // shows.
  const TJwwEntAttr at{5, 9, 8, 6, 4, 3, 2};

  jg.A_Ten(at, 1, 2);
  ExpectAttr(jg.EntPnt[0].att, at); // the point takes at.Col, not the point colour
  // Own attributes change nothing about the value fixes: the code 99 still becomes -3.
  jg.A_Mark(at, 1, 2, 0, 0, 99);
  ExpectAttr(jg.EntMark[0].att, at);
  EXPECT_EQ(jg.EntMark[0].cod, -3);
  jg.A_Text(at, 0, 0, 0, 1, 0, u"t");
  ExpectAttr(jg.EntText[0].att, at); // a text's colour is at.Col, whatever its kind
  // Only the colour comes from the caller. The sizes still come from the table entry of the kind
  // in force, 3.
  EXPECT_EQ(jg.EntText[0].mw, 4);
  jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
  ExpectAttr(jg.EntDim[0].att, at);
  ExpectAttr(jg.EntDim[0].lin.att, at);
  TJwwEntAttr txt = at;
  txt.Col = 7; // a dimension text of kind 3 keeps its kind's colour
  ExpectAttr(jg.EntDim[0].txt.att, txt);
  // With kind 0 the text of a dimension has no table colour to keep, so it takes at.Col, 6, and
  // not the 5 given here.
  jg.A_Mjs(0, 1, 1, 0, 5, 0);
  jg.A_Dim(at, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
  ExpectAttr(jg.EntDim[1].txt.att, at);

  jg.A_Line(at, 0, 0, 1, 0);
  jg.A_Circle(at, 0, 0, 1);
  jg.A_Arc(at, 0, 0, 1, 0, 90, 1, 0);
  jg.A_Solid2(at, 0, 0, 1, 1);
  jg.A_Solid3(at, 0, 0, 1, 0, 1, 1);
  jg.A_SolidC(at, 0, 0, 1, 1, 0, 0, 90, 0);
  jg.A_SolidD(at, 0, 0, 1, 1, 0, 0, 90, 0);
  jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 90, 1);
  jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 90, 1);
  ExpectAttr(jg.EntLine[0].att, at);
  ExpectAttr(jg.EntCirc[0].att, at);
  ExpectAttr(jg.EntArc[0].att, at);
  ExpectAttr(jg.EntSld2[0].att, at);
  ExpectAttr(jg.EntSld3[0].att, at);
  ExpectAttr(jg.EntSldC[0].att, at);
  ExpectAttr(jg.EntSldE[0].att, at);
  ExpectAttr(jg.EntSldO[0].att, at);
  ExpectAttr(jg.EntSldG[0].att, at);

  // The attributes in force stay as they were.
  EXPECT_EQ(P::w_LGrp(jg), 1);
  EXPECT_EQ(P::w_Col(jg), 2);
  EXPECT_EQ(P::w_PtCol(jg), 3);
  // A plain call after all the overloads: had one of them written its attributes into the ones in
  // force, this line would carry layer group 9 and colour 6.
  jg.A_Line(0, 0, 2, 0);
  EXPECT_EQ(jg.EntLine[1].att.LGrp, 1);
  EXPECT_EQ(jg.EntLine[1].att.Col, 2);
}

TEST(Adders, OwnAttributesOfAFourPointSolidOnlyWhenItStaysFourPoints) {
  TJGdata jg;
  jg.A_Col(2, 0);
  const TJwwEntAttr at{0, 9, 8, 6, 4, 3, 2};
  jg.A_Solid4(at, 0, 0, 4, 0, 4, 4, 0, 4);
  jg.A_Solid4(at, 0, 0, 4, 0, 4, 4, 4, 4); // reduces to a triangle
  jg.A_Solid4(at, 0, 0, 4, 0, 0, 0, 0, 4); // nothing
  ASSERT_EQ(jg.EntSld4N, 1);
  ASSERT_EQ(jg.EntSld3N, 1);
  EXPECT_EQ(jg.EntN, 2);
  ExpectAttr(jg.EntSld4[0].att, at);
  // The triangle is stamped with the attributes in force, colour 2, and the caller's 6 is lost.
  // A_Ent differs: it keeps the record's own attributes through the same reduction.
  EXPECT_EQ(jg.EntSld3[0].att.Col, 2);
  EXPECT_EQ(jg.EntSld3[0].att.LGrp, 0);
}

TEST(Adders, ArgumentsTakenFromTheModelItself) {
  // The attributes and text of an existing record, passed while the append moves
  // the arrays (the 1001st record).
  TJGdata jg;
  // Exactly 1000 records fill the first block, so the next append has to move the array.
  for (int i = 0; i < 1000; ++i) jg.A_Text(TJwwEntAttr{0, 1, 2, 3, 4, 5, 1}, 0, 0, 0, 1, 0, u"t");
  // Both arguments lie in the storage being replaced. An adder that read them after the move would
  // read freed memory, so it has to copy them before it grows the array.
  jg.A_Text(jg.EntText[999].att, 0, 0, 0, 1, 0, jg.EntText[999].st);
  // The 1002nd record needs no growth. It takes its text from a record that has already been moved
  // once, with the attributes in force.
  jg.A_Text(0, 0, 0, 1, 0, jg.EntText[0].st);
  ASSERT_EQ(jg.EntTextN, 1002);
  ExpectAttr(jg.EntText[1000].att, TJwwEntAttr{0, 1, 2, 3, 4, 5, 1});
  EXPECT_EQ(jg.EntText[1000].st, u"t");
  EXPECT_EQ(jg.EntText[1001].st, u"t");
}


// --- adding by record -----------------------------------------------------------------

// Attributes unlike the ones in force (all 0), and a record of every kind with them.
const TJwwEntAttr kOwn{7, 2, 3, 4, 5, 6, 1};

// The callback receives the kind number beside the record because the type alone does not decide
// it: kEntSldC and kEntSldE share one record type, kEntSldO and kEntSldG another. The values are
// ones the adders accept without fixing, so that they can come back unchanged.
template <class F> void OneRecordOfEveryKind(F&& f) {
  f(kEntLine, TJwwEntLine{kOwn, 3, 0, 0, 10, 5});
  f(kEntCirc, TJwwEntCircle{kOwn, 1, 2, 3});
  f(kEntArc, TJwwEntArc{kOwn, 1, 2, 3, 0, 90, 0.5, 30});
  f(kEntText, TJwwEntText{kOwn, 5, 4, 0, 4, 5, 0.5, 1, 2, 1, 0, u"F", u"ab"});
  f(kEntPnt, TJwwEntPnt{kOwn, 1, 2});
  f(kEntMark, TJwwEntMark{kOwn, 1, 2, 1.5, 45, 3});
  // The text already has the number 2 that a dimension's text is given, and the three parts differ
  // in their attributes, so that one stamped over another shows.
  f(kEntDim, TJwwEntDim{{0, 2, 3, 9, 9, 9, 1},
                        {kOwn, 0, 0, 0, 12, 0},
                        {{0, 2, 3, 7, 9, 9, 0}, 2, 1, 0, 2.5, 3, 0, 6, 1, 1, 0, u"F", u"12"}});
  f(kEntBlk, TJwwEntBlk{kOwn, 1, 0, u"B"});
  f(kEntSld2, TJwwEntSld2{kOwn, 255, 0, 0, 5, 5});
  f(kEntSld3, TJwwEntSld3{kOwn, 255, 0, 0, 5, 0, 5, 5});
  f(kEntSld4, TJwwEntSld4{kOwn, 255, 0, 0, 5, 0, 5, 5, 0, 5});
  f(kEntSldC, TJwwEntSldC{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 5});
  f(kEntSldE, TJwwEntSldC{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 100});
  f(kEntSldO, TJwwEntSldD{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 2});
  f(kEntSldG, TJwwEntSldD{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 2});
}

TEST(Adders, A_EntAppendsTheRecordAsItIsWithItsOwnAttributes) {
  int32_t kinds = 0;
  OneRecordOfEveryKind([&](int32_t yn, const auto& rec) {
    SCOPED_TRACE(yn);
    ++kinds;
    TJGdata jg;
    jg.A_Ten(1, 1); // an entity before it, so that the index and the order both count
    const auto before = Counts(jg);
    // Blocks: no command writes one, so none is added either.
    ASSERT_EQ(jg.A_Ent(yn, rec), yn != kEntBlk);
    if (yn == kEntBlk) {
      EXPECT_EQ(Counts(jg), before);
      return;
    }
    // A fatal check leaves only this lambda, so the remaining kinds are still tried.
    ASSERT_EQ(jg.EntN, 2);
    EXPECT_EQ(jg.EntNo[1].yn, yn);
    // Turns the number known at run time into a kind type, which gives access to the array of that
    // kind.
    WithEntKind(yn, [&](auto kind) {
      using K = decltype(kind);
      const int32_t no = jg.EntNo[1].no;
      ASSERT_EQ(no, K::Count(jg) - 1);
      // The body is compiled for every pairing of kind and record type, although only matching
      // ones run. The condition drops the comparison where the two types differ.
      if constexpr (std::is_same_v<typename K::Rec, std::decay_t<decltype(rec)>>)
        ExpectSameFields(K::Array(jg)[static_cast<size_t>(no)], rec, TSameExactly{},
                         RecordName(kind, no));
    });
  });
  int32_t all = 0;
  ForEachKind([&](auto) { ++all; });
  // A kind added to the library but not to OneRecordOfEveryKind fails here instead of going
  // untested.
  EXPECT_EQ(kinds, all);
}

TEST(Adders, A_EntRefusesWhatTheAdderRefusesAndKeepsWhatItReplaces) {
  TJGdata jg;
  const auto empty = Counts(jg);
  const TJwwEntLine line{kOwn, 0, 0, 0, 10, 5};
  // The number must name a kind and the record must be of that kind's type: a line passed as
  // kEntCirc is refused and not converted. The casts give the list a single element type.
  for (int32_t yn : {0, -1, kEntKindCount + 1, int32_t{kEntCirc}}) EXPECT_FALSE(jg.A_Ent(yn, line)) << yn;
  TJwwEntLine dot = line;
  dot.x2 = dot.x1;
  dot.y2 = dot.y1;
  EXPECT_FALSE(jg.A_Ent(kEntLine, dot));
  EXPECT_FALSE(jg.A_Ent(kEntSldE, TJwwEntSldC{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 5})); // "sc"'s code
  EXPECT_FALSE(jg.A_Ent(kEntSldO, TJwwEntSldD{kOwn, 255, 0, 0, 5, 1, 0, 0, 90, 5})); // ri >= r
  // One check for all the refusals above, which works because none of them may add anything.
  EXPECT_EQ(Counts(jg), empty);

  ASSERT_TRUE(jg.A_Ent(kEntMark, TJwwEntMark{kOwn, 1, 2, 0, 45, 99}));
  EXPECT_EQ(jg.EntMark[0].cod, -3);
  EXPECT_EQ(jg.EntMark[0].bai, 1);
  ASSERT_TRUE(jg.A_Ent(kEntArc, TJwwEntArc{kOwn, 1, 2, 3, 0, 90, 0, 30}));
  EXPECT_EQ(jg.EntArc[0].he, 1);
  ASSERT_TRUE(jg.A_Ent(kEntText, TJwwEntText{kOwn, 12, 4, 0, 4, 5, 0.5, 1, 2, 1, 0, u"F", u"ab"}));
  EXPECT_EQ(jg.EntText[0].no, 0);
  // Three fixes in one record: text number 7 becomes 2, the blank text becomes the length of (0,
  // 0) to (3, 4), which is "5", and the rest, such as cc, stays as given.
  TJwwEntDim dim{kOwn, {kOwn, 0, 0, 0, 3, 4}, {kOwn, 7, 1, 0, 2.5, 3, 0, 6, 1, 1, 0, u"F", u" "}};
  ASSERT_TRUE(jg.A_Ent(kEntDim, dim));
  EXPECT_EQ(jg.EntDim[0].txt.no, 2);
  EXPECT_EQ(jg.EntDim[0].txt.st, u"5");
  EXPECT_EQ(jg.EntDim[0].txt.cc, 1);
  // Corners 3 and 4 coincide: the three-point solid its command writes, with the
  // record's attributes and colour.
  ASSERT_TRUE(jg.A_Ent(kEntSld4, TJwwEntSld4{kOwn, 255, 0, 0, 5, 0, 5, 5, 5, 5}));
  // The record is counted under the kind it became, so a caller that passes kEntSld4 cannot expect
  // EntSld4N to rise whenever A_Ent returns true.
  EXPECT_EQ(jg.EntSld4N, 0);
  ASSERT_EQ(jg.EntSld3N, 1);
  ExpectSameFields(jg.EntSld3[0], TJwwEntSld3{kOwn, 255, 0, 0, 5, 0, 5, 5}, TSameExactly{},
                   "EntSld3[0]");
}

TEST(Adders, A_EntOfARecordOfTheModelItself) {
  // The record lies in the array that the 1001st append moves.
  TJGdata jg;
  const TJwwEntText t{kOwn, 5, 4, 0, 4, 5, 0.5, 1, 2, 1, 0, u"F", u"text"};
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(jg.A_Ent(kEntText, t));
  ASSERT_TRUE(jg.A_Ent(kEntText, jg.EntText[999]));
  ASSERT_EQ(jg.EntTextN, 1001);
  // Compared with the local t and not with EntText[999], so that damage done to both records by
  // the move would still be noticed.
  ExpectSameFields(jg.EntText[1000], t, TSameExactly{}, "EntText[1000]");
}

} // namespace
} // namespace JwwGaibu

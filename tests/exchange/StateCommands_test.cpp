// The state commands: normalisation, change detection against the state last
// written, the force flags, and the exact line forms.
#include <JwwGaibu/JwwGaibu.h>

#include "Probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using JwwGaibu::TJGdata;
using P = JwwGaibu::TJGdataProbe;
using Lines = std::vector<std::u16string>;

namespace {

// A model ready for writing, with host settings that differ from every default.
TJGdata Writer() {
  TJGdata jg;
  // Commands that fall back on the host's setting show these values in the expected lines below:
  // lc5, lt3, lw7, cn3 and the font Arial all come from here.
  jg.CurCol = 5;
  jg.CurLtp = 3;
  jg.CurWid = 7;
  jg.CurMjs = 3;
  jg.CurMjsW = 2.5;
  jg.CurMjsH = 3;
  jg.CurMjsD = 0.5;
  jg.CurMjsC = 4;
  jg.CurFont = u"Arial";
  // S_Wid writes nothing while this is false, so the width cases depend on it being set.
  jg.WidF = true;
  // Sets the force flags, so the first call of a state command writes its line even when the value
  // equals the remembered one.
  jg.S_Init();
  return jg;
}

// One scenario: run issues the commands on a fresh writer, and lines is the complete output
// expected, in order. An empty list means the commands must stay silent.
struct TCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  Lines lines;
};

void RunCases(const std::vector<TCase>& cases) {
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each case, because remembered values and force flags left by one case would
    // change what the next one writes.
    TJGdata jg = Writer();
    c.run(jg);
    // Compares the whole list, so a surplus line fails just as a missing one does; this is how the
    // cases prove that an unchanged value writes nothing.
    EXPECT_EQ(WrittenLines(jg), c.lines);
  }
}

} // namespace

// Numbers go out in hexadecimal without padding. Layers belong to a group, so writing a new group
// raises the layer's force flag: after lg0, ly2, lg1 the same layer 2 is written again. A group
// call that writes nothing leaves the flag alone.
TEST(StateCommands, LayerGroupAndLayer) {
  RunCases({
      {"first lg writes even the remembered 0", [](TJGdata& jg) { jg.S_LGrp(0); }, {u"lg0"}},
      {"an unchanged lg writes nothing", [](TJGdata& jg) { jg.S_LGrp(0), jg.S_LGrp(0); }, {u"lg0"}},
      {"upper-case hexadecimal",
       [](TJGdata& jg) { jg.S_LGrp(10), jg.S_LGrp(15), jg.S_LGrp(255); },
       {u"lgA", u"lgF", u"lgFF"}},
      {"negative: eight digits of the 32-bit pattern",
       [](TJGdata& jg) { jg.S_LGrp(-1), jg.S_Lay(-2); },
       {u"lgFFFFFFFF", u"lyFFFFFFFE"}},
      {"ly in hexadecimal",
       [](TJGdata& jg) { jg.S_Lay(11), jg.S_Lay(11), jg.S_Lay(0); },
       {u"lyB", u"ly0"}},
      {"a group change forces the unchanged layer",
       [](TJGdata& jg) { jg.S_LGrp(0), jg.S_Lay(2), jg.S_LGrp(1), jg.S_Lay(2); },
       {u"lg0", u"ly2", u"lg1", u"ly2"}},
      {"an unchanged group does not force the layer",
       [](TJGdata& jg) { jg.S_LGrp(1), jg.S_Lay(2), jg.S_LGrp(1), jg.S_Lay(2); },
       {u"lg1", u"ly2"}},
  });
}

// Mode 1 converts a list position first, modes 0 and 2 take the number itself, and the comparison
// uses the converted number. Position 265 and number 356 are therefore the same colour, and the
// second call is silent.
TEST(StateCommands, ColourLineTypeAndPointColour) {
  RunCases({
      {"list position 10 is colour 101", [](TJGdata& jg) { jg.S_Col(10, 1); }, {u"lc101"}},
      {"list position 0 is the current colour", [](TJGdata& jg) { jg.S_Col(0, 1); }, {u"lc5"}},
      {"mode 0 takes the number as it is",
       [](TJGdata& jg) { jg.S_Col(10, 0), jg.S_Col(10, 2); },
       {u"lc10"}},
      {"last SXF colour", [](TJGdata& jg) { jg.S_Col(265, 1), jg.S_Col(356, 0); }, {u"lc356"}},
      {"unchanged colour writes nothing",
       [](TJGdata& jg) { jg.S_Col(1, 0), jg.S_Col(1, 1); },
       {u"lc1"}},
      {"line types through the list",
       [](TJGdata& jg) { jg.S_Ltp(12, 1), jg.S_Ltp(19, 1); },
       {u"lt13", u"lt31"}},
      {"current line type",
       [](TJGdata& jg) { jg.S_Ltp(0, 1), jg.S_Ltp(3, 0), jg.S_Ltp(9, 0); },
       {u"lt3", u"lt9"}},
      {"point colour",
       [](TJGdata& jg) { jg.S_PCol(10, 1), jg.S_PCol(101, 0), jg.S_PCol(3, 0); },
       {u"pn101", u"pn3"}},
      {"point colour forced once", [](TJGdata& jg) { jg.S_PCol(1, 0), jg.S_PCol(1, 0); }, {u"pn1"}},
  });
}

// Only -1 stands for the current width; -5 and 30001 both become 0, and 30000 is still accepted.
// The normalised value is compared, so 30001, 0 and -5 in a row give a single lw0.
TEST(StateCommands, LineWidth) {
  RunCases({
      {"-1 is the current width", [](TJGdata& jg) { jg.S_Wid(-1), jg.S_Wid(7); }, {u"lw7"}},
      {"out of range is 0, forced once",
       [](TJGdata& jg) { jg.S_Wid(30001), jg.S_Wid(0), jg.S_Wid(-5), jg.S_Wid(30000); },
       {u"lw0", u"lw30000"}},
      {"without a width from the host nothing at all",
       [](TJGdata& jg) {
         jg.WidF = false;
         jg.S_Wid(3);
         jg.S_Wid(-1);
       },
       {}},
  });
  // The silent call must leave the state untouched too: the force flag stays up and the remembered
  // width stays 0, as nothing has reached the output.
  TJGdata jg = Writer();
  jg.WidF = false;
  jg.S_Wid(3);
  EXPECT_TRUE(P::w_FlgWid(jg));
  EXPECT_EQ(P::w_Wid(jg), 0);
}

TEST(StateCommands, TextKind) {
  RunCases({
      {"out of range stands for the current kind",
       [](TJGdata& jg) { jg.S_Mjs(12, 9, 9, 9, 9, 0); },
       {u"cn3"}},
      {"current kind 0 brings its size and colour",
       [](TJGdata& jg) {
         // Changed after S_Init and still honoured: the current kind is looked up when S_Mjs runs.
         // The size and colour then come from the host as well, and the 9s passed in are dropped.
         jg.CurMjs = 0;
         jg.S_Mjs(-1, 9, 9, 9, 9, 0);
       },
       {u"cn0 2.5 3 0.5 4"}},
      {"kind 0 with four numbers; unchanged writes nothing; spacing alone writes",
       [](TJGdata& jg) {
         jg.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
         jg.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
         jg.S_Mjs(0, 2.5, 2.5, 0.25, 1, 0);
       },
       {u"cn0 2.5 2.5 0 1", u"cn0 2.5 2.5 0.25 1"}},
      {"kind 0 colour alone, through the list",
       [](TJGdata& jg) {
         jg.S_Mjs(0, 2, 2, 0, 1, 0);
         // Position 10 converts to colour 101, which differs from the remembered 1, so the full
         // line is repeated although the sizes are equal.
         jg.S_Mjs(0, 2, 2, 0, 10, 1);
       },
       {u"cn0 2 2 0 1", u"cn0 2 2 0 101"}},
      {"kinds 1 to 10 ignore size and colour",
       [](TJGdata& jg) {
         jg.S_Mjs(4, 1, 1, 1, 1, 0);
         // Same kind with other sizes: no line, since only the kind number is compared for kinds 1
         // to 10.
         jg.S_Mjs(4, 2, 2, 2, 2, 0);
         jg.S_Mjs(10, 0, 0, 0, 0, 0);
       },
       {u"cn4", u"cn10"}},
      {"a kind change in between writes kind 0 again",
       [](TJGdata& jg) {
         jg.S_Mjs(0, 2, 3, 0, 1, 0);
         jg.S_Mjs(4, 0, 0, 0, 0, 0);
         // The kind-0 values still match the first call; the line is written because the kind last
         // written is 4.
         jg.S_Mjs(0, 2, 3, 0, 1, 0);
       },
       {u"cn0 2 3 0 1", u"cn4", u"cn0 2 3 0 1"}},
      {"the first kind is forced even when it is the remembered 1",
       [](TJGdata& jg) { jg.S_Mjs(1, 2, 2, 0, 1, 0); },
       {u"cn1"}},
  });
  TJGdata jg = Writer();
  jg.S_Mjs(0, 2, 3, 0.5, 6, 0);
  jg.S_Mjs(7, 9, 9, 9, 9, 0);
  EXPECT_EQ(P::w_Mjs(jg), 7);
  EXPECT_EQ(P::w_MjsW(jg), 2); // a kind 1 to 10 leaves the kind-0 values
  EXPECT_EQ(P::w_MjsH(jg), 3);
  EXPECT_EQ(P::w_MjsD(jg), 0.5);
  EXPECT_EQ(P::w_MjsC(jg), 6);
}

// Base points run from 0 to 8, and anything outside becomes 0 before the comparison. For fonts
// only the empty name and the bare <> are replaced; a name inside angle brackets is written with
// its brackets.
TEST(StateCommands, BasePointAndFont) {
  RunCases({
      {"out of range base point is 0, forced once",
       [](TJGdata& jg) { jg.S_Mbs(9), jg.S_Mbs(0), jg.S_Mbs(4), jg.S_Mbs(-1), jg.S_Mbs(8); },
       {u"cc0", u"cc4", u"cc0", u"cc8"}},
      {"empty and <> stand for the current font",
       [](TJGdata& jg) { jg.S_Font(u""), jg.S_Font(u"<>"), jg.S_Font(u"Arial"); },
       {u"cn\"$Arial"}},
      {"fonts compare case-sensitively",
       [](TJGdata& jg) { jg.S_Font(u"Arial"), jg.S_Font(u"arial"); },
       {u"cn\"$Arial", u"cn\"$arial"}},
      {"a name with a blank",
       [](TJGdata& jg) { jg.S_Font(u"\uFF2D\uFF33 \u660E\u671D"); },
       {u"cn\"$\uFF2D\uFF33 \u660E\u671D"}},
      {"the first font is forced even when it is the remembered default",
       [](TJGdata& jg) { jg.S_Font(u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"); },
       {u"cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"}},
  });
}

// A solid colour goes out as line colour 10 plus its value, so both commands share the remembered
// line colour. S_SCol writes when the value changes or when another line colour has come between.
// The value ranges from 0 to 0xFFFFFF, for example 1 + 256 * 2 + 65536 * 3 = 197121 = 0x030201.
TEST(StateCommands, SolidColourIsLineColourTen) {
  RunCases({
      {"out of range is 0", [](TJGdata& jg) { jg.S_SCol(-1), jg.S_SCol(0x1000000); }, {u"lc10 0"}},
      {"after a solid colour, colour 10 writes nothing and another colour writes",
       [](TJGdata& jg) { jg.S_SCol(255), jg.S_Col(10, 0), jg.S_Col(1, 0); },
       {u"lc10 255", u"lc1"}},
      {"components out of range are 0",
       [](TJGdata& jg) { jg.S_SColRGB(255, 0, 300), jg.S_Col(10, 0), jg.S_Col(1, 0); },
       {u"lc10 255", u"lc1"}},
      {"r + 256 g + 65536 b",
       [](TJGdata& jg) { jg.S_SColRGB(1, 2, 3), jg.S_SCol(0x030201); },
       {u"lc10 197121"}},
      {"a line colour in between writes the solid colour again",
       [](TJGdata& jg) { jg.S_SCol(7), jg.S_Col(3, 0), jg.S_SCol(7), jg.S_SCol(7); },
       {u"lc10 7", u"lc3", u"lc10 7"}},
      {"a colour 10 written as line colour leaves only the solid colour to compare",
       [](TJGdata& jg) { jg.S_Col(10, 0), jg.S_SCol(0), jg.S_SCol(8); },
       {u"lc10", u"lc10 8"}},
  });
  TJGdata jg = Writer();
  jg.S_SCol(9);
  EXPECT_EQ(P::w_Col(jg), 10);
  // Cleared along with the solid colour's own flag, which is why a following S_Col(10, 0) is
  // silent.
  EXPECT_FALSE(P::w_FlgCol(jg));
  EXPECT_FALSE(P::w_FlgSCol(jg));
  EXPECT_EQ(P::w_SlCol(jg), 9);
}

// Bits 1, 2, 4, 8 and 16 give z1 to z5, but 16 suppresses the z4 of 8: 31 yields z1, z2, z3 and
// z5. Nothing is remembered between calls.
TEST(StateCommands, AttributeLinesOnEveryCall) {
  RunCases({
      {"8 and 16: only z5", [](TJGdata& jg) { jg.S_Attr(24); }, {u"z5"}},
      {"31", [](TJGdata& jg) { jg.S_Attr(31); }, {u"z1", u"z2", u"z3", u"z5"}},
      {"bits above 16 are ignored", [](TJGdata& jg) { jg.S_Attr(32), jg.S_Attr(8 + 64); }, {u"z4"}},
      {"no state: twice is twice", [](TJGdata& jg) { jg.S_Attr(2), jg.S_Attr(2); }, {u"z2", u"z2"}},
      {"flags", [](TJGdata& jg) { jg.S_Attr(true, false, false, true, true); }, {u"z1", u"z5"}},
      {"integer flags, non-zero set",
       [](TJGdata& jg) { jg.S_Attr(int32_t{0}, int32_t{2}, int32_t{0}, int32_t{-1}, int32_t{0}); },
       {u"z2", u"z4"}},
  });
}

TEST(StateCommands, CommentAndArea) {
  RunCases({
      {"comment as given, every time",
       [](TJGdata& jg) { jg.S_Comment(u" note "), jg.S_Comment(u" note "), jg.S_Comment(u""); },
       {u"h# note ", u"h# note ", u"h#"}},
      {"area",
       [](TJGdata& jg) {
         jg.AreaX1 = 1;
         jg.AreaY1 = 2.5;
         jg.AreaX2 = -3;
         // Small enough to show that the number is written as a plain decimal, not with an
         // exponent.
         jg.AreaY2 = 0.0001;
         jg.S_Area();
       },
       {u"hn 1 2.5 -3 0.0001"}},
  });
}

TEST(StateCommands, ListPositions) {
  TJGdata jg = Writer();
  // Up to 0 the host's colour 5 applies, 1 to 9 stay as they are, and from 10 on 91 is added: 10
  // gives 101, 300 gives 391.
  const std::vector<std::pair<int32_t, int32_t>> col = {{-5, 5},   {0, 5},     {1, 1},    {9, 9},
                                                        {10, 101}, {265, 356}, {300, 391}};
  for (const auto& [index, expected] : col) EXPECT_EQ(P::IndexToCol(jg, index), expected) << index;
  // Line types have two steps: positions 10 to 18 add 1, and from 19 on 12 is added, so 18 gives
  // 19 but 19 gives 31.
  const std::vector<std::pair<int32_t, int32_t>> ltp = {{-1, 3},  {0, 3},   {1, 1},   {9, 9},
                                                        {10, 11}, {18, 19}, {19, 31}, {50, 62}};
  for (const auto& [index, expected] : ltp) EXPECT_EQ(P::IndexToLtp(jg, index), expected) << index;
  // No bound at all, and no overflow at the end of the Integer range.
  EXPECT_EQ(P::IndexToCol(jg, 2147483647), -2147483558);
  // The sum wraps round in 32 bits: 2147483647 + 12 - 4294967296 = -2147483637.
  EXPECT_EQ(P::IndexToLtp(jg, 2147483647), -2147483637);
}

TEST(StateCommands, WritingClearsItsForceFlagAndSilenceChangesNothing) {
  TJGdata jg = Writer();
  jg.S_Col(4, 0);
  EXPECT_FALSE(P::w_FlgCol(jg));
  EXPECT_FALSE(P::w_FlgSCol(jg)); // a line colour counts as a solid colour written
  EXPECT_EQ(P::w_Col(jg), 4);
  // Still up, because writing a colour clears no flag of the line type.
  EXPECT_TRUE(P::w_FlgLtp(jg));
  jg.S_LGrp(3);
  EXPECT_EQ(P::w_LGrp(jg), 3);
  EXPECT_TRUE(P::w_FlgLay(jg));
  jg.S_Lay(3);
  EXPECT_FALSE(P::w_FlgLay(jg));
  jg.S_LGrp(3); // nothing written: the layer is not forced again
  EXPECT_FALSE(P::w_FlgLay(jg));

  // S_Init forces every command again.
  jg.S_Init();
  // The lines written so far (lc4, lg3, ly3) must be gone from the buffer by the comparison below,
  // while the force flags must still be up.
  jg.StopJwwGaibu();
  jg.S_LGrp(0), jg.S_Lay(0), jg.S_Col(1, 0), jg.S_Ltp(1, 0), jg.S_Wid(0);
  // S_SCol(0) comes after S_Col(1, 0), which has already cleared the solid colour's flag; lc10 0
  // is written because the line colour in force is then 1.
  jg.S_Mjs(1, 0, 0, 0, 0, 0), jg.S_Mbs(0), jg.S_Font(u"Arial"), jg.S_PCol(1, 0), jg.S_SCol(0);
  EXPECT_EQ(WrittenLines(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"lw0", u"cn1", u"cc0",
                                     u"cn\"$Arial", u"pn1", u"lc10 0"}));
}

TEST(StateCommands, AFontNameTakenFromTheBufferSurvivesItsGrowth) {
  TJGdata jg = Writer();
  for (int i = 0; i < 1000; ++i) jg.SendMem(u"Q"); // short lines move when the buffer grows
  // The argument refers to a string inside the very buffer that S_Font appends to. If appending
  // moves the buffer, a reference to the old place dangles, so the name must be used or copied
  // before that.
  jg.S_Font(jg.t_Mem[0]);
  EXPECT_EQ(jg.t_Mem[1000], u"cn\"$Q");
  // The remembered name has to be intact as well, since later font calls are compared with it.
  EXPECT_EQ(P::w_Font(jg), u"Q");
}

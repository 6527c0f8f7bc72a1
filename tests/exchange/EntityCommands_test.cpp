// The entity commands: line forms, refusal of degenerate entities at the two
// tolerance forms, replacements, and the pending polyline.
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

// One row of a table: run issues commands on a prepared model, and lines holds everything the
// model must then have written, in order. An empty list therefore states that the command was
// refused without leaving even a partial line.
struct TCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  Lines lines;
};

// Gives each case its own freshly initialised model, so nothing pending or written by one row can
// reach the next. The comparison covers the whole list, so a surplus line fails a case just as a
// missing one does.
void RunCases(const std::vector<TCase>& cases) {
  for (const TCase& c : cases) {
    // The expectation below sits on one source line for all rows; the trace is what tells which
    // row failed.
    SCOPED_TRACE(c.name);
    TJGdata jg;
    jg.S_Init();
    c.run(jg);
    EXPECT_EQ(WrittenLines(jg), c.lines);
  }
}

} // namespace

// Two points coincide when both the x and the y difference are below 1e-10. The comparison is
// strict: a gap of exactly 1e-10 still gives a line, and so does a gap in x alone.
TEST(EntityCommands, LinesPointsAndMarkers) {
  RunCases({
      {"line: four numbers, no keyword",
       [](TJGdata& jg) { jg.S_Line(0, -1.5, 100, 2e-5); },
       {u"0 -1.5 100 2E-5"}},
      {"line: 2e-10 apart in x only is a line",
       [](TJGdata& jg) { jg.S_Line(0, 0, 2e-10, 0); },
       {u"0 0 2E-10 0"}},
      {"line: exactly 1e-10 apart does not coincide",
       [](TJGdata& jg) { jg.S_Line(0, 5, 1e-10, 5); },
       {u"0 5 1E-10 5"}},
      {"line: both differences below 1e-10 coincide",
       [](TJGdata& jg) { jg.S_Line(1, 1, 1 + 5e-11, 1 + 5e-11); },
       {}},
      {"point", [](TJGdata& jg) { jg.S_Ten(1, -2.25); }, {u"pt 1 -2.25"}},
      {"point at the origin is still a point", [](TJGdata& jg) { jg.S_Ten(0, 0); }, {u"pt 0 0"}},
      {"marker", [](TJGdata& jg) { jg.S_Mark(1, 2, 0.5, 45, 3); }, {u"pt 1 2 0.5 45 3"}},
      {"marker: factor 0 is 1 and code 20 is -3",
       [](TJGdata& jg) { jg.S_Mark(1, 2, 0, 45, 20); },
       {u"pt 1 2 1 45 -3"}},
      {"marker: the code range -7 to 11",
       [](TJGdata& jg) {
         // Two limits are tested together. A factor of 1e-10 or less in size counts as zero and
         // becomes 1, while 1.1e-10 is kept. Codes -7 and 11 are the last ones kept; -8 and 12
         // both turn into -3.
         jg.S_Mark(0, 0, 1e-10, 0, -7);
         jg.S_Mark(0, 0, -1e-10, 0, 11);
         jg.S_Mark(0, 0, 1.1e-10, 0, -8);
         jg.S_Mark(0, 0, -2, 0, 12);
       },
       {u"pt 0 0 1 0 -7", u"pt 0 0 1 0 11", u"pt 0 0 1.1E-10 0 -3", u"pt 0 0 -2 0 -3"}},
  });
}

// A radius must be greater than 1e-10, so the boundary value itself is refused here, whereas a
// line of exactly that length is written.
TEST(EntityCommands, CirclesAndArcs) {
  RunCases({
      {"circle", [](TJGdata& jg) { jg.S_Circle(10, 20, 5); }, {u"ci 10 20 5"}},
      {"radius 2e-10 is a circle",
       [](TJGdata& jg) { jg.S_Circle(0, 0, 2e-10); },
       {u"ci 0 0 2E-10"}},
      {"radius 1e-10, 5e-11, 0 and negative are too small",
       [](TJGdata& jg) {
         jg.S_Circle(0, 0, 1e-10);
         jg.S_Circle(0, 0, 5e-11);
         jg.S_Circle(0, 0, 0);
         jg.S_Circle(0, 0, -5);
       },
       {}},
      {"arc: start, end, then flatness and tilt",
       [](TJGdata& jg) { jg.S_Arc(1, 2, 3, 0, 90, 1, 30); },
       {u"ci 1 2 3 0 90 1 30"}},
      {"arc: negative flatness is written",
       [](TJGdata& jg) { jg.S_Arc(1, 2, 3, 0, 90, -0.5, 0); },
       {u"ci 1 2 3 0 90 -0.5 0"}},
      {"arc: flatness counting as zero, or too small a radius",
       [](TJGdata& jg) {
         // Flatness is judged by its size without the sign: -1e-10 counts as zero, although -0.5
         // in the case above is a valid flatness. The last call has a good flatness and fails by
         // its radius.
         jg.S_Arc(1, 2, 3, 0, 90, 5e-11, 0);
         jg.S_Arc(1, 2, 3, 0, 90, -1e-10, 0);
         jg.S_Arc(1, 2, 1e-10, 0, 90, 1, 0);
       },
       {}},
  });
}

TEST(EntityCommands, Texts) {
  RunCases({
      {"keywords by number",
       [](TJGdata& jg) {
         // Numbers 1 to 9 select cv, cs, cr, co, cp, ct, ck, cz and c2. Everything else in the
         // loop, -1, 0 and 10 to 12, falls back to ch, which gives two ch lines before the run and
         // three after it.
         for (int32_t no = -1; no <= 12; ++no) jg.S_Text(no, 0, 0, 1, 0, u"a");
       },
       {u"ch 0 0 1 0 \"a", u"ch 0 0 1 0 \"a", u"cv 0 0 1 0 \"a", u"cs 0 0 1 0 \"a",
        u"cr 0 0 1 0 \"a", u"co 0 0 1 0 \"a", u"cp 0 0 1 0 \"a", u"ct 0 0 1 0 \"a",
        u"ck 0 0 1 0 \"a", u"cz 0 0 1 0 \"a", u"c2 0 0 1 0 \"a", u"ch 0 0 1 0 \"a",
        u"ch 0 0 1 0 \"a", u"ch 0 0 1 0 \"a"}},
      {"the text unchanged, blanks and quotes included",
       [](TJGdata& jg) { jg.S_Text(0, 1.5, 2, 0, 1, u" a \"b\"\u3000"); },
       {u"ch 1.5 2 0 1 \" a \"b\"\u3000"}},
      {"blank texts: half-width, full-width blanks and control units",
       [](TJGdata& jg) {
         jg.S_Text(0, 0, 0, 1, 0, u"");
         jg.S_Text(0, 0, 0, 1, 0, u" \u3000 ");
         jg.S_Text(0, 0, 0, 1, 0, u"\t\x1F ");
       },
       {}},
      {"a text with a letter among control units is written as it is",
       [](TJGdata& jg) { jg.S_Text(0, 0, 0, 1, 0, u"\tx"); },
       {u"ch 0 0 1 0 \"\tx"}},
      {"direction vector counting as zero",
       [](TJGdata& jg) {
         // A direction is refused when both components are within 1e-10 of zero, the boundary
         // included. One larger component is enough to accept it, as the next case shows.
         jg.S_Text(0, 0, 0, 0, 1e-11, u"a");
         jg.S_Text(0, 0, 0, 1e-10, -1e-10, u"a");
       },
       {}},
      {"direction vector just above the tolerance",
       [](TJGdata& jg) {
         jg.S_Text(0, 0, 0, 0, 1, u"a");
         jg.S_Text(0, 0, 0, 1.5e-10, 0, u"a");
       },
       {u"ch 0 0 0 1 \"a", u"ch 0 0 1.5E-10 0 \"a"}},
  });
}

// A dimension is written as three lines that belong together: msg, the measured line, then the
// text. They must stay adjacent and in this order.
TEST(EntityCommands, Dimensions) {
  RunCases({
      {"blank text is the length",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 1, 2, 1, 0, u" "); },
       {u"msg", u"0 0 3 4", u"cs 1 2 1 0 \"5"}},
      {"the text as given, always with cs",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 100, 0, 50, 2, 1, 0, u" 1,000 "); },
       {u"msg", u"0 0 100 0", u"cs 50 2 1 0 \" 1,000 "}},
      {"the length to the nearest multiple of 1e-10",
       [](TJGdata& jg) {
         // Rounding touches the text alone: 2.25e-10 becomes "2E-10" and 2.75e-10 becomes "3E-10",
         // while the end points in the line above keep their full value.
         jg.S_Dim(0, 0, 0.1, 0.2, 0, 0, 1, 0, u""); // 0.22360679774997896...
         jg.S_Dim(0, 0, 2.25e-10, 0, 0, 0, 1, 0, u"");
         jg.S_Dim(0, 0, 2.75e-10, 0, 0, 0, 1, 0, u"");
       },
       {u"msg", u"0 0 0.1 0.2", u"cs 0 0 1 0 \"0.2236067977", u"msg", u"0 0 2.25E-10 0",
        u"cs 0 0 1 0 \"2E-10", u"msg", u"0 0 2.75E-10 0", u"cs 0 0 1 0 \"3E-10"}},
      {"coinciding end points, or a text direction counting as zero",
       [](TJGdata& jg) {
         // The second call has a good measured line and fails by its text direction alone. Nothing
         // at all is written, so both checks have to come before msg goes out.
         jg.S_Dim(0, 0, 5e-11, 0, 0, 0, 1, 0, u"a");
         jg.S_Dim(0, 0, 10, 0, 0, 0, 1e-10, 0, u"a");
       },
       {}},
  });
}

// For four corners, a coinciding pair of neighbours (P4 and P1 included) drops one corner and
// leaves a triangle. A coinciding diagonal pair, P1 with P3 or P2 with P4, leaves no area and
// gives nothing.
TEST(EntityCommands, Solids) {
  RunCases({
      {"two points",
       [](TJGdata& jg) { jg.S_Solid2(0, 0, 5, 5), jg.S_Solid2(1, 1, 1, 1); },
       {u"sl 0 0 5 5"}},
      {"three points, none coinciding",
       [](TJGdata& jg) { jg.S_Solid3(0, 0, 5, 0, 5, 5); },
       {u"sl 0 0 5 0 5 5"}},
      {"three points: any two coinciding",
       [](TJGdata& jg) {
         jg.S_Solid3(0, 0, 0, 0, 5, 5);
         jg.S_Solid3(0, 0, 5, 5, 0, 0);
         jg.S_Solid3(0, 0, 5, 5, 5, 5);
       },
       {}},
      {"four points",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 5, 5, 0, 5); },
       {u"sl 0 0 5 0 5 5 0 5"}},
      {"P1 = P2: P1 P3 P4",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 0, 0, 5, 5, 0, 5); },
       {u"sl 0 0 5 5 0 5"}},
      {"P1 = P3: nothing", [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 0, 0, 0, 5); }, {}},
      {"P1 = P4: P1 P2 P3",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 5, 5, 0, 0); },
       {u"sl 0 0 5 0 5 5"}},
      {"P2 = P3: P1 P2 P4",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 5, 0, 0, 5); },
       {u"sl 0 0 5 0 0 5"}},
      {"P2 = P4: nothing", [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 5, 5, 5, 0); }, {}},
      {"P3 = P4: P1 P2 P3",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 5, 0, 5, 5, 5, 5); },
       {u"sl 0 0 5 0 5 5"}},
      {"three coinciding corners: nothing",
       [](TJGdata& jg) {
         // Dropping one corner is not enough here: P1 = P2 would leave P1 P3 P4 = (0,0) (0,0)
         // (5,5), which still has a coinciding pair. Three equal corners always include a diagonal
         // pair.
         jg.S_Solid4(0, 0, 0, 0, 0, 0, 5, 5);
         jg.S_Solid4(0, 0, 5, 5, 5, 5, 5, 5);
       },
       {}},
      {"corners 1e-10 apart do not coincide",
       [](TJGdata& jg) { jg.S_Solid4(0, 0, 1e-10, 0, 5, 5, 0, 5); },
       {u"sl 0 0 1E-10 0 5 5 0 5"}},
  });
}

TEST(EntityCommands, RoundSolids) {
  RunCases({
      {"sc: flatness and tilt before the angles, then the code",
       [](TJGdata& jg) { jg.S_SolidC(1, 2, 3, 0.5, 30, 0, 90, 5); },
       {u"sc 1 2 3 0.5 30 0 90 5"}},
      {"sc codes 100, 5, 0, -1 only",
       [](TJGdata& jg) {
         // The accepted codes come first in the list, so the four expected lines are followed by
         // five calls that must add nothing.
         for (int32_t cod : {100, 5, 0, -1, 1, 4, 6, 99, -2}) jg.S_SolidC(0, 0, 1, 1, 0, 0, 0, cod);
       },
       {u"sc 0 0 1 1 0 0 0 100", u"sc 0 0 1 1 0 0 0 5", u"sc 0 0 1 1 0 0 0 0",
        u"sc 0 0 1 1 0 0 0 -1"}},
      {"se codes 100 and 0 only",
       [](TJGdata& jg) {
         for (int32_t cod : {100, 0, 5, -1}) jg.S_SolidD(0, 0, 1, 1, 0, 0, 0, cod);
       },
       {u"se 0 0 1 1 0 0 0 100", u"se 0 0 1 1 0 0 0 0"}},
      {"sc and se: too small a radius or zero flatness",
       [](TJGdata& jg) {
         jg.S_SolidC(0, 0, 1e-10, 1, 0, 0, 0, 0);
         jg.S_SolidC(0, 0, 1, 1e-10, 0, 0, 0, 0);
         jg.S_SolidD(0, 0, -1, 1, 0, 0, 0, 0);
         jg.S_SolidD(0, 0, 1, 0, 0, 0, 0, 0);
       },
       {}},
      {"so and sg with the second radius last",
       [](TJGdata& jg) {
         // A negative flatness is valid here too, and the second radius goes out after both
         // angles, in the place where sc and se have their code.
         jg.S_SolidO(1, 2, 3, -1, 30, 0, 90, 2);
         jg.S_SolidG(1, 2, 3, 1, 30, 0, 90, 0.5);
       },
       {u"so 1 2 3 -1 30 0 90 2", u"sg 1 2 3 1 30 0 90 0.5"}},
      {"second radius equal to the first, at the tolerance, or zero",
       [](TJGdata& jg) {
         // The second radius must lie between zero and the first, more than 1e-10 away from either
         // end.
         jg.S_SolidO(0, 0, 1, 1, 0, 0, 0, 1);
         // This value is sensitive to how the limit is computed: 1 - 1e-10 equals itself exactly,
         // but subtracting it from 1 again gives about 1.00000008e-10, just above the tolerance.
         jg.S_SolidO(0, 0, 1, 1, 0, 0, 0, 1 - 1e-10);
         jg.S_SolidG(0, 0, 1, 1, 0, 0, 0, 0);
         jg.S_SolidG(0, 0, 1, 1, 0, 0, 0, 1e-10);
         jg.S_SolidG(0, 0, 1, 1, 0, 0, 0, 2);
       },
       {}},
      {"second radius just inside",
       [](TJGdata& jg) { jg.S_SolidO(0, 0, 1, 1, 0, 0, 0, 1 - 3e-10); },
       {u"so 0 0 1 1 0 0 0 0.9999999997"}},
      {"so and sg: too small a radius or zero flatness",
       [](TJGdata& jg) {
         jg.S_SolidO(0, 0, 1e-10, 1, 0, 0, 0, 5e-11);
         jg.S_SolidG(0, 0, 1, -5e-11, 0, 0, 0, 0.5);
       },
       {}},
  });
}

// S_PLineSet collects segments and S_PLine writes them: nothing for none, a bare line for one, and
// lines between pl and # for more.
TEST(EntityCommands, PendingPolyline) {
  RunCases({
      {"no segment: nothing", [](TJGdata& jg) { jg.S_PLine(); }, {}},
      {"one segment: a single line without brackets",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 1, 0);
         jg.S_PLine();
       },
       {u"0 0 1 0"}},
      {"three segments, one of zero length; written twice",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 1, 0);
         jg.S_PLineSet(1, 0, 1, 0);
         jg.S_PLineSet(1, 0, 1, 1);
         jg.S_PLine();
         // The second call repeats the whole group, so writing does not empty the list. A caller
         // starting a new polyline has to call S_PLineReset first.
         jg.S_PLine();
       },
       {u"pl", u"0 0 1 0", u"1 0 1 1", u"#", u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}},
      {"reset empties it",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 1, 0);
         jg.S_PLineSet(1, 0, 1, 1);
         jg.S_PLineReset();
         jg.S_PLine();
         jg.S_PLineSet(5, 5, 6, 6);
         jg.S_PLine();
       },
       {u"5 5 6 6"}},
      {"brackets on their own",
       [](TJGdata& jg) {
         // The bracket commands write their keyword whatever is pending, so a single line can
         // stand in a group here, unlike with S_PLine.
         jg.S_PLineStart();
         jg.S_Line(0, 0, 1, 1);
         jg.S_PLineEnd();
       },
       {u"pl", u"0 0 1 1", u"#"}},
  });

  // This part looks at the pending list itself rather than at written lines, so it uses its own
  // model outside the table.
  TJGdata jg;
  for (int i = 1; i <= 1500; ++i) {
    jg.S_PLineSet(i, 0, i + 1, 0);
    ASSERT_EQ(jg.t_PLineN, i);
    ASSERT_EQ(jg.t_PLine.size(), static_cast<size_t>(i)); // exactly one more, no spare block
  }
  EXPECT_EQ(jg.t_PLine[1499].x1, 1500);
  EXPECT_EQ(jg.t_PLine[1499].x2, 1501);
  jg.S_PLineStart();
  jg.S_PLineEnd();
  EXPECT_EQ(jg.t_PLineN, 1500);
  jg.S_PLineReset();
  EXPECT_EQ(jg.t_PLineN, 0);
  // Reset must give the storage back; clearing a vector would bring the size to zero but keep its
  // capacity.
  EXPECT_EQ(jg.t_PLine.capacity(), 0u);
}

TEST(EntityCommands, LeaveTheWriterStateAlone) {
  TJGdata jg;
  jg.S_Init();
  // A colour other than the default is set first, so that a later command resetting the state
  // would show.
  jg.S_Col(3, 0);
  jg.S_Circle(0, 0, 1);
  jg.S_Text(0, 0, 0, 1, 0, u"a");
  jg.S_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"");
  jg.S_SolidC(0, 0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(P::w_Col(jg), 3);
  EXPECT_FALSE(P::w_FlgCol(jg));
  EXPECT_TRUE(P::w_FlgMjs(jg));
  EXPECT_FALSE(P::w_FlgSCol(jg)); // cleared by S_Col, untouched since
  EXPECT_EQ(P::w_Attr(jg), 0);
  // These commands write lines and append no records, so the model's entity count stays at zero.
  EXPECT_EQ(jg.EntN, 0);
}

TEST(EntityCommands, ATextTakenFromTheBufferSurvivesItsGrowth) {
  TJGdata jg;
  // With 999 lines held, the dimension's three lines carry the count past 1000 while the command
  // is still running.
  for (int i = 0; i < 999; ++i) jg.SendMem(u"Q"); // short lines move when the buffer grows
  // The text argument is itself an element of the buffer being appended to, and it is needed for
  // the last of the three lines. If the buffer moves before that, a plain reference or view to the
  // old element would dangle.
  jg.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, jg.t_Mem[0]);
  ASSERT_EQ(jg.t_MemN, 1002);
  EXPECT_EQ(jg.t_Mem[999], u"msg");
  EXPECT_EQ(jg.t_Mem[1000], u"0 0 10 0");
  EXPECT_EQ(jg.t_Mem[1001], u"cs 5 1 1 0 \"Q");
}

// The circle run on models filled by hand: the text box, the rounding of the
// enclosing radius, the served centres, the increments, units and the commands.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <JwwGaibu/MyFunc.h>

#include "CircleRun.h"
#include "FakeDialog.h"
#include "TextRecord.h"
#include "Unit1.h"

using JwwGaibu::TJGdata;
using JwwGaibu::TJwwEntText;

namespace {

using TestRecords::Text;

struct TBoxCase {
  const char* name;
  TJwwEntText text;
  int32_t stp, tm1;
  double cx, cy, r;
  // Test lists show the case by its name, not by its bytes.
  friend void PrintTo(const TBoxCase& c, std::ostream* os) { *os << c.name; }
};

class TextCircleBox : public testing::TestWithParam<TBoxCase> {};

TEST_P(TextCircleBox, CentreAndRadius) {
  const TBoxCase& c = GetParam();
  const TTextCircle got = TextCircle(c.text, c.stp, c.tm1, 7.5);
  EXPECT_NEAR(got.cx, c.cx, 1e-12);
  EXPECT_NEAR(got.cy, c.cy, 1e-12);
  EXPECT_NEAR(got.r, c.r, 1e-12);
}

const TJwwEntText kAB = Text(u"AB", 0, 0, 1, 0, 4, 4, 0);

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCircleBox,
    testing::Values(TBoxCase{"FixedRadius", kAB, 0, 0, 2, 2, 7.5},
                    TBoxCase{"EncloseStepOneTenth", kAB, 1, 1, 2, 2, 2.9},
                    TBoxCase{"EncloseStepOne", kAB, 1, 0, 2, 2, 3},
                    TBoxCase{"EncloseStepOneTenThousandth", kAB, 1, 4, 2, 2, 2.8285},
                    TBoxCase{"EncloseUnrounded", kAB, 1, -1, 2, 2, std::sqrt(8.0)},
                    TBoxCase{"Upwards", Text(u"AB", 0, 0, 0, 1, 4, 4, 0), 0, 0, -2, 2, 7.5},
                    TBoxCase{"NoDirectionRunsAlongX", Text(u"AB", 0, 0, 0, 0, 4, 4, 0), 0, 0, 2, 2,
                             7.5},
                    TBoxCase{"FullWidthWithSpacing", Text(u"文字列", 10, 20, 1, 0, 5, 5, 1), 0, 0,
                             19, 22.5, 7.5},
                    TBoxCase{"EmptyText", Text(u"", 1, 1, 0, 1, 4, 6, 0), 1, -1, -2, 1, 3},
                    // Dimension and text records differ only in where they come from.
                    TBoxCase{"ScaleIsNotApplied", Text(u"AB", 100, 200, 1, 0, 400, 400, 0), 1, 0,
                             300, 400, 283}),
    [](const testing::TestParamInfo<TBoxCase>& info) { return std::string(info.param.name); });

// A model filled by hand, the dialog's values, and a folder for the output.
struct TRun {
  TScratchDir dir;
  TFakeDialog dialog{dir.Program()};
  TForm1 form{dialog};

  TRun() {
    AppPath = (dir.path / "").u16string();
    form.JG = std::make_unique<TJGdata>();
    form.JG->S_Init();
  }
  TJGdata& JG() { return *form.JG; }
  void AddText(const TJwwEntText& t) {
    JG().EntText.push_back(t);
    JG().EntTextN = static_cast<int32_t>(JG().EntText.size());
  }
  void AddDimText(const TJwwEntText& t) {
    JwwGaibu::TJwwEntDim d;
    d.txt = t;
    JG().EntDim.push_back(d);
    JG().EntDimN = static_cast<int32_t>(JG().EntDim.size());
  }
  // The command lines written after the drawing-state commands.
  std::vector<std::u16string> Circles() const {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < form.JG->t_MemN; ++i)
      if (form.JG->t_Mem[size_t(i)].rfind(u"ci ", 0) == 0) out.push_back(form.JG->t_Mem[size_t(i)]);
    return out;
  }
  std::vector<std::u16string> Lines() const {
    return {form.JG->t_Mem.begin(), form.JG->t_Mem.begin() + form.JG->t_MemN};
  }
};

TEST(RunGaibuProc, StateCommandsThenOneCirclePerCentre) {
  TRun t;
  t.JG().CurLGrp = 2;
  t.JG().CurLay = 11;
  t.form.col = 3;
  t.form.ltp = 12;
  t.form.r1 = 5;
  t.AddText(kAB);
  t.AddText(Text(u"AB", 1e-11, -1e-11, 1, 0, 4, 4, 0)); // same centre within 1e-10
  t.AddText(Text(u"AB", 10, 0, 1, 0, 4, 4, 0));
  t.AddDimText(Text(u"AB", 10, 0, 1, 0, 4, 4, 0)); // served by the third text
  t.AddDimText(Text(u"AB", 20, 0, 1, 0, 4, 4, 0));
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Lines(), (std::vector<std::u16string>{u"lg2", u"lyB", u"lc3", u"lt13", u"ci 2 2 5",
                                                    u"ci 12 2 5", u"ci 22 2 5"}));
  EXPECT_EQ(t.dialog.statuses,
            (std::vector<std::u16string>{u"文字データ検索中(1／3)", u"文字データ検索中(2／3)",
                                         u"文字データ検索中(3／3)", u"寸法図形データ検索中(1／2)",
                                         u"寸法図形データ検索中(2／2)", u"ファイル生成中です"}));
  EXPECT_EQ(t.form.pnn, 0);
  EXPECT_TRUE(t.form.pnt.empty());
  // The exchange file now holds the commands, in the encoding it was read in.
  EXPECT_EQ(ReadBytes(t.dir / "JWC_TEMP.TXT"),
            "lg2\r\nlyB\r\nlc3\r\nlt13\r\nci 2 2 5\r\nci 12 2 5\r\nci 22 2 5\r\n");
  // What the front end reports of it.
  EXPECT_TRUE(t.form.Report.ran);
  EXPECT_EQ(t.form.Report.circles, 3);
  EXPECT_EQ(t.form.Report.centres, 3);
  EXPECT_FALSE(t.form.Report.utf8);
  EXPECT_EQ(t.form.Report.exchange, JwwGaibu::TSaveResult::Written);
}

TEST(RunGaibuProc, ReportsAnExchangeFileThatCannotBeWritten) {
  TRun t;
  t.form.r1 = 5;
  t.JG().MojiCode = true;
  t.AddText(kAB);
  AppPath = (t.dir.path / "no such folder" / "").u16string();
  t.form.RunGaibuProc();
  EXPECT_EQ(t.form.Report.circles, 1);
  EXPECT_TRUE(t.form.Report.utf8);
  EXPECT_EQ(t.form.Report.exchange, JwwGaibu::TSaveResult::FailedDeleted);
}

TEST(RunGaibuProc, ACentreBlocksLaterTextsEvenWithoutACircle) {
  TRun t;
  t.form.stp = 1;
  t.form.tm1 = -1;
  t.AddText(Text(u"", 0, 0, 1, 0, 0, 0, 0));  // radius 0: no circle, centre (0, 0) served
  t.AddText(Text(u"", 0, 0, 1, 0, 0, 4, 0));  // centre (0, 2)
  t.AddText(Text(u"", 0, -2, 1, 0, 0, 4, 0)); // centre (0, 0) again: nothing
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Circles(), (std::vector<std::u16string>{u"ci 0 2 2"}));
  // Reported are the centres that received a circle.
  EXPECT_EQ(t.form.Report.circles, 1);
  EXPECT_EQ(t.form.Report.centres, 1);
}

// The host reads "INF" and "NAN" as 0, so a circle there would land at the wrong
// place: a text whose centre or radius is not finite gets no circle, is counted
// as skipped, and blocks no other centre; the finite ones around it are drawn.
TEST(RunGaibuProc, WritesNoCircleThatIsNotFinite) {
  const double inf = HUGE_VAL, nan = std::nan("");
  struct TCase {
    const char* name;
    TJwwEntText text;
    int32_t stp;
    double r1, r2;
    std::vector<std::u16string> circles; // the dimension text's at (102, 2) included
    int32_t skipped;
  };
  const std::u16string fixed = u"ci 102 2 5", enclosing = u"ci 102 2 2.82842712474619";
  const TCase cases[] = {
      {"x beyond the doubles", Text(u"AB", 1e308, 0, 1, 0, 1e308, 4, 0), 0, 5, 0, {fixed}, 1},
      {"start point infinite", Text(u"AB", -inf, 0, 1, 0, 4, 4, 0), 0, 5, 0, {fixed}, 1},
      {"start point NaN", Text(u"AB", 0, nan, 1, 0, 4, 4, 0), 0, 5, 0, {fixed}, 1},
      {"enclosing radius infinite", Text(u"AB", 0, 10, 1, 0, 4, inf, 0), 1, 5, 0, {enclosing}, 1},
      {"enclosing radius beyond the doubles",
       Text(u"AB", 0, 10, 1, 0, 4, 1.7e308, 0),
       1,
       5,
       0,
       {enclosing},
       1},
      // The first circle of each text is finite, the second is not: both texts count.
      {"increment beyond the doubles",
       Text(u"AB", 0, 10, 1, 0, 4, 4, 0),
       0,
       1e308,
       1.7e308,
       {u"ci 2 12 1E308", u"ci 102 2 1E308"},
       2},
      {"a large finite circle is drawn",
       Text(u"AB", 1e300, 0, 1, 0, 4, 4, 0),
       0,
       5,
       0,
       {u"ci 1E300 2 5", fixed},
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRun t;
    t.form.stp = c.stp;
    t.form.tm1 = -1;
    t.form.r1 = c.r1;
    t.form.r2 = c.r2;
    t.AddText(c.text);
    t.AddDimText(Text(u"AB", 100, 0, 1, 0, 4, 4, 0)); // centre (102, 2)
    t.form.RunGaibuProc();
    EXPECT_EQ(t.Circles(), c.circles);
    EXPECT_EQ(t.form.Report.skipped, c.skipped);
    EXPECT_EQ(t.form.Report.circles, static_cast<int32_t>(c.circles.size()));
  }
}

struct TIncrementCase {
  const char* name;
  double r2, r3;
  std::vector<std::u16string> circles;
  // Test lists show the case by its name, not by its bytes.
  friend void PrintTo(const TIncrementCase& c, std::ostream* os) { *os << c.name; }
};

class Increments : public testing::TestWithParam<TIncrementCase> {};

TEST_P(Increments, DrawConcentricCircles) {
  const TIncrementCase& c = GetParam();
  TRun t;
  t.form.r1 = 10;
  t.form.r2 = c.r2;
  t.form.r3 = c.r3;
  t.AddText(Text(u"", 0, 0, 1, 0, 0, 0, 0));
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Circles(), c.circles);
  EXPECT_EQ(t.form.Report.circles, static_cast<int32_t>(c.circles.size()));
  EXPECT_EQ(t.form.Report.centres, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Increments,
    testing::Values(
        TIncrementCase{"None", 0, 0, {u"ci 0 0 10"}},
        TIncrementCase{"ThirdOnly", 0, 5, {u"ci 0 0 10", u"ci 0 0 15"}},
        TIncrementCase{"ThirdEqualToSecond", 5, 5, {u"ci 0 0 10", u"ci 0 0 15"}},
        TIncrementCase{"ThirdWithinToleranceOfSecond", 5, 5 + 5e-11, {u"ci 0 0 10", u"ci 0 0 15"}},
        TIncrementCase{"ThirdInsideSecond", 5, 3, {u"ci 0 0 10", u"ci 0 0 15", u"ci 0 0 13"}},
        TIncrementCase{"Negative", -4, -10, {u"ci 0 0 10", u"ci 0 0 6"}}),
    [](const testing::TestParamInfo<TIncrementCase>& info) {
      return std::string(info.param.name);
    });

TEST(RunGaibuProc, ScalesOnlyTheEnteredValues) {
  TRun t;
  t.JG().CurLGrp = 3;
  t.JG().LGrpScale[3] = 100;
  t.form.r1 = 2;
  t.form.r2 = 1;
  t.AddText(kAB);
  t.form.RunGaibuProc();
  // The box stays in the text's own units; radius and increment are scaled.
  EXPECT_EQ(t.Circles(), (std::vector<std::u16string>{u"ci 2 2 200", u"ci 2 2 300"}));
  EXPECT_EQ(t.form.r1, 2);
  EXPECT_EQ(t.form.r2, 1);

  TRun e;
  e.JG().LGrpScale[0] = 100;
  e.form.stp = 1;
  e.form.tm1 = 1;
  e.form.r2 = 1;
  e.AddText(kAB);
  e.form.RunGaibuProc();
  EXPECT_EQ(e.Circles(), (std::vector<std::u16string>{u"ci 2 2 2.9", u"ci 2 2 102.9"}));
}

TEST(RunGaibuProc, PaperMillimetresStartWithBzAndKeepTheRadii) {
  TRun t;
  t.JG().Zusun = true;
  t.JG().LGrpScale[0] = 100;
  t.form.r1 = 2;
  t.form.r3 = 1;
  t.AddText(kAB);
  t.form.RunGaibuProc();
  const auto lines = t.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], u"bz");
  EXPECT_EQ(t.Circles(), (std::vector<std::u16string>{u"ci 2 2 2", u"ci 2 2 3"}));
}

TEST(RunGaibuProc, WithoutTextsWritesOnlyTheDrawingState) {
  TRun t;
  t.JG().WidF = true;
  t.form.wid = 25;
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Lines(), (std::vector<std::u16string>{u"lg0", u"ly0", u"lc1", u"lt1", u"lw25"}));
  EXPECT_EQ(t.dialog.statuses, (std::vector<std::u16string>{u"ファイル生成中です"}));
}

TEST(RunGaibuProc, ManyCentresAcrossTheListsBlocks) {
  TRun t;
  t.form.r1 = 1;
  // 250 distinct centres, each given twice, the repeats 1e-11 away.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 250; ++i) t.AddText(Text(u"", i * 0.5 + pass * 1e-11, 0, 1, 0, 0, 0, 0));
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Circles().size(), 250u);
}

TEST(RunGaibuProc, DrawsAtTheCentresOfTheTextBoxes) {
  TRun t;
  t.form.r1 = 1;
  // Turned, mixed-width, far-off and dimension texts: the centres the run writes are
  // those of JwwGaibu::TextBox, to the last digit written.
  const TJwwEntText texts[] = {Text(u"ABC", 3, -2, std::sqrt(3.0), 1, 2, 1.5, 0.5),
                               Text(u"文字a", 0.1, 0.7, -1, -3, 3.3, 2.2, 0.7),
                               Text(u"\U00020BB7x", 1e5, -3e4, 0.2, 0.9, 7, 7, 0)};
  const TJwwEntText dim = Text(u"12.5", -7, 3, 1, -1, 2.5, 2.5, 0);
  std::vector<std::u16string> expected;
  for (const TJwwEntText& x : texts) t.AddText(x);
  t.AddDimText(dim);
  for (const TJwwEntText& x : {texts[0], texts[1], texts[2], dim}) {
    const JwwGaibu::TTextBox b = JwwGaibu::TextBox(x);
    expected.push_back(u"ci " + MyFunc::FloatToText(b.cx) + u" " + MyFunc::FloatToText(b.cy) +
                       u" 1");
  }
  t.form.RunGaibuProc();
  EXPECT_EQ(t.Circles(), expected);
}

} // namespace

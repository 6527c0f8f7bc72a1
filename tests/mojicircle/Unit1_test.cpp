// The dialog's logic through a fake dialog: start-up, the settings file, OK,
// Cancel and the close of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <ostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include "FakeDialog.h"
#include "Faults.h"
#include "Unit1.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// A folder with the program, an exchange file and, optionally, a settings file.
struct TToolFolder {
  TScratchDir dir;
  TFakeDialog dialog{dir.Program()};
  TForm1 form{dialog};

  std::filesystem::path Dat() const { return dir / "mojicircle.dat"; }
  std::filesystem::path Temp() const { return dir / "JWC_TEMP.TXT"; }
};

TEST(FormShow, WithoutSettingsFileShowsTheDefaults) {
  TToolFolder t;
  WriteBytes(t.Temp(), "hq\r\n");
  t.form.FormShow();
  const TFakeDialog& d = t.dialog;
  EXPECT_EQ(t.form.DatFile, (t.dir / "mojicircle.dat").u16string());
  EXPECT_EQ(AppPath, (t.dir.path / "").u16string());
  EXPECT_EQ(d.left, 50);
  EXPECT_EQ(d.top, 50);
  EXPECT_EQ(d.selected[int(TListId::LineColour)], 0);
  EXPECT_EQ(d.selected[int(TListId::LineType)], 0);
  EXPECT_EQ(d.selected[int(TListId::Rounding)], 0);
  EXPECT_EQ(d.edits[int(TEditId::Width)], u"0");
  EXPECT_FALSE(d.enclose);
  EXPECT_EQ(d.edits[int(TEditId::Radius)], u"10");
  EXPECT_EQ(d.edits[int(TEditId::Radius2)], u"");
  EXPECT_EQ(d.edits[int(TEditId::Radius3)], u"");
  EXPECT_FALSE(t.form.OKflag);
  ASSERT_TRUE(t.form.JG);
  // The status is cleared first, then shows the counts of the (empty) model.
  ASSERT_EQ(d.statuses.size(), 2u);
  EXPECT_EQ(d.statuses[0], u"");
  EXPECT_EQ(d.statuses[1], u"文字：0\u3000寸法図形：0");
}

TEST(FormShow, FillsTheListsWithTheirItems) {
  TToolFolder t;
  t.form.FormShow();
  const auto& colours = t.dialog.Items(TListId::LineColour);
  ASSERT_EQ(colours.size(), 266u);
  EXPECT_EQ(colours[0], u"現在線色");
  EXPECT_EQ(colours[1], u"線色1");
  EXPECT_EQ(colours[9], u"線色9");
  EXPECT_EQ(colours[10], u"SXF-1");
  EXPECT_EQ(colours[265], u"SXF-256");
  const auto& types = t.dialog.Items(TListId::LineType);
  ASSERT_EQ(types.size(), 51u);
  EXPECT_EQ(types[0], u"現在線種");
  EXPECT_EQ(types[9], u"線種9");
  EXPECT_EQ(types[10], u"ランダム線1");
  EXPECT_EQ(types[14], u"ランダム線5");
  EXPECT_EQ(types[15], u"倍長線種1");
  EXPECT_EQ(types[18], u"倍長線種4");
  EXPECT_EQ(types[19], u"SXF-1");
  EXPECT_EQ(types[50], u"SXF-32");
  const auto& steps = t.dialog.Items(TListId::Rounding);
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[4], u"0.0001");

  // Shown a second time, the lists are not doubled.
  t.form.FormShow();
  EXPECT_EQ(t.dialog.Items(TListId::LineColour).size(), 266u);
  EXPECT_EQ(t.dialog.Items(TListId::LineType).size(), 51u);
}

// What the dialog shows for one settings file.
struct TSettingsCase {
  const char* name;
  std::string bytes;
  int32_t left, top, colour, type;
  std::u16string width;
  bool enclose;
  int32_t rounding;
  std::u16string radius, radius2, radius3;
  // Test lists show the case by its name, not by its bytes.
  friend void PrintTo(const TSettingsCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFile : public testing::TestWithParam<TSettingsCase> {};

TEST_P(SettingsFile, IsShownByTheDialog) {
  const TSettingsCase& c = GetParam();
  TToolFolder t;
  WriteBytes(t.Dat(), c.bytes);
  t.form.FormShow();
  const TFakeDialog& d = t.dialog;
  EXPECT_EQ(d.left, c.left);
  EXPECT_EQ(d.top, c.top);
  EXPECT_EQ(d.selected[int(TListId::LineColour)], c.colour);
  EXPECT_EQ(d.selected[int(TListId::LineType)], c.type);
  EXPECT_EQ(d.edits[int(TEditId::Width)], c.width);
  EXPECT_EQ(d.enclose, c.enclose);
  EXPECT_EQ(d.selected[int(TListId::Rounding)], c.rounding);
  EXPECT_EQ(d.edits[int(TEditId::Radius)], c.radius);
  EXPECT_EQ(d.edits[int(TEditId::Radius2)], c.radius2);
  EXPECT_EQ(d.edits[int(TEditId::Radius3)], c.radius3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFile,
    testing::Values(
        TSettingsCase{"AllTen", kBom + "120\r\n80\r\n3\r\n20\r\n25\r\n1\r\n2\r\n2.5\r\n1\r\n2\r\n",
                      120, 80, 3, 20, u"25", true, 2, u"2.5", u"1", u"2"},
        TSettingsCase{"ThreeLines", kBom + "7\r\n8\r\n9\r\n", 7, 8, 9, 0, u"0", false, 0, u"10",
                      u"", u""},
        TSettingsCase{"ElevenLines",
                      kBom + "1\r\n2\r\n3\r\n4\r\n5\r\n0\r\n1\r\n6\r\n7\r\n8\r\n99\r\n", 1, 2, 3, 4,
                      u"5", false, 1, u"6", u"7", u"8"},
        TSettingsCase{"NegativeRadiusShownPositive",
                      kBom + "50\r\n50\r\n0\r\n0\r\n0\r\n0\r\n0\r\n-5\r\n0\r\n0\r\n", 50, 50, 0, 0,
                      u"0", false, 0, u"5", u"", u""},
        TSettingsCase{"TinyIncrementsAreNone",
                      kBom + "50\r\n50\r\n0\r\n0\r\n0\r\n0\r\n0\r\n10\r\n1e-11\r\n-1e-11\r\n", 50,
                      50, 0, 0, u"0", false, 0, u"10", u"", u""},
        TSettingsCase{"OnlyOneSelectsTheEnclosingCircle",
                      kBom + "50\r\n50\r\n0\r\n0\r\n0\r\n2\r\n0\r\n10\r\n0\r\n0\r\n", 50, 50, 0, 0,
                      u"0", false, 0, u"10", u"", u""},
        // A malformed line reads as 0, not as the default.
        TSettingsCase{"MalformedNumbersReadAsZero",
                      kBom + "12px\r\n50\r\n0\r\n0\r\n0\r\n0\r\n0\r\nx\r\n", 0, 50, 0, 0, u"0",
                      false, 0, u"0", u"", u""},
        // An index outside its list selects nothing.
        TSettingsCase{"IndexesOutsideTheirLists",
                      kBom + "50\r\n50\r\n266\r\n-1\r\n0\r\n0\r\n5\r\n10\r\n0\r\n0\r\n", 50, 50, -1,
                      -1, u"0", false, -1, u"10", u"", u""},
        TSettingsCase{"NoMarkLoneLineFeeds", "10\n20\n3\n", 10, 20, 3, 0, u"0", false, 0, u"10",
                      u"", u""},
        TSettingsCase{"LoneCarriageReturns", kBom + "10\r20\r3\r", 10, 20, 3, 0, u"0", false, 0,
                      u"10", u"", u""},
        TSettingsCase{"Utf16WithItsMark",
                      std::string("\xFF\xFE"
                                  "1\0\r\0\n\0"
                                  "2\0",
                                  10),
                      1, 2, 0, 0, u"0", false, 0, u"10", u"", u""},
        TSettingsCase{"Empty", "", 50, 50, 0, 0, u"0", false, 0, u"10", u"", u""}),
    [](const testing::TestParamInfo<TSettingsCase>& info) { return std::string(info.param.name); });

// OK with what the user typed, and whether the dialog closes.
struct TOkCase {
  const char* name;
  bool enclose;
  std::u16string width, radius, radius2;
  bool closes;
  int32_t wid;
  double r1, r2;
  // Test lists show the case by its name, not by its bytes.
  friend void PrintTo(const TOkCase& c, std::ostream* os) { *os << c.name; }
};

class OkButton : public testing::TestWithParam<TOkCase> {};

TEST_P(OkButton, ChecksTheRadius) {
  const TOkCase& c = GetParam();
  TToolFolder t;
  t.form.FormShow();
  if (c.enclose) t.dialog.CheckOption(TOptionId::Enclose);
  t.dialog.Edit(TEditId::Width) = c.width;
  t.dialog.Edit(TEditId::Radius) = c.radius;
  t.dialog.Edit(TEditId::Radius2) = c.radius2;
  t.form.Button1Click();
  EXPECT_EQ(t.dialog.closes, c.closes ? 1 : 0);
  EXPECT_EQ(t.form.OKflag, c.closes);
  EXPECT_EQ(t.form.wid, c.wid);
  EXPECT_EQ(t.form.r1, c.r1);
  if (c.closes) {
    EXPECT_TRUE(t.dialog.messages.empty());
    EXPECT_EQ(t.form.r2, c.r2);
  } else {
    ASSERT_EQ(t.dialog.messages.size(), 1u);
    EXPECT_EQ(t.dialog.messages[0], u"半径値を入力して下さい");
    EXPECT_EQ(t.dialog.focus, TEditId::Radius);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OkButton,
    testing::Values(TOkCase{"Accepted", false, u"25", u"2.5", u"1", true, 25, 2.5, 1},
                    TOkCase{"ZeroRadius", false, u"0", u"0", u"", false, 0, 0, 0},
                    TOkCase{"NegativeRadius", false, u"0", u"-3", u"", false, 0, -3, 0},
                    TOkCase{"LettersReadAsZero", false, u"0", u"abc", u"", false, 0, 0, 0},
                    TOkCase{"RadiusAtTheTolerance", false, u"0", u"1e-10", u"", false, 0, 1e-10, 0},
                    TOkCase{"EnclosingTakesAnyRadius", true, u"0", u"-3", u"", true, 0, -3, 0},
                    TOkCase{"WidthNotAnInteger", false, u"12.5", u"1", u"", true, 0, 1, 0},
                    TOkCase{"TinyIncrementIsNone", false, u"0", u"1", u"1E-11", true, 0, 1, 0}),
    [](const testing::TestParamInfo<TOkCase>& info) { return std::string(info.param.name); });

TEST(OkButton, AfterAFailedCheckASecondOkGoesThrough) {
  TToolFolder t;
  t.form.FormShow();
  t.dialog.Edit(TEditId::Radius) = u"0";
  t.form.Button1Click();
  EXPECT_EQ(t.dialog.closes, 0);
  EXPECT_FALSE(std::filesystem::exists(t.Dat()));
  t.dialog.Edit(TEditId::Radius) = u"4";
  t.form.Button1Click();
  EXPECT_EQ(t.dialog.closes, 1);
  EXPECT_TRUE(t.form.OKflag);
}

TEST(OkButton, ListsWithoutSelectionStoreMinusOne) {
  TToolFolder t;
  t.form.FormShow();
  t.dialog.ListSelect(TListId::LineColour, 300);
  t.dialog.ListSelect(TListId::LineType, -5);
  t.dialog.ListSelect(TListId::Rounding, 7);
  t.form.Button1Click();
  EXPECT_EQ(t.form.col, -1);
  EXPECT_EQ(t.form.ltp, -1);
  EXPECT_EQ(t.form.tm1, -1);
  t.form.FormClose();
  const std::string dat = ReadBytes(t.Dat());
  EXPECT_EQ(dat, kBom + "50\r\n50\r\n-1\r\n-1\r\n0\r\n0\r\n-1\r\n10\r\n0\r\n0\r\n");
}

TEST(FormClose, ConfirmedWritesTheSettingsWithTheWindowPosition) {
  TToolFolder t;
  WriteBytes(t.Temp(), "hq\r\n");
  t.form.FormShow();
  t.dialog.ListSelect(TListId::LineColour, 12);
  t.dialog.ListSelect(TListId::LineType, 3);
  t.dialog.Edit(TEditId::Width) = u"35";
  t.dialog.CheckOption(TOptionId::Enclose);
  t.dialog.ListSelect(TListId::Rounding, 2);
  t.dialog.Edit(TEditId::Radius) = u"-3";
  t.dialog.Edit(TEditId::Radius2) = u"1.5";
  t.dialog.Edit(TEditId::Radius3) = u"1E-11";
  t.form.Button1Click();
  t.dialog.left = 300; // the window was moved before the close
  t.dialog.top = -20;
  t.form.FormClose();
  EXPECT_FALSE(t.form.JG);
  EXPECT_EQ(ReadBytes(t.Dat()),
            kBom + "300\r\n-20\r\n12\r\n3\r\n35\r\n1\r\n2\r\n-3\r\n1.5\r\n0\r\n");
  EXPECT_TRUE(t.form.Report.ran);
  EXPECT_TRUE(t.form.Report.settingsWritten);

  // The next start shows the stored values; the radius as its magnitude.
  TFakeDialog next(t.dir.Program());
  TForm1 again(next);
  again.FormShow();
  EXPECT_EQ(next.left, 300);
  EXPECT_EQ(next.selected[int(TListId::LineColour)], 12);
  EXPECT_TRUE(next.enclose);
  EXPECT_EQ(next.edits[int(TEditId::Radius)], u"3");
  EXPECT_EQ(next.edits[int(TEditId::Radius2)], u"1.5");
  EXPECT_EQ(next.edits[int(TEditId::Radius3)], u"");
  again.FormClose();
}

TEST(FormClose, CancelLeavesBothFilesAsTheyWere) {
  TToolFolder t;
  const std::string dat = kBom + "60\r\n70\r\n1\r\n1\r\n0\r\n0\r\n0\r\n5\r\n0\r\n0\r\n";
  const std::string temp = "hq\r\nci 0 0 5\r\n";
  WriteBytes(t.Dat(), dat);
  WriteBytes(t.Temp(), temp);
  for (int way = 0; way < 2; ++way) {
    TFakeDialog dialog(t.dir.Program());
    TForm1 form(dialog);
    form.FormShow();
    dialog.Edit(TEditId::Radius) = u"99";
    dialog.left = 5;                   // moved, then cancelled: not stored
    if (way == 0) form.Button2Click(); // Cancel; otherwise Escape or the close box
    form.FormClose();
    EXPECT_FALSE(form.OKflag);
    EXPECT_FALSE(form.JG);
    EXPECT_FALSE(form.Report.ran);
    EXPECT_EQ(ReadBytes(t.Dat()), dat);
    EXPECT_EQ(ReadBytes(t.Temp()), temp);
  }
}

// What killed runs left beside the two files (their temporary files) is swept as
// soon as the dialog opens, so that a cancelled run, which writes nothing,
// leaves none of it either; the files themselves stay as they were, and so does
// a temporary file of a run still under way (this process's).
TEST(FormShow, SweepsTheTemporaryFilesOfKilledRuns) {
#ifdef _WIN32
  const std::string self = std::to_string(::GetCurrentProcessId());
#else
  const std::string self = std::to_string(::getpid());
#endif
  TToolFolder t;
  const std::string temp = "hq\r\nci 0 0 5\r\n";
  WriteBytes(t.Temp(), temp);
  WriteBytes(t.dir / "JWC_TEMP.TXT.jwwtmp-999999999-0", "part of an answer");
  WriteBytes(t.dir / "mojicircle.dat.jwwtmp-999999999-4", "50\r\n");
  WriteBytes(t.dir.path / ("JWC_TEMP.TXT.jwwtmp-" + self + "-9"), "under way");
  t.form.FormShow();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(t.dir.path))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"JWC_TEMP.TXT", "JWC_TEMP.TXT.jwwtmp-" + self + "-9"}));
  t.form.Button2Click();
  t.form.FormClose();
  EXPECT_EQ(ReadBytes(t.Temp()), temp);
  EXPECT_FALSE(std::filesystem::exists(t.Dat()));
}

// An exchange file whose read fails, at its first byte, part-way through its
// first piece, in a later piece or at its very end, in UTF-8 and in code page
// 932: the dialog opens and says so, and OK leaves the file byte for byte as the
// host wrote it (the host then draws nothing) instead of replacing it with the
// commands of an empty run. The settings are still kept.
TEST(FormClose, AnExchangeFileThatCannotBeReadIsLeftAsItIs) {
  std::string utf8 = kBom + "lg0 1\r\n";
  std::string cp932 = "lg0 1\r\n";
  // More than one piece of the reader: 400,000 texts of about 20 bytes.
  for (int i = 0; i < 400000; ++i) {
    const std::string n = std::to_string(i);
    utf8 += "ch " + n + " 0 1 0 \xE6\x96\x87\r\n"; // 文
    cp932 += "ch " + n + " 0 1 0 \x95\xB6\r\n";    // 文
  }
  struct TCase {
    const char* name;
    const std::string* bytes;
    int64_t failAfter;
  };
  const TCase cases[] = {
      {"UTF-8, at the first byte", &utf8, 0},
      {"UTF-8, in the first piece", &utf8, 1000},
      {"UTF-8, in a later piece", &utf8, int64_t{6} << 20},
      {"UTF-8, at the last byte", &utf8, static_cast<int64_t>(utf8.size()) - 1},
      {"code page 932, at the first byte", &cp932, 0},
      {"code page 932, in the first piece", &cp932, 77777},
      {"code page 932, in a later piece", &cp932, int64_t{5} << 20},
      {"code page 932, at the last byte", &cp932, static_cast<int64_t>(cp932.size()) - 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TToolFolder t;
    WriteBytes(t.Temp(), *c.bytes);
    {
      MyFunc::FileIo::TFaultPlan plan;
      plan.readFailsAfter = c.failAfter;
      TestFiles::TForcedFaults faults(plan);
      t.form.FormShow();
    }
    EXPECT_TRUE(t.form.ExchangeUnread);
    ASSERT_FALSE(t.dialog.statuses.empty());
    EXPECT_EQ(t.dialog.statuses.back(), FormText::kUnreadableStatus);
    EXPECT_EQ(t.form.JG->EntTextN, 0); // no line of a file read in part
    t.dialog.Edit(TEditId::Radius) = u"3";
    t.form.Button1Click();
    t.form.FormClose();
    EXPECT_FALSE(t.form.Report.ran);
    EXPECT_TRUE(ReadBytes(t.Temp()) == *c.bytes) << "the exchange file was changed";
    EXPECT_TRUE(t.form.Report.settingsWritten);
    for (const auto& e : std::filesystem::directory_iterator(t.dir.path)) { // nothing else
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name == "mojicircle.dat" || name == "JWC_TEMP.TXT") << name;
    }
  }
  // The same file read whole: the counts, and OK writes the circles.
  TToolFolder t;
  WriteBytes(t.Temp(), cp932);
  t.form.FormShow();
  EXPECT_FALSE(t.form.ExchangeUnread);
  EXPECT_EQ(t.dialog.statuses.back(), u"文字：400000\u3000寸法図形：0");
  t.form.Button1Click();
  t.form.FormClose();
  EXPECT_TRUE(t.form.Report.ran);
  EXPECT_EQ(t.form.Report.circles, 400000);
}

// Started without JWC_TEMP.TXT beside it (by hand, or from another folder): the
// status says so, and neither OK nor Cancel creates one, where an OK would
// otherwise leave a file of state commands that no host asked for. OK still
// keeps the settings.
TEST(FormClose, AMissingExchangeFileIsNotCreated) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    TToolFolder t;
    t.form.FormShow();
    EXPECT_TRUE(t.form.ExchangeMissing);
    EXPECT_FALSE(t.form.ExchangeUnread);
    ASSERT_FALSE(t.dialog.statuses.empty());
    EXPECT_EQ(t.dialog.statuses.back(), FormText::kMissingStatus);
    if (ok)
      t.form.Button1Click();
    else
      t.form.Button2Click();
    EXPECT_EQ(t.dialog.closes, 1);
    t.form.FormClose();
    EXPECT_FALSE(t.form.Report.ran);
    EXPECT_FALSE(std::filesystem::exists(t.Temp()));
    EXPECT_EQ(std::filesystem::exists(t.Dat()), ok);
  }
}

TEST(FormClose, AFailedCheckThenCancelWritesNothing) {
  TToolFolder t;
  t.form.FormShow();
  t.dialog.Edit(TEditId::Radius) = u"0";
  t.form.Button1Click();
  t.form.Button2Click();
  t.form.FormClose();
  EXPECT_FALSE(std::filesystem::exists(t.Dat()));
  EXPECT_FALSE(std::filesystem::exists(t.Temp()));
}

// Makes every write of the settings file fail while it lives, also for a user with
// full rights: off Windows, a limit of one byte on the size of any file this
// process writes (the signal of a write beyond it is ignored, so the write just
// fails); on Windows, the file held open by another handle that shares neither
// writing nor deleting, so it can be neither replaced nor written in place.
class TWritesFail {
public:
  explicit TWritesFail(const std::filesystem::path& file) {
#ifdef _WIN32
    handle_ = ::CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ok_ = handle_ != INVALID_HANDLE_VALUE;
#else
    (void)file;
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    rlimit one = old_;
    one.rlim_cur = 1;
    ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &one) == 0;
#endif
  }
  ~TWritesFail() {
#ifdef _WIN32
    if (ok_) ::CloseHandle(handle_);
#else
    if (ok_) ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
#endif
  }
  TWritesFail(const TWritesFail&) = delete;
  TWritesFail& operator=(const TWritesFail&) = delete;
  bool Ok() const { return ok_; }

private:
  bool ok_ = false;
#ifdef _WIN32
  HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
#endif
};

TEST(FormClose, ASettingsFileThatCannotBeWrittenKeepsThePreviousOne) {
  TToolFolder t;
  const std::string dat = kBom + "60\r\n70\r\n1\r\n1\r\n0\r\n0\r\n0\r\n5\r\n0\r\n0\r\n";
  WriteBytes(t.Dat(), dat);
  t.form.FormShow();
  t.dialog.Edit(TEditId::Radius) = u"7"; // differs from the 5 of the file
  t.form.Button1Click();
  {
    TWritesFail fail(t.Dat());
    ASSERT_TRUE(fail.Ok());
    t.form.FormClose();
  }
  EXPECT_EQ(ReadBytes(t.Dat()), dat);
  for (const auto& e : std::filesystem::directory_iterator(t.dir.path)) { // no temporary left
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "mojicircle.dat" || name == "JWC_TEMP.TXT") << name;
  }
}

TEST(FormClose, ReportsASettingsFileThatCannotBeWritten) {
  TToolFolder t;
  // A folder holds the settings file's name: it can be neither replaced nor
  // removed, whatever the rights of the user.
  std::filesystem::create_directories(t.Dat() / "kept");
  WriteBytes(t.Temp(), "hq\r\n");
  t.form.FormShow();
  t.form.Button1Click();
  t.form.FormClose();
  EXPECT_TRUE(t.form.Report.ran);
  EXPECT_FALSE(t.form.Report.settingsWritten);
  EXPECT_TRUE(std::filesystem::is_directory(t.Dat() / "kept"));
}

TEST(FormClose, BeforeShowOrTwiceDoesNothing) {
  TToolFolder t;
  t.form.FormClose();
  t.form.FormShow();
  t.dialog.Edit(TEditId::Radius) = u"3";
  t.form.Button1Click();
  t.form.FormClose();
  const std::string dat = ReadBytes(t.Dat());
  std::filesystem::remove(t.Dat());
  t.form.FormClose();
  EXPECT_FALSE(std::filesystem::exists(t.Dat()));
  EXPECT_FALSE(dat.empty());
}

} // namespace

// What a closed dialog left behind: the fate of the exchange file, told to the
// user of the window when the answer could not be written, and the exit status
// both front ends give for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "FakeDialog.h"
#include "Faults.h"
#include "RunOutcome.h"
#include "Unit1.h"

namespace {

namespace fs = std::filesystem;
using MyFunc::FileIo::TFaultPlan;

const std::string kHostFile = "hq\r\nch 0 0 1 0 AB\r\n";

struct TOutcomeCase {
  const char* name;
  bool hostFile;        // JWC_TEMP.TXT is there when the tool starts
  bool ok;              // OK, else Cancel
  TFaultPlan faults;    // while the window closes
  bool settingsBlocked; // a folder holds the settings file's name
  TExchangeFate fate;
  TExitStatus status;
  const char* left; // JWC_TEMP.TXT afterwards; nullptr: none; "" empty; "host": as written
  std::u16string_view message;
  friend void PrintTo(const TOutcomeCase& c, std::ostream* os) { *os << c.name; }
};

TFaultPlan Plan(const std::function<void(TFaultPlan&)>& set) {
  TFaultPlan p;
  set(p);
  return p;
}

class Outcome : public testing::TestWithParam<TOutcomeCase> {};

TEST_P(Outcome, TellsWhatBecameOfTheFiles) {
  const TOutcomeCase& c = GetParam();
  TScratchDir dir;
  const fs::path temp = dir / "JWC_TEMP.TXT";
  if (c.hostFile) TestFiles::WriteBytes(temp, kHostFile);
  if (c.settingsBlocked) fs::create_directories(dir / "mojicircle.dat" / "kept");
  TFakeDialog dialog(dir.Program());
  TForm1 form(dialog);
  form.FormShow();
  dialog.SetEditText(TEditId::Radius, u"2");
  if (c.ok)
    form.Button1Click();
  else
    form.Button2Click();
  {
    TestFiles::TForcedFaults faults(c.faults);
    form.FormClose();
  }
  EXPECT_EQ(ExchangeFate(form), c.fate);
  EXPECT_EQ(ExitStatus(form), c.status);
  EXPECT_EQ(WriteFailedMessage(ExchangeFate(form)), c.message);
  if (c.left == nullptr) {
    EXPECT_FALSE(fs::exists(temp));
  } else {
    const std::string left = TestFiles::ReadBytes(temp);
    if (std::string_view(c.left) == "host")
      EXPECT_EQ(left, kHostFile);
    else if (std::string_view(c.left) == "answer")
      EXPECT_NE(left.find("\r\nci "), std::string::npos) << left;
    else
      EXPECT_EQ(left, c.left);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Outcome,
    testing::Values(
        TOutcomeCase{
            "Cancelled", true, false, {}, false, TExchangeFate::Untouched, kExitDone, "host", u""},
        TOutcomeCase{
            "Written", true, true, {}, false, TExchangeFate::Written, kExitDone, "answer", u""},
        TOutcomeCase{"SettingsNotWritten",
                     true,
                     true,
                     {},
                     true,
                     TExchangeFate::Written,
                     kExitSettingsWrite,
                     "answer",
                     u""},
        // The settings cannot be written either: the answer is what counts.
        TOutcomeCase{"AnswerNotWrittenFileRemoved", true, true, Plan([](TFaultPlan& p) {
                       p.renameFails = true;
                       p.inPlaceOpenFails = true;
                     }),
                     false, TExchangeFate::Removed, kExitExchangeWrite, nullptr,
                     FormText::kWriteFailedRemoved},
        TOutcomeCase{"AnswerNotWrittenFileEmptied", true, true, Plan([](TFaultPlan& p) {
                       p.tempWriteFailsAfter = 0;
                       p.inPlaceWriteFailsAfter = 5;
                       p.deleteFails = true;
                     }),
                     false, TExchangeFate::Emptied, kExitExchangeWrite, "",
                     FormText::kWriteFailedEmptied},
        TOutcomeCase{"AnswerNotWrittenFileKept", true, true, Plan([](TFaultPlan& p) {
                       p.renameFails = true;
                       p.inPlaceOpenFails = true;
                       p.deleteFails = true;
                     }),
                     false, TExchangeFate::Kept, kExitExchangeWrite, "host",
                     FormText::kWriteFailedKept},
        TOutcomeCase{"MissingOk",
                     false,
                     true,
                     {},
                     false,
                     TExchangeFate::Missing,
                     kExitNoExchange,
                     nullptr,
                     u""},
        TOutcomeCase{"MissingCancelled",
                     false,
                     false,
                     {},
                     false,
                     TExchangeFate::Missing,
                     kExitNoExchange,
                     nullptr,
                     u""}),
    [](const testing::TestParamInfo<TOutcomeCase>& info) { return std::string(info.param.name); });

// The program's folder moved away while the window was open: the answer cannot
// be written, and the message says so instead of telling of a removed file. The
// moved folder holds the host's file as it was, and nothing else.
TEST(Outcome, AFolderMovedAwayIsSaidSo) {
  TScratchDir dir;
  TestFiles::WriteBytes(dir / "JWC_TEMP.TXT", kHostFile);
  TFakeDialog dialog(dir.Program());
  TForm1 form(dialog);
  form.FormShow();
  form.Button1Click();
  const fs::path moved = dir.path.string() + "-moved";
  fs::rename(dir.path, moved);
  form.FormClose();
  EXPECT_EQ(ExchangeFate(form), TExchangeFate::FolderGone);
  EXPECT_EQ(ExitStatus(form), kExitExchangeWrite);
  EXPECT_EQ(WriteFailedMessage(ExchangeFate(form)), FormText::kWriteFailedFolderGone);
  EXPECT_FALSE(fs::exists(dir.path));
  EXPECT_EQ(TestFiles::ReadBytes(moved / "JWC_TEMP.TXT"), kHostFile);
  EXPECT_EQ(std::distance(fs::directory_iterator(moved), fs::directory_iterator()), 1);
  fs::rename(moved, dir.path); // for the scratch folder's own removal
}

// Something of the exchange file's name that cannot be read (here a folder):
// left as it is, whichever way the dialog closes.
TEST(Outcome, AnUnreadableExchangeFileIsReportedAsSuch) {
  for (const bool ok : {true, false}) {
    TScratchDir dir;
    fs::create_directories(dir / "JWC_TEMP.TXT");
    TFakeDialog dialog(dir.Program());
    TForm1 form(dialog);
    form.FormShow();
    if (ok)
      form.Button1Click();
    else
      form.Button2Click();
    form.FormClose();
    EXPECT_EQ(ExchangeFate(form), TExchangeFate::Unread);
    EXPECT_EQ(ExitStatus(form), kExitExchangeRead);
    EXPECT_TRUE(fs::is_directory(dir / "JWC_TEMP.TXT"));
  }
}

} // namespace

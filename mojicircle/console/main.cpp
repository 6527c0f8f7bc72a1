// mojicircle: the circle tool on a console. The program's folder (or --dir)
// holds JWC_TEMP.TXT and the settings file mojicircle.dat; the flags act on the
// dialog's controls as a user would, then press OK or Cancel.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>
#include <JwwGaibu/Version.h>

#include "ConsoleDialog.h"
#include "FormText.h"
#include "Options.h"
#include "Preview.h"
#include "RunOutcome.h"
#include "Unit1.h"

namespace fs = std::filesystem;
using MyFunc::Utf8ToUtf16;

namespace {

// One line, so that a script's log shows what was wrong without the whole usage.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "mojicircle: %s (see --help)\n", message.c_str());
  return kExitUsage;
}

void Error(const std::u16string& message) {
  std::fputs("mojicircle: ", stderr);
  WriteUtf8(stderr, message);
  std::fputs("\n", stderr);
}

// "1 circle", "2 circles".
std::string Count(int32_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// After a confirmed close: a settings file that could not be written, on stderr;
// status becomes kExitSettingsWrite unless it tells of something worse.
void ReportSettings(const TForm1& form, int& status) {
  if (!form.OKflag || form.Report.settingsWritten) return;
  Error(u"could not write the settings file " + form.DatFile +
        (MyFunc::FileExistsSafe(form.DatFile) ? u"; it keeps the settings of an earlier run"
                                              : u"; the next start uses the default settings"));
  if (status == kExitDone) status = kExitSettingsWrite;
}

// What became of the exchange file that could not be written, in words.
std::u16string NotWritten(const TForm1& form) {
  const std::u16string exchange = form.ExchangeFile();
  const std::u16string head = u"could not write " + exchange + u" (no circles reach the host)";
  switch (ExchangeFate(form)) {
  case TExchangeFate::FolderGone:
    return head + u": its folder " + AppPath +
           u" is no longer there (moved or removed during the run); nothing was written or "
           u"removed, the settings file neither";
  case TExchangeFate::Emptied:
    return head + u", nor remove it; it was emptied, so the host draws nothing";
  case TExchangeFate::Kept: {
    const MyFunc::TPathKind kind = MyFunc::PathKind(exchange);
    if (kind != MyFunc::TPathKind::File)
      return head + u": it is " + Utf8ToUtf16(MyFunc::PathKindWords(kind)) + u" now, left as it is";
    return head + u", nor remove it: the host will read what it holds";
  }
  default:
    return head + u"; it was removed, so that the host does not draw an answer that stopped "
                  u"part-way";
  }
}

// After a confirmed close: the closing line on stdout, or what could not be
// written on stderr; returns the exit status.
int ReportRun(const TForm1& form) {
  const TRunReport& r = form.Report;
  const std::u16string exchange = form.ExchangeFile();
  int status = kExitDone;
  const bool written = r.exchange == JwwGaibu::TSaveResult::Written;
  if (!written) {
    Error(NotWritten(form));
    status = kExitExchangeWrite;
    if (ExchangeFate(form) == TExchangeFate::FolderGone) return status; // said above
  }
  ReportSettings(form, status);
  if (written) {
    std::fputs(("wrote " + Count(r.circles, "circle", "circles") + " at " +
                Count(r.centres, "centre", "centres") + " into ")
                   .c_str(),
               stdout);
    WriteUtf8(stdout, exchange);
    std::fputs(r.utf8 ? " (UTF-8 with byte-order mark)" : " (Shift_JIS, code page 932)", stdout);
    // Without skipped texts the line stays as scripts know it.
    if (r.skipped > 0)
      std::fputs(("; " + Count(r.skipped, "text", "texts") +
                  " skipped: " + (r.skipped == 1 ? "its circle is" : "their circles are") +
                  " not at a finite place or of a finite radius")
                     .c_str(),
                 stdout);
    std::fputs("\n", stdout);
  }
  std::fflush(stdout);
  return status;
}

// The program file's full path; with --dir, a program named mojicircle in DIR.
std::u16string ProgramPath(const TOptions& options, const char* argv0) {
  std::error_code ec;
  if (options.dir) {
    std::string dir = *options.dir;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return Utf8ToUtf16(dir + "/mojicircle");
  }
  const std::u16string self = MyFunc::ProgramFile();
  if (!self.empty()) return self;
  return Utf8ToUtf16(fs::absolute(fs::path(argv0), ec).string());
}

void Line(const char* label, const std::u16string& value) {
  std::fputs(label, stdout);
  WriteUtf8(stdout, value);
  std::fputs("\n", stdout);
}

std::u16string ListValue(const TConsoleDialog& dialog, TListId list) {
  const int32_t i = dialog.ListSelected(list);
  if (i < 0) return u"(選択なし)";
  return dialog.SelectedItem(list) + u" [" + Utf8ToUtf16(std::to_string(i)) + u"]";
}

// The name of a control, from its text in the window.
std::string Name(std::u16string_view text) { return MyFunc::Utf16ToUtf8(FormText::Bare(text)); }

// A control's name padded to twelve columns (a character beyond ASCII takes
// two), then the colon.
std::string Field(std::u16string_view text) {
  const std::u16string name = FormText::Bare(text);
  size_t columns = 0;
  for (char16_t c : name) columns += c < 0x80 ? 1 : 2;
  return MyFunc::Utf16ToUtf8(name) + std::string(columns < 12 ? 12 - columns : 0, ' ') + ": ";
}

// The text and its unit: "25  1/100mm単位".
std::u16string WithUnit(const std::u16string& value, std::u16string_view unit) {
  return value + u"  " + std::u16string(unit);
}

// Every control with its value, list items by their names.
void PrintState(const TConsoleDialog& d, bool numbered) {
  using namespace FormText;
  auto n = [&](const char* num, std::u16string_view label) {
    return std::string(numbered ? num : "") + Field(label);
  };
  Line(n("  1 ", kLabel3).c_str(), ListValue(d, TListId::LineColour));
  Line(n("  2 ", kLabel4).c_str(), ListValue(d, TListId::LineType));
  Line(n("  3 ", kLabel9).c_str(), WithUnit(d.EditText(TEditId::Width), kLabel10));
  Line(n("  4 ", kGroupBox2).c_str(),
       std::u16string(d.EncloseChecked() ? kRadioButton2 : kRadioButton1));
  Line(n("  5 ", kRadiusField).c_str(), WithUnit(d.EditText(TEditId::Radius), kLabel2));
  Line(n("  6 ", kLabel1).c_str(), ListValue(d, TListId::Rounding));
  Line(n("  7 ", kLabel5).c_str(), WithUnit(d.EditText(TEditId::Radius2), kLabel6));
  Line(n("  8 ", kLabel7).c_str(), WithUnit(d.EditText(TEditId::Radius3), kLabel8));
  Line(numbered ? "    " : "", d.Status());
}

bool ReadLine(std::string& line) {
  std::fflush(stdout);
  if (!std::getline(std::cin, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// A list choice typed as its index or, for other text, as an item's name;
// Enter keeps it.
void AskList(TConsoleDialog& d, TListId list, const char* label) {
  const auto& items = d.Items(list);
  std::printf("%s (", label);
  if (items.size() <= 5) {
    for (size_t i = 0; i < items.size(); ++i) {
      std::printf("%s%zu: ", i ? ", " : "", i);
      WriteUtf8(stdout, items[i]);
    }
  } else {
    std::printf("index 0-%zu, or a name such as ", items.size() - 1);
    WriteUtf8(stdout, items.back());
  }
  std::fputs("; Enter keeps): ", stdout);
  std::string line;
  if (!ReadLine(line) || line.empty()) return;
  int32_t index = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), index);
  if (ec == std::errc() && end == line.data() + line.size()) {
    d.ListSelect(list, index);
    return;
  }
  const std::u16string typed = Utf8ToUtf16(line);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == typed) {
      d.ListSelect(list, static_cast<int32_t>(i));
      return;
    }
  std::printf("  no such item\n");
}

void AskEdit(TConsoleDialog& d, TEditId edit, const char* label) {
  std::fputs(label, stdout);
  std::fputs(" [", stdout);
  WriteUtf8(stdout, d.EditText(edit));
  std::fputs("] (Enter keeps, - empties): ", stdout);
  std::string line;
  if (!ReadLine(line) || line.empty()) return;
  d.SetEditText(edit, line == "-" ? std::u16string() : Utf8ToUtf16(line));
}

// The dialog on a terminal: shows the controls, changes them one at a time,
// and ends with OK (y) or Cancel (n, or the end of the input).
void TerminalForm(TConsoleDialog& d, TForm1& form) {
  while (!d.closed) {
    d.BreakStatusLine();
    std::fputs("\n", stdout);
    WriteUtf8(stdout, std::u16string(FormText::kTitle));
    std::fputs("\n", stdout);
    PrintState(d, true);
    if (d.focusPending) {
      d.focusPending = false;
      AskEdit(d, d.focus, Name(FormText::kRadiusField).c_str());
      continue;
    }
    std::fputs("1-8 change a control, y OK, n Cancel: ", stdout);
    std::string line;
    if (!ReadLine(line)) {
      std::fputs("\n", stdout);
      form.Button2Click();
      break;
    }
    if (line == "y" || line == "Y")
      form.Button1Click();
    else if (line == "n" || line == "N")
      form.Button2Click();
    else if (line == "1")
      AskList(d, TListId::LineColour, Name(FormText::kLabel3).c_str());
    else if (line == "2")
      AskList(d, TListId::LineType, Name(FormText::kLabel4).c_str());
    else if (line == "3")
      AskEdit(d, TEditId::Width, Name(FormText::kLabel9).c_str());
    else if (line == "4")
      d.CheckOption(d.EncloseChecked() ? TOptionId::Fixed : TOptionId::Enclose);
    else if (line == "5")
      AskEdit(d, TEditId::Radius, Name(FormText::kRadiusField).c_str());
    else if (line == "6")
      AskList(d, TListId::Rounding, Name(FormText::kLabel1).c_str());
    else if (line == "7")
      AskEdit(d, TEditId::Radius2, Name(FormText::kLabel5).c_str());
    else if (line == "8")
      AskEdit(d, TEditId::Radius3, Name(FormText::kLabel7).c_str());
  }
}

} // namespace

int main(int argc, char** argv) {
  TOptions options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return UsageError(error);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return kExitDone;
  }
  if (options.version) {
    std::printf("mojicircle %s\n", JwwGaibu::kVersion);
    return kExitDone;
  }
  if (options.dir) {
    std::error_code ec;
    if (!fs::is_directory(fs::path(*options.dir), ec))
      return UsageError("--dir names no folder: \"" + *options.dir + "\"");
  }

  const std::u16string programPath = ProgramPath(options, argc > 0 ? argv[0] : "mojicircle");
  // Without the host's file there is nothing to draw on: stop before the
  // dialog, so that neither file is created.
  const std::u16string exchange = ExchangeFileBeside(programPath);
  const MyFunc::TPathKind kind = MyFunc::PathKind(exchange);
  if (kind == MyFunc::TPathKind::Missing) {
    Error(u"no exchange file " + exchange +
          u": the host writes it before it starts the tool; nothing was done");
    return kExitNoExchange;
  }
  // Checked before anything opens it: a FIFO would keep the tool waiting.
  if (kind != MyFunc::TPathKind::File) {
    Error(exchange + u" is " + Utf8ToUtf16(MyFunc::PathKindWords(kind)) +
          u", not the exchange file the host writes; nothing was done");
    return kExitNoExchange;
  }

  TConsoleDialog dialog(programPath, isatty(STDERR_FILENO) != 0);
  TForm1 form(dialog);
  form.FormShow();

  if (options.colour) dialog.ListSelect(TListId::LineColour, *options.colour);
  if (options.linetype) dialog.ListSelect(TListId::LineType, *options.linetype);
  if (options.width) dialog.SetEditText(TEditId::Width, Utf8ToUtf16(*options.width));
  if (options.fixed) dialog.CheckOption(TOptionId::Fixed);
  if (options.enclose) dialog.CheckOption(TOptionId::Enclose);
  if (options.round) dialog.ListSelect(TListId::Rounding, *options.round);
  if (options.radius) dialog.SetEditText(TEditId::Radius, Utf8ToUtf16(*options.radius));
  if (options.radius2) dialog.SetEditText(TEditId::Radius2, Utf8ToUtf16(*options.radius2));
  if (options.radius3) dialog.SetEditText(TEditId::Radius3, Utf8ToUtf16(*options.radius3));

  int status = kExitDone;
  if (options.preview) {
    status = WritePreview(form, dialog, *options.preview);
  } else if (options.ok) {
    form.Button1Click();
    // The radius check failed: the dialog stayed open; leave it as Cancel would.
    if (!dialog.closed) status = kExitNoRadius;
  } else if (options.cancel) {
    form.Button2Click();
  } else if (isatty(STDIN_FILENO)) {
    TerminalForm(dialog, form);
  } else {
    PrintState(dialog, false);
  }
  form.FormClose();
  dialog.EndStatusLine();
  if (form.ExchangeMissing) {
    // Gone between the look above and the read: none was written in its place.
    Error(u"no exchange file " + exchange +
          u": it went away before it was read; no circles were written");
    status = kExitNoExchange;
    ReportSettings(form, status);
  } else if (form.ExchangeUnread) {
    // Nothing was written over it: the host finds its own file and draws nothing.
    Error(u"could not read " + exchange +
          u" (no read permission, or a read error); it was left as it is, so the host draws "
          u"nothing");
    status = kExitExchangeRead;
    ReportSettings(form, status);
  } else if (form.Report.ran) {
    status = ReportRun(form);
  }
  return status;
}

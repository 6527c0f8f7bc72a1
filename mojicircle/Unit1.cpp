// The dialog's logic: start-up, the OK and Cancel buttons and the close of the
// window. The settings file is in Settings.cpp, the circle run in CircleRun.cpp.
#include "Unit1.h"

#include <cmath>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>

#include "FormText.h"

using namespace MyFunc;

std::u16string AppPath;

namespace {

bool IsPathSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'\\' || c == u'/' || c == u':';
#else
  return c == u'/';
#endif
}

// Index just past the last separator: the length of the folder part with its
// trailing separator (0 when the path names no folder).
size_t FolderLength(std::u16string_view path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsPathSeparator(path[i - 1])) return i;
  return 0;
}

// The path with the extension of its file name replaced by ext (appended when
// the name has none). A leading dot does not start an extension.
std::u16string ChangeExtension(std::u16string_view path, std::u16string_view ext) {
  const size_t nameStart = FolderLength(path);
  const size_t dot = path.rfind(u'.');
  std::u16string out(path);
  if (dot != std::u16string_view::npos && dot > nameStart) out.resize(dot);
  out += ext;
  return out;
}

// The text of an increment field: empty for an increment that counts as none.
std::u16string IncrementText(double r) {
  return std::fabs(r) > 1e-10 ? FloatToText(r) : std::u16string();
}

} // namespace

TForm1::TForm1(TDialog& dialog) : Dialog(dialog) {}

TForm1::~TForm1() = default;

std::u16string ExchangeFileBeside(std::u16string_view programPath) {
  return JwwGaibu::TempFilePathIn(programPath.substr(0, FolderLength(programPath)));
}

std::u16string TForm1::ExchangeFile() const { return JwwGaibu::TempFilePathIn(AppPath); }

void TForm1::FormShow() {
  const std::u16string program = Dialog.ProgramPath();
  AppPath = program.substr(0, FolderLength(program));
  DatFile = ChangeExtension(program, u".dat");
  // What killed runs left beside the two files goes before anything else: a run
  // that is cancelled writes nothing, and would leave it there for good.
  RemoveStaleTempFiles(ExchangeFile());
  RemoveStaleTempFiles(DatFile);
  OpenDatFile();
  Dialog.SetWindowLeftTop(Fmx, Fmy);
  Dialog.SetStatus(u"");
  OKflag = false;

  JG = std::make_unique<JwwGaibu::TJGdata>();
  const JwwGaibu::TOpenResult opened = JG->Open(ExchangeFile());
  ExchangeUnread = opened == JwwGaibu::TOpenResult::Unreadable;
  ExchangeMissing = opened == JwwGaibu::TOpenResult::Missing;
  JG->S_Init();

  Dialog.ListSelect(TListId::LineColour, -1);
  Dialog.ListClear(TListId::LineColour);
  for (const std::u16string& item : FormText::LineColourItems())
    Dialog.ListAdd(TListId::LineColour, item);
  Dialog.ListSelect(TListId::LineColour, col);

  Dialog.ListClear(TListId::LineType);
  for (const std::u16string& item : FormText::LineTypeItems())
    Dialog.ListAdd(TListId::LineType, item);
  Dialog.ListSelect(TListId::LineType, ltp);

  Dialog.SetEditText(TEditId::Width, IntToText(wid));
  Dialog.CheckOption(TOptionId::Fixed);
  if (stp == 1) Dialog.CheckOption(TOptionId::Enclose);
  Dialog.ListSelect(TListId::Rounding, tm1);
  Dialog.SetEditText(TEditId::Radius, FloatToText(r1));
  Dialog.SetEditText(TEditId::Radius2, IncrementText(r2));
  Dialog.SetEditText(TEditId::Radius3, IncrementText(r3));

  std::u16string counts(u"文字：");
  counts += IntToText(JG->EntTextN);
  counts += u"\u3000寸法図形：";
  counts += IntToText(JG->EntDimN);
  if (ExchangeUnread) counts = FormText::kUnreadableStatus;
  if (ExchangeMissing) counts = FormText::kMissingStatus;
  Dialog.SetStatus(counts);
}

void TForm1::Button1Click() {
  col = Dialog.ListSelected(TListId::LineColour);
  ltp = Dialog.ListSelected(TListId::LineType);
  wid = StrToIntSafe(Dialog.EditText(TEditId::Width));
  stp = Dialog.EncloseChecked() ? 1 : 0;
  tm1 = Dialog.ListSelected(TListId::Rounding);
  r1 = StrToFloatSafe(Dialog.EditText(TEditId::Radius));
  // The enclosing circle takes its radius from the text; only a fixed radius
  // must be given.
  if (r1 <= 1e-10 && stp == 0) {
    Dialog.ShowMessage(std::u16string(FormText::kRadiusMessage));
    Dialog.FocusEdit(TEditId::Radius);
    return;
  }
  r2 = StrToFloatSafe(Dialog.EditText(TEditId::Radius2));
  if (std::fabs(r2) <= 1e-10) r2 = 0;
  r3 = StrToFloatSafe(Dialog.EditText(TEditId::Radius3));
  if (std::fabs(r3) <= 1e-10) r3 = 0;
  OKflag = true;
  Dialog.Close();
}

void TForm1::Button2Click() {
  OKflag = false;
  Dialog.Close();
}

void TForm1::FormClose() {
  // Closed before it was shown, or closed a second time: nothing to do.
  if (!JG) return;
  if (OKflag) {
    RunGaibuProc();
    Fmx = Dialog.WindowLeft();
    Fmy = Dialog.WindowTop();
    SaveDatFile();
  }
  JG.reset();
}

#include "Win32Dialog.h"

#include <commctrl.h>
#include <imm.h>

#include <string_view>

#include <JwwGaibu/MyFunc.h>

#include "FormText.h"
#include "Unit1.h"

namespace {

constexpr int ClientWidth = 495;
constexpr int ClientHeight = 269;
// Panel1 fills the client area above Panel2, which runs along the bottom.
constexpr int Panel2Height = 41;
constexpr int Panel1Height = ClientHeight - Panel2Height;
constexpr int Panel2Top = Panel1Height;
// GroupBox2 inside Panel1; its controls are placed relative to it.
constexpr int GroupLeft = 8, GroupTop = 80;
constexpr int ComboHeight = 24;
constexpr int LabelHeight = 16;

const COLORREF FormColour = RGB(192, 220, 192);
const COLORREF MemoColour = RGB(187, 235, 244);

enum : int {
  IdButton1 = IDOK,
  IdButton2 = IDCANCEL,
  IdRadioButton1 = 101,
  IdRadioButton2 = 102,
  IdComboBox1 = 110,
  IdComboBox2,
  IdComboBox3,
  IdEdit1 = 120,
  IdEdit2,
  IdEdit3,
  IdEdit4,
  IdMemo1 = 130,
  IdGroupBox2,
  IdLabelM,
  IdLabel = 140, // the plain labels share one id
};

std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
std::u16string Narrow(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

std::wstring WindowText(HWND window) {
  int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// An empty dialog template: the controls are created at their pixel positions
// once the window exists, so that nothing depends on dialog units.
struct alignas(4) TEmptyTemplate {
  DLGTEMPLATE Head;
  WORD Menu, Class, Caption;
};

} // namespace

TWin32Dialog::TWin32Dialog(HINSTANCE instance) : Instance(instance) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  // The character height is 13 pixels whatever the screen's resolution.
  Font =
      CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  FormBrush = CreateSolidBrush(FormColour);
  MemoBrush = CreateSolidBrush(MemoColour);

  TEmptyTemplate dialogTemplate{};
  dialogTemplate.Head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  dialogTemplate.Head.dwExtendedStyle = WS_EX_APPWINDOW;
  HWND window = CreateDialogIndirectParamW(instance, &dialogTemplate.Head, nullptr, DialogProc,
                                           reinterpret_cast<LPARAM>(this));
  if (window == nullptr) return;
  Window = window;
  SetWindowTextW(Window, Wide(FormText::kTitle).c_str());
  SendMessageW(Window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));

  RECT frame{0, 0, ClientWidth, ClientHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_EXSTYLE)));
  SetWindowPos(Window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CreateControls();
}

TWin32Dialog::~TWin32Dialog() {
  if (Window != nullptr) DestroyWindow(Window);
  if (Font != nullptr) DeleteObject(Font);
  if (FormBrush != nullptr) DeleteObject(FormBrush);
  if (MemoBrush != nullptr) DeleteObject(MemoBrush);
}

HWND TWin32Dialog::AddControl(const wchar_t* className, const wchar_t* text, DWORD style,
                              DWORD exStyle, int x, int y, int width, int height, int id) {
  HWND control =
      CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                      Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance, nullptr);
  if (control != nullptr) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
  return control;
}

// A label sizes itself to its text.
HWND TWin32Dialog::AddLabel(const wchar_t* text, int x, int y) {
  SIZE extent{0, LabelHeight};
  if (HDC dc = GetDC(Window)) {
    HGDIOBJ old = SelectObject(dc, Font);
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
    SelectObject(dc, old);
    ReleaseDC(Window, dc);
  }
  return AddControl(WC_STATICW, text, SS_LEFT | SS_NOPREFIX, 0, x, y, extent.cx + 1, LabelHeight,
                    IdLabel);
}

void TWin32Dialog::CreateControls() {
  const int gx = GroupLeft, gy = GroupTop;
  const int optionHeight = 17;
  const int checkWidth = GetSystemMetrics(SM_CXMENUCHECK) + 6;
  auto optionWidth = [&](const wchar_t* text) {
    SIZE extent{0, 0};
    if (HDC dc = GetDC(Window)) {
      HGDIOBJ old = SelectObject(dc, Font);
      GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);
      SelectObject(dc, old);
      ReleaseDC(Window, dc);
    }
    return checkWidth + extent.cx + 2;
  };

  // Created in tab order: the group's controls, the lists and fields of Panel1,
  // then the buttons of Panel2. The two options come first in the group box and
  // form a keyboard group of their own, which the radius field ends: Tab and the
  // group's access key reach the checked option (it alone holds the tab stop),
  // and the arrow keys move between the two options and check the one reached.
  AddControl(WC_BUTTONW, L"作図タイプ(&S)", BS_GROUPBOX | WS_GROUP, 0, gx, gy, 267, 78,
             IdGroupBox2);
  RadioButton1 =
      AddControl(WC_BUTTONW, L"半径値指定", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, gx + 8,
                 gy + 24, optionWidth(L"半径値指定"), optionHeight, IdRadioButton1);
  RadioButton2 = AddControl(WC_BUTTONW, L"文字を囲む円", BS_AUTORADIOBUTTON, 0, gx + 128, gy + 24,
                            optionWidth(L"文字を囲む円"), optionHeight, IdRadioButton2);
  Edit2 = AddControl(WC_EDITW, L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE,
                     gx + 8, gy + 48, 65, 24, IdEdit2);
  const DWORD listStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  ComboBox3 = AddControl(WC_COMBOBOXW, L"", listStyle, 0, gx + 184, gy + 48, 80, 200, IdComboBox3);
  ComboBox1 = AddControl(WC_COMBOBOXW, L"", listStyle | WS_GROUP, 0, 48, 8, 153, 300, IdComboBox1);
  ComboBox2 = AddControl(WC_COMBOBOXW, L"", listStyle | WS_GROUP, 0, 48, 32, 153, 300, IdComboBox2);
  const DWORD editStyle = ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
  Edit1 = AddControl(WC_EDITW, L"", editStyle, WS_EX_CLIENTEDGE, 48, 56, 105, 21, IdEdit1);
  Edit3 = AddControl(WC_EDITW, L"", editStyle, WS_EX_CLIENTEDGE, 80, 160, 81, 21, IdEdit3);
  Edit4 = AddControl(WC_EDITW, L"", editStyle, WS_EX_CLIENTEDGE, 80, 184, 81, 21, IdEdit4);
  AddControl(WC_BUTTONW, L"ＯＫ (&Y)", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 4,
             Panel2Top + 4, 85, 35, IdButton1);
  AddControl(WC_BUTTONW, L"キャンセル (&N)", BS_PUSHBUTTON | WS_TABSTOP, 0, 100, Panel2Top + 4, 130,
             35, IdButton2);
  SendMessageW(Window, DM_SETDEFID, IdButton1, 0);

  AddLabel(L"線色", 8, 12);
  AddLabel(L"線種", 8, 36);
  AddLabel(L"線幅", 8, 60);
  AddLabel(L"1/100mm単位", 160, 60);
  AddLabel(L"図寸mm", gx + 78, gy + 52);
  AddLabel(L"丸め：", gx + 144, gy + 52);
  AddLabel(L"半径2増分", 8, 164);
  AddLabel(L"図寸mm(二重円)", 168, 164);
  AddLabel(L"半径3増分", 8, 188);
  AddLabel(L"図寸mm(三重円)", 168, 188);
  // The status text runs along the bottom edge of Panel1, inside its bevel.
  LabelM = AddControl(WC_STATICW, L"", SS_CENTER | SS_NOPREFIX, 0, 1,
                      Panel1Height - 1 - LabelHeight, ClientWidth - 2, LabelHeight, IdLabelM);

  std::wstring notes;
  for (const std::u16string& line : FormText::MemoLines()) {
    if (!notes.empty()) notes += L"\r\n";
    notes += Wide(line);
  }
  Memo1 = AddControl(WC_EDITW, notes.c_str(),
                     ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL,
                     WS_EX_CLIENTEDGE, 281, 8, 208, 200, IdMemo1);

  PrepareLists();
}

// The lists take no typing and keep the input method off; they are as high as the
// fields beside them, and the rounding list holds its steps.
void TWin32Dialog::PrepareLists() {
  for (HWND list : {ComboBox1, ComboBox2, ComboBox3}) {
    if (list == nullptr) continue;
    ImmAssociateContext(list, nullptr);
    RECT box{};
    GetWindowRect(list, &box);
    LRESULT itemHeight = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    int shown = box.bottom - box.top;
    if (itemHeight > 0 && shown != ComboHeight)
      SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1),
                   itemHeight + ComboHeight - shown);
  }
  for (std::u16string_view step : FormText::kRoundingItems)
    SendMessageW(ComboBox3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(step).c_str()));
  SendMessageW(ComboBox3, CB_SETCURSEL, 0, 0);
}

bool TWin32Dialog::Show(TForm1& form, int showCommand) {
  if (Window == nullptr) return false;
  Form = &form;
  Form->FormShow();
  if (Window == nullptr) return false;
  ShowWindow(Window, showCommand);
  UpdateWindow(Window);
  if (HWND first = GetNextDlgTabItem(Window, nullptr, FALSE))
    SendMessageW(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
  return true;
}

int TWin32Dialog::Run(TForm1& form, int showCommand) {
  if (!Show(form, showCommand)) return Closed ? 0 : 1;
  MSG message;
  for (;;) {
    if (StatusPending && Window != nullptr) PaintStatus();
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    if (Window != nullptr && IsDialogMessageW(Window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Form = nullptr;
  return 0;
}

INT_PTR CALLBACK TWin32Dialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    return FALSE; // the focus is set once the controls exist
  }
  auto* self = reinterpret_cast<TWin32Dialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->Window != window) return FALSE;
  INT_PTR result = 0;
  if (!self->HandleMessage(message, wParam, lParam, result)) return FALSE;
  switch (message) {
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
    return result; // the brush itself
  default:
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
  }
}

bool TWin32Dialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
  case WM_COMMAND:
    if (HIWORD(wParam) != BN_CLICKED) return false;
    if (LOWORD(wParam) == IdRadioButton1 || LOWORD(wParam) == IdRadioButton2) {
      // A click, the space bar or an arrow key checked an option.
      OptionTabStop();
      return false;
    }
    if (Form == nullptr || Closed) return false;
    if (LOWORD(wParam) == IdButton1) {
      Form->Button1Click();
      return true;
    }
    // The cancel button, and the Escape key through the dialog manager.
    if (LOWORD(wParam) == IdButton2) {
      Form->Button2Click();
      return true;
    }
    return false;
  case WM_CLOSE: // the close box, Alt+F4, and Close()
    Closing();
    return true;
  case WM_DESTROY:
    Destroyed();
    return false;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    if (HDC dc = BeginPaint(Window, &paint)) {
      PaintPanels(dc);
      EndPaint(Window, &paint);
    }
    return true;
  }
  case WM_CTLCOLORDLG:
    result = reinterpret_cast<INT_PTR>(FormBrush);
    return true;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN: {
    // The read-only memo asks as a static control does.
    const bool memo = reinterpret_cast<HWND>(lParam) == Memo1;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, memo ? MemoColour : FormColour);
    result = reinterpret_cast<INT_PTR>(memo ? MemoBrush : FormBrush);
    return true;
  }
  default:
    return false;
  }
}

// The two panels are drawn as raised bevels on the form's background.
void TWin32Dialog::PaintPanels(HDC dc) const {
  RECT panel1{0, 0, ClientWidth, Panel1Height};
  RECT panel2{0, Panel2Top, ClientWidth, ClientHeight};
  DrawEdge(dc, &panel1, BDR_RAISEDINNER, BF_RECT);
  DrawEdge(dc, &panel2, BDR_RAISEDINNER, BF_RECT);
}

// Whatever closes the window, the form learns of it while the window still
// exists, so that a confirmed close can still read the window's position.
void TWin32Dialog::Closing() {
  if (!Closed) {
    Closed = true;
    if (Form != nullptr) Form->FormClose();
  }
  if (Window != nullptr) DestroyWindow(Window);
}

void TWin32Dialog::Destroyed() {
  if (!Closed) {
    Closed = true;
    if (Form != nullptr) Form->FormClose();
  }
  Window = nullptr;
  PostQuitMessage(0);
}

HWND TWin32Dialog::ListHandle(TListId list) const {
  switch (list) {
  case TListId::LineColour:
    return ComboBox1;
  case TListId::LineType:
    return ComboBox2;
  case TListId::Rounding:
    return ComboBox3;
  }
  return nullptr;
}

HWND TWin32Dialog::EditHandle(TEditId edit) const {
  switch (edit) {
  case TEditId::Width:
    return Edit1;
  case TEditId::Radius:
    return Edit2;
  case TEditId::Radius2:
    return Edit3;
  case TEditId::Radius3:
    return Edit4;
  }
  return nullptr;
}

void TWin32Dialog::ListClear(TListId list) {
  SendMessageW(ListHandle(list), CB_RESETCONTENT, 0, 0);
}

void TWin32Dialog::ListAdd(TListId list, const std::u16string& item) {
  std::wstring text = Wide(item);
  SendMessageW(ListHandle(list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TWin32Dialog::ListSelect(TListId list, int32_t index) {
  HWND handle = ListHandle(list);
  LRESULT count = SendMessageW(handle, CB_GETCOUNT, 0, 0);
  if (index < 0 || count == CB_ERR || index >= count) index = -1;
  SendMessageW(handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int32_t TWin32Dialog::ListSelected(TListId list) const {
  LRESULT index = SendMessageW(ListHandle(list), CB_GETCURSEL, 0, 0);
  return index < 0 ? -1 : static_cast<int32_t>(index);
}

void TWin32Dialog::SetEditText(TEditId edit, const std::u16string& text) {
  SetWindowTextW(EditHandle(edit), Wide(text).c_str());
}

std::u16string TWin32Dialog::EditText(TEditId edit) const {
  return Narrow(WindowText(EditHandle(edit)));
}

void TWin32Dialog::CheckOption(TOptionId option) {
  CheckRadioButton(Window, IdRadioButton1, IdRadioButton2,
                   option == TOptionId::Enclose ? IdRadioButton2 : IdRadioButton1);
  OptionTabStop();
}

// The checked option holds the group's tab stop, so that Tab, the access key
// and the focus at start reach it.
void TWin32Dialog::OptionTabStop() {
  const bool enclose = EncloseChecked();
  for (HWND option : {RadioButton1, RadioButton2}) {
    if (option == nullptr) continue;
    const LONG_PTR style = GetWindowLongPtrW(option, GWL_STYLE);
    const bool checked = (option == RadioButton2) == enclose;
    const LONG_PTR wanted = checked ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP});
    if (wanted != style) SetWindowLongPtrW(option, GWL_STYLE, wanted);
  }
}

bool TWin32Dialog::EncloseChecked() const {
  return IsDlgButtonChecked(Window, IdRadioButton2) == BST_CHECKED;
}

namespace {
// The part of a status text before its counter: "文字データ検索中" of
// "文字データ検索中(12／300)"; the whole text when it has no counter.
std::wstring_view StatusPhase(const std::wstring& text) {
  return std::wstring_view(text).substr(0, text.find(L'('));
}
} // namespace

// While the run holds the event loop, every change is painted at once, except a
// counter that changes again within the interval: it is painted when the
// interval has passed. A text of another kind is always painted at once, so the
// last text before a long step is always on screen.
void TWin32Dialog::SetStatus(const std::u16string& text) {
  StatusText = Wide(text);
  if (StatusInterval == 0 || StatusPhase(StatusText) != StatusPhase(StatusPainted) ||
      GetTickCount64() - StatusPaintedAt >= StatusInterval)
    PaintStatus();
  else
    StatusPending = true;
}

void TWin32Dialog::PaintStatus() {
  SetWindowTextW(LabelM, StatusText.c_str());
  UpdateWindow(LabelM);
  StatusPainted = StatusText;
  StatusPaintedAt = GetTickCount64();
  StatusPending = false;
}

void TWin32Dialog::ShowMessage(const std::u16string& text) {
  if (StatusPending) PaintStatus();
  MessageBoxW(Window, Wide(text).c_str(), Wide(FormText::kTitle).c_str(), MB_OK);
}

void TWin32Dialog::FocusEdit(TEditId edit) {
  // Through the dialog manager, so that the default button and the selection
  // of the field's text follow.
  if (Window != nullptr)
    SendMessageW(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(EditHandle(edit)), TRUE);
}

void TWin32Dialog::SetWindowLeftTop(int32_t left, int32_t top) {
  SetWindowPos(Window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window's frame on the screen; for a minimised window, the frame it has
// when restored, so that a run confirmed while minimised stores a usable place.
RECT TWin32Dialog::FrameRect() const {
  RECT frame{};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (IsIconic(Window) && GetWindowPlacement(Window, &placement)) {
    // Workspace coordinates: they leave out a task bar at the left or top edge.
    frame = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTOPRIMARY), &monitor))
      OffsetRect(&frame, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
    return frame;
  }
  GetWindowRect(Window, &frame);
  return frame;
}

int32_t TWin32Dialog::WindowLeft() const { return FrameRect().left; }

int32_t TWin32Dialog::WindowTop() const { return FrameRect().top; }

void TWin32Dialog::Close() {
  if (Window != nullptr) SendMessageW(Window, WM_CLOSE, 0, 0);
}

std::u16string TWin32Dialog::ProgramPath() const { return MyFunc::ProgramFile(); }

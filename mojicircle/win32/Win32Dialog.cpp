#include "Win32Dialog.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include <JwwGaibu/MyFunc.h>

#include "FormText.h"
#include "OnScreen.h"
#include "RunOutcome.h"
#include "Unit1.h"

namespace {

using namespace FormLayout;

const COLORREF FormColour = RGB(192, 220, 192);
const COLORREF MemoColour = RGB(187, 235, 244);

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

// An empty dialog template: the controls are created once the window exists and
// placed in pixels, so that nothing depends on dialog units.
struct alignas(4) TEmptyTemplate {
  DLGTEMPLATE Head;
  WORD Menu, Class, Caption;
};

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kWindowExStyle = WS_EX_APPWINDOW;

// The character height is kFontHeight pixels at 96 DPI, scaled alike with the
// controls.
HFONT FontFor(UINT dpi) {
  return CreateFontW(-WindowDpi::Scale(kFontHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
}

TScreenRect ScreenRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info))
    reinterpret_cast<std::vector<TScreenRect>*>(areas)->push_back(ScreenRect(info.rcWork));
  return TRUE;
}

// The work area of every monitor: the screen without the task bar.
std::vector<TScreenRect> WorkAreas() {
  std::vector<TScreenRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

} // namespace

TWin32Dialog::TWin32Dialog(HINSTANCE instance) : Instance(instance) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  FormBrush = CreateSolidBrush(FormColour);
  MemoBrush = CreateSolidBrush(MemoColour);

  TEmptyTemplate dialogTemplate{};
  dialogTemplate.Head.style = kWindowStyle;
  dialogTemplate.Head.dwExtendedStyle = kWindowExStyle;
  HWND window = CreateDialogIndirectParamW(instance, &dialogTemplate.Head, nullptr, DialogProc,
                                           reinterpret_cast<LPARAM>(this));
  if (window == nullptr) return;
  Window = window;
  WindowDpi::KeepDialogLayout(Window);
  SetWindowTextW(Window, Wide(FormText::kTitle).c_str());
  SendMessageW(Window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32512))));
  CreateControls();
}

TWin32Dialog::~TWin32Dialog() {
  if (Window != nullptr) DestroyWindow(Window);
  if (Font != nullptr) DeleteObject(Font);
  if (FormBrush != nullptr) DeleteObject(FormBrush);
  if (MemoBrush != nullptr) DeleteObject(MemoBrush);
}

void TWin32Dialog::CreateControls() {
  std::wstring notes;
  for (const std::u16string& line : FormText::MemoLines()) {
    if (!notes.empty()) notes += L"\r\n";
    notes += Wide(line);
  }
  // Made in tab order, at no size: Layout places them.
  for (const TControl& c : kControls) {
    const std::wstring text = c.id == IdMemo1 ? notes : Wide(c.text);
    CreateWindowExW(c.exStyle, c.className, text.c_str(), WS_CHILD | WS_VISIBLE | c.style, 0, 0, 0,
                    0, Window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), Instance,
                    nullptr);
  }
  ComboBox1 = Control(IdComboBox1);
  ComboBox2 = Control(IdComboBox2);
  ComboBox3 = Control(IdComboBox3);
  Edit1 = Control(IdEdit1);
  Edit2 = Control(IdEdit2);
  Edit3 = Control(IdEdit3);
  Edit4 = Control(IdEdit4);
  RadioButton1 = Control(IdRadioButton1);
  RadioButton2 = Control(IdRadioButton2);
  Memo1 = Control(IdMemo1);
  LabelM = Control(IdLabelM);
  SendMessageW(Window, DM_SETDEFID, IdButton1, 0);
  PrepareLists();

  RECT frame{};
  GetWindowRect(Window, &frame);
  Layout(WindowDpi::Of(Window), frame.left, frame.top);
}

// The lists take no typing and keep the input method off; the rounding list
// holds its steps.
void TWin32Dialog::PrepareLists() {
  for (HWND list : {ComboBox1, ComboBox2, ComboBox3})
    if (list != nullptr) ImmAssociateContext(list, nullptr);
  for (std::u16string_view step : FormText::kRoundingItems)
    SendMessageW(ComboBox3, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(step).c_str()));
  SendMessageW(ComboBox3, CB_SETCURSEL, 0, 0);
}

// Where a control goes at the window's resolution, in the client area. A label,
// an option, a field and the status grow higher than given when the font's
// lines are higher (a font standing in for Tahoma may have taller lines), so
// that no text is cut; an option keeps its middle where it was.
RECT TWin32Dialog::ControlRect(const TControl& c, HDC dc) const {
  auto scale = [&](int length) { return WindowDpi::Scale(length, Dpi); };
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight;
  SIZE extent{0, 0};
  const std::wstring text = Wide(c.text);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);

  RECT r{scale(c.x), scale(c.y), scale(c.x + c.width), scale(c.y + c.height)};
  switch (c.sizing) {
  case TSizing::Fixed:
    break;
  case TSizing::Field:
    // The field's frame is two edges of the system's measure on either side.
    r.bottom = std::max<LONG>(r.bottom, r.top + lineHeight + 2 * WindowDpi::Metric(SM_CYEDGE, Dpi));
    break;
  case TSizing::List:
    r.bottom = r.top + scale(c.dropHeight);
    break;
  case TSizing::Label:
    r.right = r.left + extent.cx;
    r.bottom = r.top + std::max(scale(kLabelHeight), lineHeight);
    break;
  case TSizing::Option: {
    const int mark = WindowDpi::Metric(SM_CXMENUCHECK, Dpi);
    r.right = r.left + mark + scale(6) + extent.cx + scale(2);
    const int given = scale(c.height);
    const int height = std::max({given, lineHeight, WindowDpi::Metric(SM_CYMENUCHECK, Dpi)});
    r.top -= (height - given) / 2;
    r.bottom = r.top + height;
    break;
  }
  case TSizing::Status:
    // Inside Panel1's bevel of one pixel, on its bottom edge.
    r.bottom = scale(kPanel1Height) - 1;
    r.top = r.bottom - std::max(scale(kLabelHeight), lineHeight);
    r.left = 1;
    r.right = scale(kClientWidth) - 1;
    break;
  }
  return r;
}

// A list closed is as high as given at the window's resolution, whatever its
// font: its selection field takes the rest.
void TWin32Dialog::FitListHeight(HWND list) const {
  const int wanted = WindowDpi::Scale(24, Dpi);
  auto shown = [&] {
    RECT box{};
    GetWindowRect(list, &box);
    return static_cast<int>(box.bottom - box.top);
  };
  const LRESULT itemHeight = SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (itemHeight <= 0) return;
  // The field's height as set and as read back need not agree (they differ by
  // two under Wine): set, look, and set again by what is still missing.
  LRESULT height = itemHeight;
  for (int round = 0; round < 3 && shown() != wanted; ++round) {
    height += wanted - shown();
    if (height <= 0) return;
    SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
  }
}

void TWin32Dialog::Layout(UINT dpi, int left, int top) {
  Dpi = dpi;
  HFONT oldFont = Font;
  Font = FontFor(Dpi);
  const SIZE frame =
      WindowDpi::FrameSize(WindowDpi::Scale(kClientWidth, Dpi),
                           WindowDpi::Scale(kClientHeight, Dpi), kWindowStyle, kWindowExStyle, Dpi);
  SetWindowPos(Window, nullptr, left, top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // The client area exactly as laid out, whatever the frame really takes.
  RECT client{};
  GetClientRect(Window, &client);
  const int dx = WindowDpi::Scale(kClientWidth, Dpi) - client.right;
  const int dy = WindowDpi::Scale(kClientHeight, Dpi) - client.bottom;
  if (dx != 0 || dy != 0)
    SetWindowPos(Window, nullptr, 0, 0, frame.cx + dx, frame.cy + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HDC dc = GetDC(Window);
  HGDIOBJ oldObject = dc != nullptr ? SelectObject(dc, Font) : nullptr;
  for (const TControl& c : kControls) {
    HWND control = Control(c.id);
    if (control == nullptr) continue;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    const RECT r = dc != nullptr ? ControlRect(c, dc) : RECT{};
    SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (c.sizing == TSizing::List) FitListHeight(control);
  }
  if (dc != nullptr) {
    SelectObject(dc, oldObject);
    ReleaseDC(Window, dc);
  }
  if (oldFont != nullptr) DeleteObject(oldFont);
  RedrawWindow(Window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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
  if (!Show(form, showCommand)) return Closed ? ExitStatus(form) : 1;
  MSG message;
  for (;;) {
    if (StatusPending && Window != nullptr) PaintStatus();
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
    if (Window != nullptr && IsDialogMessageW(Window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Form = nullptr;
  return ExitStatus(form);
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
  case WM_GETDPISCALEDSIZE: {
    // The size the window takes at the resolution it is about to get.
    const UINT dpi = static_cast<UINT>(wParam);
    *reinterpret_cast<SIZE*>(lParam) = WindowDpi::FrameSize(WindowDpi::Scale(kClientWidth, dpi),
                                                            WindowDpi::Scale(kClientHeight, dpi),
                                                            kWindowStyle, kWindowExStyle, dpi);
    result = TRUE;
    return true;
  }
  case WM_DPICHANGED: {
    // Moved onto a monitor of another resolution: laid out anew for it, where
    // the system suggests.
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    Layout(HIWORD(wParam), suggested->left, suggested->top);
    return true;
  }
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
  RECT client{};
  GetClientRect(Window, &client);
  const int panel2Top = WindowDpi::Scale(kPanel2Top, Dpi);
  RECT panel1{0, 0, client.right, panel2Top};
  RECT panel2{0, panel2Top, client.right, client.bottom};
  DrawEdge(dc, &panel1, BDR_RAISEDINNER, BF_RECT);
  DrawEdge(dc, &panel2, BDR_RAISEDINNER, BF_RECT);
}

// Whatever closes the window, the form learns of it while the window still
// exists, so that a confirmed close can still read the window's position.
void TWin32Dialog::Closing() {
  AfterClose();
  if (Window != nullptr) DestroyWindow(Window);
}

void TWin32Dialog::Destroyed() {
  AfterClose();
  Window = nullptr;
  PostQuitMessage(0);
}

// FormClose, once. An answer that could not be written (a full disk) leaves the
// host nothing to draw: the user is told what became of the file while the
// window is still there, instead of seeing it close as after a good run.
void TWin32Dialog::AfterClose() {
  if (Closed) return;
  Closed = true;
  if (Form == nullptr) return;
  Form->FormClose();
  const std::u16string_view message = WriteFailedMessage(ExchangeFate(*Form));
  if (message.empty()) return;
  if (StatusPending) PaintStatus();
  MessageBoxW(Window, Wide(message).c_str(), Wide(FormText::kTitle).c_str(),
              MB_OK | MB_ICONEXCLAMATION);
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

// The saved place, when the window's title bar is wholly on a monitor there;
// otherwise the window goes onto the nearest monitor's work area (a place saved
// on a monitor since unplugged would leave it where nobody can see it, and the
// host waiting for ever).
void TWin32Dialog::SetWindowLeftTop(int32_t left, int32_t top) {
  if (Window == nullptr) return;
  MoveTo(left, top);
  // Twice: on another monitor the window may take another resolution and size.
  for (int round = 0; round < 2; ++round) {
    RECT frame{};
    GetWindowRect(Window, &frame);
    POINT client{0, 0};
    ClientToScreen(Window, &client);
    const std::vector<TScreenRect> areas = WorkAreas();
    const TScreenRect placed = KeepOnScreen(ScreenRect(frame), client.y - frame.top, areas);
    if (placed.left == frame.left && placed.top == frame.top) return;
    MoveTo(placed.left, placed.top);
  }
}

void TWin32Dialog::MoveTo(int left, int top) {
  SetWindowPos(Window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const UINT dpi = WindowDpi::Of(Window);
  RECT frame{};
  GetWindowRect(Window, &frame);
  if (dpi != Dpi)
    Layout(dpi, left, top);
  else if (frame.left != left || frame.top != top) // moved by a change of resolution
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

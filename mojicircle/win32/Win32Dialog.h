// The tool's dialog as a real Win32 window: the controls of Form1 at their places
// scaled by the window's resolution, bound to the abstract dialog that TForm1
// works against. The window procedure only turns messages into calls of TForm1's
// handlers.
#pragma once

#include <windows.h>

#include <string>

#include "Dialog.h"
#include "FormLayout.h"
#include "WindowDpi.h"

class TForm1;

class TWin32Dialog final : public TDialog {
public:
  // Creates the window and its controls, hidden. Created() tells whether it worked.
  explicit TWin32Dialog(HINSTANCE instance);
  ~TWin32Dialog() override;
  TWin32Dialog(const TWin32Dialog&) = delete;
  TWin32Dialog& operator=(const TWin32Dialog&) = delete;

  bool Created() const { return Window != nullptr; }
  HWND Handle() const { return Window; }

  // Shows the dialog for the form (FormShow first, then the window appears) and
  // runs the event loop until the window has closed. Returns the exit code, the
  // console front end's for the same case (RunOutcome.h).
  int Run(TForm1& form, int showCommand);
  // The first half of Run: binds the form, runs FormShow and shows the window.
  bool Show(TForm1& form, int showCommand);

  // A status counter that changes quickly is repainted at most once per this
  // many milliseconds; 0 repaints on every change.
  void SetStatusRepaintInterval(unsigned milliseconds) { StatusInterval = milliseconds; }

  // TDialog.
  void ListClear(TListId list) override;
  void ListAdd(TListId list, const std::u16string& item) override;
  void ListSelect(TListId list, int32_t index) override;
  int32_t ListSelected(TListId list) const override;
  void SetEditText(TEditId edit, const std::u16string& text) override;
  std::u16string EditText(TEditId edit) const override;
  void CheckOption(TOptionId option) override;
  bool EncloseChecked() const override;
  void SetStatus(const std::u16string& text) override;
  void ShowMessage(const std::u16string& text) override;
  void FocusEdit(TEditId edit) override;
  void SetWindowLeftTop(int32_t left, int32_t top) override;
  int32_t WindowLeft() const override;
  int32_t WindowTop() const override;
  void Close() override;
  std::u16string ProgramPath() const override;

private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Returns whether the message was handled; result is what the message returns.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
  void CreateControls();
  void PrepareLists();
  // Places every control, its font and the window's size for the resolution dpi,
  // the window's left and top edges at left, top.
  void Layout(UINT dpi, int left, int top);
  RECT ControlRect(const FormLayout::TControl& control, HDC dc) const;
  void FitListHeight(HWND list) const;
  // Moves the window; when it lands on a monitor of another resolution, lays it
  // out anew for that one.
  void MoveTo(int left, int top);
  void OptionTabStop();
  void PaintPanels(HDC dc) const;
  RECT FrameRect() const;
  void PaintStatus();
  void Closing();
  void Destroyed();
  void AfterClose();
  HWND ListHandle(TListId list) const;
  HWND EditHandle(TEditId edit) const;
  HWND Control(int id) const { return GetDlgItem(Window, id); }

  HINSTANCE Instance;
  HWND Window = nullptr;
  UINT Dpi = WindowDpi::kBase; // the resolution the window is laid out for
  HFONT Font = nullptr;
  HBRUSH FormBrush = nullptr;
  HBRUSH MemoBrush = nullptr;
  TForm1* Form = nullptr;
  bool Closed = false;

  HWND ComboBox1 = nullptr, ComboBox2 = nullptr, ComboBox3 = nullptr;
  HWND Edit1 = nullptr, Edit2 = nullptr, Edit3 = nullptr, Edit4 = nullptr;
  HWND RadioButton1 = nullptr, RadioButton2 = nullptr;
  HWND Memo1 = nullptr, LabelM = nullptr;

  std::wstring StatusText, StatusPainted;
  bool StatusPending = false;
  unsigned StatusInterval = 50;
  ULONGLONG StatusPaintedAt = 0;
};

// The dialog of the console front end: the controls are plain values that the
// command line or the terminal form sets; the status text goes to stderr.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Dialog.h"

class TConsoleDialog : public TDialog {
public:
  // programPath: the program file whose folder holds JWC_TEMP.TXT and whose
  // name with ".dat" is the settings file. statusOnTerminal: stderr is a
  // terminal, so the status is one line rewritten in place.
  TConsoleDialog(std::u16string programPath, bool statusOnTerminal);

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
  int32_t WindowLeft() const override { return left; }
  int32_t WindowTop() const override { return top; }
  void Close() override { closed = true; }
  std::u16string ProgramPath() const override { return programPath; }

  const std::vector<std::u16string>& Items(TListId list) const;
  // The selected item's text, or "" when nothing is selected.
  std::u16string SelectedItem(TListId list) const;
  const std::u16string& Status() const { return status; }

  bool closed = false;
  // The edit field that got the focus after a message; cleared by the reader.
  bool focusPending = false;
  TEditId focus = TEditId::Radius;

  // Ends the status output: shows the last state if it is not shown yet and
  // ends the line.
  void EndStatusLine();
  // Ends a status line that is open on the terminal, so that other output
  // starts on a line of its own; the status stays on screen.
  void BreakStatusLine();

private:
  struct TList {
    std::vector<std::u16string> items;
    int32_t selected = -1;
  };
  void ShowStatusNow();

  std::u16string programPath;
  bool statusOnTerminal;
  TList lists[3];
  std::u16string edits[4];
  bool enclose = false;
  int32_t left = 0, top = 0;
  std::u16string status;
  bool statusShown = true; // the terminal shows the latest status
  bool lineOpen = false;   // a status line is on the terminal without its break
  std::chrono::steady_clock::time_point lastShown{};
};

// UTF-8 output of the console.
void WriteUtf8(std::FILE* f, const std::u16string& text);

/*
 * Keeps each control of the dialog as a plain value, so that the form's logic runs without a
 * window: item lists with a selected index, edit texts, and one flag for the choice between fixed
 * and enclosing circles. Only the status and the messages produce output, on stderr. SetStatus
 * stores the text and repaints a terminal at most every 100 ms; statusShown tells whether the
 * latest text was printed, lineOpen whether its line still lacks a break. EndStatusLine belongs at
 * the end of a run, since it prints a text that was held back until then.
 */
#include "ConsoleDialog.h"

#include <cstdio>

#include <JwwGaibu/TextFile.h>

#include "FormText.h"

void WriteUtf8(std::FILE* f, const std::u16string& text) {
  const std::string bytes = MyFunc::Utf16ToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
}

TConsoleDialog::TConsoleDialog(std::u16string programPath_, bool statusOnTerminal_)
    : programPath(std::move(programPath_)), statusOnTerminal(statusOnTerminal_) {
  // The rounding steps are fixed items of the dialog, the first one selected.
  for (std::u16string_view item : FormText::kRoundingItems)
    lists[static_cast<int>(TListId::Rounding)].items.emplace_back(item);
  lists[static_cast<int>(TListId::Rounding)].selected = 0;
}

void TConsoleDialog::ListClear(TListId list) {
  TList& l = lists[static_cast<int>(list)];
  l.items.clear();
  l.selected = -1;
}

void TConsoleDialog::ListAdd(TListId list, const std::u16string& item) {
  lists[static_cast<int>(list)].items.push_back(item);
}

void TConsoleDialog::ListSelect(TListId list, int32_t index) {
  TList& l = lists[static_cast<int>(list)];
  // An index outside the list selects nothing: among 5 items 4 stays 4, while 5 becomes -1.
  // SelectedItem relies on this when it indexes items.
  l.selected = (index >= 0 && static_cast<size_t>(index) < l.items.size()) ? index : -1;
}

int32_t TConsoleDialog::ListSelected(TListId list) const {
  return lists[static_cast<int>(list)].selected;
}

const std::vector<std::u16string>& TConsoleDialog::Items(TListId list) const {
  return lists[static_cast<int>(list)].items;
}

std::u16string TConsoleDialog::SelectedItem(TListId list) const {
  const TList& l = lists[static_cast<int>(list)];
  return l.selected >= 0 ? l.items[static_cast<size_t>(l.selected)] : std::u16string();
}

void TConsoleDialog::SetEditText(TEditId edit, const std::u16string& text) {
  edits[static_cast<int>(edit)] = text;
}

std::u16string TConsoleDialog::EditText(TEditId edit) const {
  return edits[static_cast<int>(edit)];
}

void TConsoleDialog::CheckOption(TOptionId option) { enclose = option == TOptionId::Enclose; }

bool TConsoleDialog::EncloseChecked() const { return enclose; }

void TConsoleDialog::SetStatus(const std::u16string& text) {
  status = text;
  statusShown = false;
  if (!statusOnTerminal) return; // only the final line is printed
  // The run sets the status once per text: a terminal gets at most about ten
  // updates a second.
  const auto now = std::chrono::steady_clock::now();
  // A text that comes 40 ms after a repaint is only stored; a later one, or EndStatusLine, brings
  // the screen up to date.
  if (now - lastShown >= std::chrono::milliseconds(100)) {
    lastShown = now;
    ShowStatusNow();
  }
}

void TConsoleDialog::ShowStatusNow() {
  // Back to the first column and erase to the end of the line, so that a shorter text leaves no
  // tail of a longer one.
  std::fputs("\r\x1b[K", stderr);
  WriteUtf8(stderr, status);
  std::fflush(stderr);
  statusShown = true;
  lineOpen = true;
}

void TConsoleDialog::EndStatusLine() {
  if (statusOnTerminal) {
    if (!statusShown) ShowStatusNow();
    // After BreakStatusLine the line already has its break, and a second one would leave a blank
    // line.
    if (lineOpen) std::fputs("\n", stderr);
  } else if (!statusShown) {
    WriteUtf8(stderr, status);
    std::fputs("\n", stderr);
  }
  std::fflush(stderr);
  statusShown = true;
  lineOpen = false;
}

void TConsoleDialog::BreakStatusLine() {
  if (!lineOpen) return;
  std::fputs("\n", stderr);
  std::fflush(stderr);
  lineOpen = false;
}

void TConsoleDialog::ShowMessage(const std::u16string& text) {
  BreakStatusLine();
  WriteUtf8(stderr, text);
  std::fputs("\n", stderr);
  std::fflush(stderr);
}

void TConsoleDialog::FocusEdit(TEditId edit) {
  focus = edit;
  focusPending = true;
}

void TConsoleDialog::SetWindowLeftTop(int32_t left_, int32_t top_) {
  left = left_;
  top = top_;
}

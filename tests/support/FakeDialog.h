// A dialog without a window: it keeps the controls' values and records what the
// logic asked of it, for the tests of the tool's logic.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FormText.h"
#include "TestFiles.h"

// Backs the dialog interface with plain arrays indexed by the control ids, so the logic under test
// drives the overrides while a test sets or reads the same public fields directly. Setters
// overwrite the current value, whereas status texts and messages accumulate in call order and
// closes are counted. The scratch folder supplies a program path that can be given to the
// constructor, which keeps files placed beside the program inside a folder that is deleted
// afterwards.
class TFakeDialog : public TDialog {
public:
  explicit TFakeDialog(std::u16string program = u"") : program(std::move(program)) {
    for (std::u16string_view item : FormText::kRoundingItems)
      items[int(TListId::Rounding)].emplace_back(item);
    selected[int(TListId::Rounding)] = 0;
  }

  // Clearing also drops the selection, and adding items does not restore it, so a refilled list
  // reports -1 until ListSelect is called.
  void ListClear(TListId l) override {
    items[int(l)].clear();
    selected[int(l)] = -1;
  }
  void ListAdd(TListId l, const std::u16string& item) override { items[int(l)].push_back(item); }
  // An index outside the list deselects: with three items, 2 is kept but 3 or -1 is stored as -1.
  void ListSelect(TListId l, int32_t i) override {
    selected[int(l)] = (i >= 0 && size_t(i) < items[int(l)].size()) ? i : -1;
  }
  int32_t ListSelected(TListId l) const override { return selected[int(l)]; }
  void SetEditText(TEditId e, const std::u16string& t) override { edits[int(e)] = t; }
  std::u16string EditText(TEditId e) const override { return edits[int(e)]; }
  // One flag holds the whole choice, so checking any other option clears Enclose.
  void CheckOption(TOptionId o) override { enclose = o == TOptionId::Enclose; }
  bool EncloseChecked() const override { return enclose; }
  void SetStatus(const std::u16string& t) override { statuses.push_back(t); }
  void ShowMessage(const std::u16string& t) override { messages.push_back(t); }
  void FocusEdit(TEditId e) override { focus = e; }
  void SetWindowLeftTop(int32_t l, int32_t t) override {
    left = l;
    top = t;
  }
  int32_t WindowLeft() const override { return left; }
  int32_t WindowTop() const override { return top; }
  void Close() override { ++closes; }
  std::u16string ProgramPath() const override { return program; }

  std::u16string& Edit(TEditId e) { return edits[int(e)]; }
  const std::vector<std::u16string>& Items(TListId l) const { return items[int(l)]; }

  std::u16string program;
  // The ids serve as indices unchecked: list ids must stay within 0 to 2, edit ids within 0 to 3.
  std::vector<std::u16string> items[3];
  int32_t selected[3] = {-1, -1, -1};
  std::u16string edits[4];
  bool enclose = false;
  std::vector<std::u16string> statuses, messages;
  std::optional<TEditId> focus;
  int32_t left = 0, top = 0;
  int closes = 0;
};

// A scratch folder, removed with everything in it at the end of the test.
class TScratchDir {
public:
  TScratchDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("mojicircle-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TScratchDir() {
    std::error_code ec;
    // Owner rights come back first, since a folder left read-only by a test would block deletion
    // of its entries. The error code keeps the destructor from throwing.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path operator/(const char* name) const { return path / name; }
  // The program file that the dialog reports: the settings are mojicircle.dat.
  std::u16string Program() const { return (path / "mojicircle").u16string(); }

  std::filesystem::path path;
};

using TestFiles::ReadBytes;
using TestFiles::WriteBytes;

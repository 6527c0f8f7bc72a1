// What the tool's logic needs of its dialog window. The Windows front end binds
// these to real controls, the console front end to a terminal form or to flags,
// and the tests to a fake that records every call.
#pragma once

#include <cstdint>
#include <string>

// The drop-down lists: ComboBox1 line colours, ComboBox2 line types, ComboBox3
// rounding steps.
enum class TListId { LineColour, LineType, Rounding };

// The edit fields: Edit1 line width, Edit2 radius, Edit3 radius-2 increment,
// Edit4 radius-3 increment.
enum class TEditId { Width, Radius, Radius2, Radius3 };

// The two options of the drawing-type group: RadioButton1 fixed radius,
// RadioButton2 circle enclosing the text. Checking one unchecks the other.
enum class TOptionId { Fixed, Enclose };

class TDialog {
public:
  virtual ~TDialog() = default;

  virtual void ListClear(TListId list) = 0;
  virtual void ListAdd(TListId list, const std::u16string& item) = 0;
  // An index outside the list selects nothing.
  virtual void ListSelect(TListId list, int32_t index) = 0;
  // -1 when nothing is selected.
  virtual int32_t ListSelected(TListId list) const = 0;

  virtual void SetEditText(TEditId edit, const std::u16string& text) = 0;
  virtual std::u16string EditText(TEditId edit) const = 0;

  virtual void CheckOption(TOptionId option) = 0;
  virtual bool EncloseChecked() const = 0;

  // Sets the status text and repaints it at once (the run holds the event loop).
  virtual void SetStatus(const std::u16string& text) = 0;

  // A modal message with an OK button; returns when it is dismissed.
  virtual void ShowMessage(const std::u16string& text) = 0;
  virtual void FocusEdit(TEditId edit) = 0;

  virtual void SetWindowLeftTop(int32_t left, int32_t top) = 0;
  virtual int32_t WindowLeft() const = 0;
  virtual int32_t WindowTop() const = 0;

  // Asks the window to close. The front end calls TForm1::FormClose once the
  // window closes, whatever closed it (OK, Cancel, Escape, the close box).
  virtual void Close() = 0;

  // The full path of the program file.
  virtual std::u16string ProgramPath() const = 0;
};

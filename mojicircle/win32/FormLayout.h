// Form1's controls as the window makes them: class, text, style and place, in
// tab order. Places are pixels at 96 DPI in the window's client area (Panel1 at
// its top, Panel2 below it, the controls of GroupBox2 moved by the group box's
// corner); the window scales each of them, and its font, by its resolution.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string_view>

#include "FormText.h"

namespace FormLayout {

inline constexpr int kClientWidth = 495;
inline constexpr int kClientHeight = 269;
// Panel2 runs along the bottom with the buttons; Panel1 fills the rest.
inline constexpr int kPanel2Height = 41;
inline constexpr int kPanel1Height = kClientHeight - kPanel2Height;
inline constexpr int kPanel2Top = kPanel1Height;
// GroupBox2's corner in Panel1; its controls are placed from it.
inline constexpr int kGroupLeft = 8, kGroupTop = 80;
// Tahoma, this many pixels high at 96 DPI.
inline constexpr int kFontHeight = 13;
// The height of a label; a font whose lines are higher makes it higher.
inline constexpr int kLabelHeight = 16;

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
  IdLabel1 = 141, // IdLabel1 .. IdLabel10 for Label1 .. Label10
};

constexpr int IdLabel(int n) { return IdLabel1 + n - 1; }

// How a control takes its size.
enum class TSizing {
  Fixed,  // width and height as given
  Field,  // as given, higher when the font's lines are higher than the field
  Label,  // as wide as its text, kLabelHeight high
  Option, // the option's mark and its text side by side, as high as given
  List,   // as given; height is the closed list's, dropHeight the dropped one's
  Status, // as wide as given, kLabelHeight high, along Panel1's bottom edge
};

struct TControl {
  int id;
  const wchar_t* className;
  std::u16string_view text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
  TSizing sizing;
  int dropHeight;
};

inline constexpr DWORD kListStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kEditStyle = ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
inline constexpr DWORD kLabelStyle = SS_LEFT | SS_NOPREFIX;

// In tab order: the group's controls, the lists and fields of Panel1, then the
// buttons of Panel2; the labels, the status and the notes take no focus. The two
// options come first in the group box and form a keyboard group of their own,
// which the radius field ends: Tab and the group's access key reach the checked
// option (it alone holds the tab stop), and the arrow keys move between the two
// options and check the one reached.
inline constexpr TControl kControls[] = {
    {IdGroupBox2, WC_BUTTONW, FormText::kGroupBox2, BS_GROUPBOX | WS_GROUP, 0, kGroupLeft,
     kGroupTop, 267, 78, TSizing::Fixed, 0},
    {IdRadioButton1, WC_BUTTONW, FormText::kRadioButton1,
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, kGroupLeft + 8, kGroupTop + 24, 0, 17,
     TSizing::Option, 0},
    {IdRadioButton2, WC_BUTTONW, FormText::kRadioButton2, BS_AUTORADIOBUTTON, 0, kGroupLeft + 128,
     kGroupTop + 24, 0, 17, TSizing::Option, 0},
    {IdEdit2, WC_EDITW, u"", kEditStyle, WS_EX_CLIENTEDGE, kGroupLeft + 8, kGroupTop + 48, 65, 24,
     TSizing::Field, 0},
    {IdComboBox3, WC_COMBOBOXW, u"", kListStyle, 0, kGroupLeft + 184, kGroupTop + 48, 80, 24,
     TSizing::List, 200},
    {IdComboBox1, WC_COMBOBOXW, u"", kListStyle | WS_GROUP, 0, 48, 8, 153, 24, TSizing::List, 300},
    {IdComboBox2, WC_COMBOBOXW, u"", kListStyle | WS_GROUP, 0, 48, 32, 153, 24, TSizing::List, 300},
    {IdEdit1, WC_EDITW, u"", kEditStyle, WS_EX_CLIENTEDGE, 48, 56, 105, 21, TSizing::Field, 0},
    {IdEdit3, WC_EDITW, u"", kEditStyle, WS_EX_CLIENTEDGE, 80, 160, 81, 21, TSizing::Field, 0},
    {IdEdit4, WC_EDITW, u"", kEditStyle, WS_EX_CLIENTEDGE, 80, 184, 81, 21, TSizing::Field, 0},
    {IdButton1, WC_BUTTONW, FormText::kButton1, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 4,
     kPanel2Top + 4, 85, 35, TSizing::Fixed, 0},
    {IdButton2, WC_BUTTONW, FormText::kButton2, BS_PUSHBUTTON | WS_TABSTOP, 0, 100, kPanel2Top + 4,
     130, 35, TSizing::Fixed, 0},
    {IdLabel(3), WC_STATICW, FormText::kLabel3, kLabelStyle, 0, 8, 12, 0, 0, TSizing::Label, 0},
    {IdLabel(4), WC_STATICW, FormText::kLabel4, kLabelStyle, 0, 8, 36, 0, 0, TSizing::Label, 0},
    {IdLabel(9), WC_STATICW, FormText::kLabel9, kLabelStyle, 0, 8, 60, 0, 0, TSizing::Label, 0},
    {IdLabel(10), WC_STATICW, FormText::kLabel10, kLabelStyle, 0, 160, 60, 0, 0, TSizing::Label, 0},
    {IdLabel(2), WC_STATICW, FormText::kLabel2, kLabelStyle, 0, kGroupLeft + 78, kGroupTop + 52, 0,
     0, TSizing::Label, 0},
    {IdLabel(1), WC_STATICW, FormText::kLabel1, kLabelStyle, 0, kGroupLeft + 144, kGroupTop + 52, 0,
     0, TSizing::Label, 0},
    {IdLabel(5), WC_STATICW, FormText::kLabel5, kLabelStyle, 0, 8, 164, 0, 0, TSizing::Label, 0},
    {IdLabel(6), WC_STATICW, FormText::kLabel6, kLabelStyle, 0, 168, 164, 0, 0, TSizing::Label, 0},
    {IdLabel(7), WC_STATICW, FormText::kLabel7, kLabelStyle, 0, 8, 188, 0, 0, TSizing::Label, 0},
    {IdLabel(8), WC_STATICW, FormText::kLabel8, kLabelStyle, 0, 168, 188, 0, 0, TSizing::Label, 0},
    // The status text runs along the bottom edge of Panel1, inside its bevel.
    {IdLabelM, WC_STATICW, u"", SS_CENTER | SS_NOPREFIX, 0, 1, kPanel1Height - 1 - kLabelHeight,
     kClientWidth - 2, kLabelHeight, TSizing::Status, 0},
    // The notes, filled from FormText::MemoLines.
    {IdMemo1, WC_EDITW, u"",
     ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
     281, 8, 208, 200, TSizing::Fixed, 0},
};

} // namespace FormLayout

// The window's layout measured on the real controls at the system's resolution,
// then after WM_DPICHANGED to 96, 144 and 192 DPI and back: every control where
// the 96-DPI layout scaled by the resolution puts it, the font scaled alike,
// every text inside its control, no control over another, and the tab order
// unchanged. Run by scenario_dpi.sh under Wine with LogPixels at 96, 144 and 192.
//   layout_probe.exe REPORT_FILE
// Writes what it found into REPORT_FILE; exits 0 when everything held.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "FormLayout.h"
#include "Unit1.h"
#include "Win32Dialog.h"
#include "WindowDpi.h"

namespace {

using namespace FormLayout;

// Report and Failures are shared by all the checks: Say and Check add to them while the window is
// measured, and wWinMain turns them into the report file and the exit code at the end.
std::string Report;
int Failures = 0;

void Say(const std::string& line) { Report += line + "\n"; }

// Records a failure and carries on, so that one run lists everything out of place. It does not
// stop the caller, which must itself skip whatever depends on the failed condition, as CheckLayout
// does for a missing control.
void Check(bool ok, const std::string& what) {
  if (ok) return;
  ++Failures;
  Say("FAIL " + what);
}

// Gives the left and top, then width by height rather than right and bottom: the edges 10, 20,
// 110, 45 become "(10,20 100x25)".
std::string Text(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof(text), "(%ld,%ld %ldx%ld)", r.left, r.top, r.right - r.left,
                r.bottom - r.top);
  return text;
}

// Copies unit by unit, which loses nothing because wchar_t holds a UTF-16 unit on Windows.
std::wstring Wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::string Name(int id) {
  static const std::map<int, std::string> names = {{IdButton1, "Button1"},
                                                   {IdButton2, "Button2"},
                                                   {IdRadioButton1, "RadioButton1"},
                                                   {IdRadioButton2, "RadioButton2"},
                                                   {IdComboBox1, "ComboBox1"},
                                                   {IdComboBox2, "ComboBox2"},
                                                   {IdComboBox3, "ComboBox3"},
                                                   {IdEdit1, "Edit1"},
                                                   {IdEdit2, "Edit2"},
                                                   {IdEdit3, "Edit3"},
                                                   {IdEdit4, "Edit4"},
                                                   {IdMemo1, "Memo1"},
                                                   {IdGroupBox2, "GroupBox2"},
                                                   {IdLabelM, "LabelM"}};
  const auto found = names.find(id);
  if (found != names.end()) return found->second;
  // An id missing from the map is taken for a label, numbered on from IdLabel1: IdLabel1 + 2 is
  // named "Label3".
  return "Label" + std::to_string(id - IdLabel1 + 1);
}

// The control's place in the client area of the window.
RECT Place(HWND window, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // The rectangle is passed as two points, its corners, and goes from screen to client
  // coordinates, in which the layout's figures are given.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

struct TTextSize {
  SIZE extent{0, 0};
  int lineHeight = 0;
};

// The text as the control draws it in its font: one line, "&" marking the
// access key where the control shows one.
TTextSize Measure(HWND control, std::u16string_view text, bool prefix) {
  TTextSize size;
  HDC dc = GetDC(control);
  // The control's own font has to be selected first, since the DC would otherwise measure with its
  // default font. The old font is put back before the DC is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  size.lineHeight = metrics.tmHeight;
  const std::wstring wide = Wide(text);
  RECT box{0, 0, 0, 0};
  // With DT_CALCRECT nothing is drawn; box only grows to the size of the text. Without DT_NOPREFIX
  // an "&" marks the access key and takes no width, so "&OK" measures like "OK".
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
            DT_CALCRECT | DT_SINGLELINE | (prefix ? 0 : DT_NOPREFIX));
  size.extent = SIZE{box.right, box.bottom};
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

// Edges may coincide: a control that ends exactly at the right edge of the client area is still
// inside.
bool Inside(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// IntersectRect returns FALSE for an empty intersection, so controls that only share an edge do
// not overlap: one from 0 to 50 beside one from 50 to 90 passes.
bool Overlap(const RECT& a, const RECT& b) {
  RECT both{};
  return IntersectRect(&both, &a, &b) != FALSE;
}

// The controls that belong in the group box. CheckLayout uses this twice: to allow their overlap
// with the box, and to require that they lie within it.
bool InGroup(int id) {
  return id == IdRadioButton1 || id == IdRadioButton2 || id == IdEdit2 || id == IdComboBox3 ||
         id == IdLabel(2) || id == IdLabel(1);
}

// The texts the status line shows, the longest of each kind.
const std::u16string kStatusTexts[] = {
    std::u16string(FormText::kUnreadableStatus),
    std::u16string(FormText::kMissingStatus),
    u"文字：2147483647\u3000寸法図形：2147483647",
    u"寸法図形データ検索中(2147483647／2147483647)",
    u"ファイル生成中です",
};

// Everything at dpi. With systemMetrics, the parts that the controls draw from
// the system's measures (list buttons, option marks) are checked too: under
// Wine these follow the system's resolution, not the window's.
std::map<int, RECT> CheckLayout(TWin32Dialog& dialog, UINT dpi, bool systemMetrics) {
  HWND window = dialog.Handle();
  auto scale = [&](int v) { return WindowDpi::Scale(v, dpi); };
  const std::string at = " at " + std::to_string(dpi) + " DPI";
  std::map<int, RECT> places;

  RECT client{};
  GetClientRect(window, &client);
  Check(client.right == scale(kClientWidth) && client.bottom == scale(kClientHeight),
        "client area " + Text(client) + at);

  for (const TControl& c : kControls) {
    HWND control = GetDlgItem(window, c.id);
    const std::string name = Name(c.id) + at;
    if (control == nullptr) {
      Check(false, name + ": no such control");
      continue;
    }
    const RECT r = Place(window, control);
    places[c.id] = r;
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    // A negative lfHeight gives the height of the characters without the internal leading, hence
    // the minus sign before the scaled height.
    Check(font.lfHeight == -scale(kFontHeight),
          name + ": font " + std::to_string(font.lfHeight) + " high");
    Check(Inside(client, r), name + ": " + Text(r) + " outside the client area");
    const bool inPanel2 = c.id == IdButton1 || c.id == IdButton2;
    // The two buttons lie below the line at kPanel2Top and the other controls above it; both sides
    // may touch the line.
    Check(inPanel2 ? r.top >= scale(kPanel2Top) : r.bottom <= scale(kPanel2Top),
          name + ": " + Text(r) + " outside its panel");

    const int width = r.right - r.left, height = r.bottom - r.top;
    // The std::wstring makes this a comparison of characters, not of pointers. In static controls
    // "&" is measured as an ordinary character, in the others as the mark of the access key.
    const TTextSize text = Measure(control, c.text, c.className != std::wstring(WC_STATICW));
    // How closely a control is bound depends on its sizing. Fixed and List must match on all four
    // edges, and a Field may only be taller. A Label is bound by its top left corner, an Option by
    // its left edge and its middle, the Status line by its left, right and bottom; these three
    // must also have room for their text.
    switch (c.sizing) {
    case TSizing::Fixed:
    case TSizing::List: {
      // The right and bottom edges are scaled as sums, not as a scaled position plus a scaled
      // size. Controls that share an edge at 96 DPI therefore still share it after rounding.
      const RECT want{scale(c.x), scale(c.y), scale(c.x + c.width), scale(c.y + c.height)};
      Check(EqualRect(&r, &want) != FALSE, name + ": at " + Text(r) + ", not " + Text(want));
      break;
    }
    case TSizing::Field:
      Check(r.left == scale(c.x) && r.top == scale(c.y) && width == scale(c.width) &&
                height >= scale(c.height),
            name + ": at " + Text(r));
      break;
    case TSizing::Label:
      Check(r.left == scale(c.x) && r.top == scale(c.y), name + ": at " + Text(r));
      Check(text.extent.cx <= width && text.lineHeight <= height,
            name + ": text of " + std::to_string(text.extent.cx) + "x" +
                std::to_string(text.lineHeight) + " in " + Text(r));
      break;
    case TSizing::Option: {
      // An option may be taller than in the layout if it stays centred on its place there. The two
      // middles are halved in whole numbers along different ways and may round apart, so one pixel
      // of difference is allowed.
      const int middle = (r.top + r.bottom) / 2, wantMiddle = scale(c.y) + scale(c.height) / 2;
      Check(r.left == scale(c.x) && std::abs(middle - wantMiddle) <= 1, name + ": at " + Text(r));
      const int mark = WindowDpi::Metric(SM_CXMENUCHECK, dpi);
      Check(mark + text.extent.cx <= width && text.lineHeight <= height,
            name + ": mark of " + std::to_string(mark) + " and text of " +
                std::to_string(text.extent.cx) + "x" + std::to_string(text.lineHeight) + " in " +
                Text(r));
      break;
    }
    case TSizing::Status:
      // The single pixels left free at the sides and at the bottom are not scaled: they stay one
      // pixel at 192 DPI too.
      Check(r.left == 1 && r.right == client.right - 1 && r.bottom == scale(kPanel1Height) - 1,
            name + ": at " + Text(r));
      // The line's text changes while the program runs, so fitting the layout's initial text would
      // not be enough.
      for (const std::u16string& status : kStatusTexts) {
        const TTextSize shown = Measure(control, status, false);
        Check(shown.extent.cx <= width && shown.lineHeight <= height,
              name + ": status of " + std::to_string(shown.extent.cx) + "x" +
                  std::to_string(shown.lineHeight) + " in " + Text(r));
      }
      break;
    }

    if (c.id == IdButton1 || c.id == IdButton2) {
      // Inside the button's raised edge and the focus rectangle within it.
      const int edge = WindowDpi::Metric(SM_CXEDGE, dpi) * 2 + scale(2);
      // The edge counts on both sides. With a system edge of 2 pixels at 96 DPI it comes to 2 * 2
      // + 2 = 6, so the button must be 12 pixels larger than its text each way.
      Check(text.extent.cx + 2 * edge <= width && text.lineHeight + 2 * edge <= height,
            name + ": text of " + std::to_string(text.extent.cx) + "x" +
                std::to_string(text.lineHeight) + " in " + Text(r));
    }
    if (c.id == IdGroupBox2)
      Check(text.extent.cx + scale(16) <= width,
            name + ": caption of " + std::to_string(text.extent.cx) + " in " + Text(r));
    if (c.className == std::wstring(WC_EDITW)) {
      // The text's lines within the field's frame.
      RECT lines{};
      // EM_GETRECT gives the area in which the edit control lays out its text, which can be
      // smaller than its client area.
      SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&lines));
      RECT inner{};
      GetClientRect(control, &inner);
      Check(text.lineHeight <= inner.bottom, name + ": lines of " +
                                                 std::to_string(text.lineHeight) + " in " +
                                                 std::to_string(inner.bottom));
      if (c.id == IdMemo1 && systemMetrics) { // beside a scroll bar of the system's measure
        // The maximum below names int explicitly because widest is an int and cx a LONG, from
        // which std::max could not deduce one type.
        int widest = 0;
        for (const std::u16string& line : FormText::MemoLines())
          widest = std::max<int>(widest, Measure(control, line, false).extent.cx);
        Check(widest <= lines.right - lines.left,
              name + ": a note of " + std::to_string(widest) + " in " + Text(lines));
      }
    }
    if (c.sizing == TSizing::List) {
      COMBOBOXINFO info{};
      // GetComboBoxInfo needs the structure's size filled in before the call. It gives rcButton
      // and rcItem, the list button and the area of the chosen item, in the control's client
      // coordinates.
      info.cbSize = sizeof(info);
      GetComboBoxInfo(control, &info);
      RECT box{};
      GetClientRect(control, &box);
      if (systemMetrics)
        Check(Inside(box, info.rcButton),
              name + ": its button " + Text(info.rcButton) + " outside " + Text(box));
      // The rounding items are copied into a vector so that all branches have the same type.
      const std::vector<std::u16string> items =
          c.id == IdComboBox1   ? FormText::LineColourItems()
          : c.id == IdComboBox2 ? FormText::LineTypeItems()
                                : std::vector<std::u16string>(FormText::kRoundingItems.begin(),
                                                              FormText::kRoundingItems.end());
      int widest = 0;
      for (const std::u16string& item : items)
        widest = std::max<int>(widest, Measure(control, item, false).extent.cx);
      if (systemMetrics)
        Check(widest <= info.rcItem.right - info.rcItem.left,
              name + ": an item of " + std::to_string(widest) + " in " + Text(info.rcItem));
    }
  }

  // No control over another, but for the group box around its own.
  for (const auto& [a, ra] : places)
    for (const auto& [b, rb] : places) {
      // Looks at each pair once and never at a control with itself: of the ids 1 and 2, only the
      // pair (1, 2) is compared.
      if (a >= b) continue;
      if ((a == IdGroupBox2 && InGroup(b)) || (b == IdGroupBox2 && InGroup(a))) continue;
      Check(!Overlap(ra, rb), Name(a) + " " + Text(ra) + " over " + Name(b) + " " + Text(rb) + at);
    }
  for (const auto& [id, r] : places)
    if (InGroup(id)) Check(Inside(places[IdGroupBox2], r), Name(id) + " outside GroupBox2" + at);

  // The tab order, from the first stop round to it again.
  const std::vector<int> order = {IdRadioButton1, IdEdit2, IdComboBox3, IdComboBox1, IdComboBox2,
                                  IdEdit1,        IdEdit3, IdEdit4,     IdButton1,   IdButton2};
  std::vector<int> found;
  HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
  // The walk ends on coming back to the first stop. Should it never come back there, the limit
  // ends it with one entry more than order has, so the comparison below fails instead of the loop
  // running on.
  for (HWND stop = first; stop != nullptr && found.size() <= order.size();) {
    found.push_back(GetDlgCtrlID(stop));
    stop = GetNextDlgTabItem(window, stop, FALSE);
    if (stop == first) break;
  }
  Check(found == order, "tab order changed" + at);
  return places;
}

// The window told that it is now on a monitor of resolution dpi, at the place
// and size the system would suggest.
void ChangeDpi(HWND window, UINT dpi) {
  RECT frame{};
  GetWindowRect(window, &frame);
  RECT suggested = frame;
  SIZE size{};
  // The window itself names the size it wants at the new resolution, as when the system asks
  // before a move to another monitor. The top left corner stays where it is.
  SendMessageW(window, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size));
  suggested.right = suggested.left + size.cx;
  suggested.bottom = suggested.top + size.cy;
  // Both halves of the first parameter carry the resolution, across and down. SendMessageW returns
  // only when the window has handled the message, so the new frame can be read straight after.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  // Where suggested; its size may differ by the frame, which Wine draws at the
  // system's resolution whatever the window's.
  RECT now{};
  GetWindowRect(window, &now);
  Check(now.left == suggested.left && now.top == suggested.top,
        "the window at " + Text(now) + ", not where suggested " + Text(suggested));
}

bool WriteReport(const wchar_t* path) {
  FILE* f = _wfopen(path, L"wb");
  if (!f) return false;
  const bool ok = std::fwrite(Report.data(), 1, Report.size(), f) == Report.size();
  // The file is closed even after a short write, and the result of closing counts too, since
  // buffered bytes may only then fail to reach the disk.
  return std::fclose(f) == 0 && ok;
}

} // namespace

// Measures the window at the system's resolution, takes it through the others and back, and
// compares the last layout with the first. Exits with 2, and without a report, when the argument
// is missing or the window cannot be made or shown; with 1 when a check failed or the report could
// not be written.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 2) return 2;

  TWin32Dialog dialog(instance);
  if (!dialog.Created()) return 2;
  dialog.SetStatusRepaintInterval(0);
  TForm1 form(dialog);
  if (!dialog.Show(form, SW_SHOWNORMAL)) return 2;
  HWND window = dialog.Handle();

  const UINT system = WindowDpi::Of(window);
  DPI_AWARENESS_CONTEXT context = GetWindowDpiAwarenessContext(window);
  Say("system " + std::to_string(system) + " DPI, window aware per monitor (v2): " +
      (AreDpiAwarenessContextsEqual(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ? "yes"
                                                                                         : "no") +
      ", aware of the resolution at all: " +
      (GetAwarenessFromDpiAwarenessContext(context) != DPI_AWARENESS_UNAWARE ? "yes" : "no"));
  Check(GetAwarenessFromDpiAwarenessContext(context) != DPI_AWARENESS_UNAWARE,
        "the window is not aware of the resolution: the system would stretch it");
  const std::map<int, RECT> initial = CheckLayout(dialog, system, true);
  for (UINT dpi : {96u, 144u, 192u}) {
    // The window starts at the system's resolution, so that step is left out: with a system at 144
    // DPI the order is 144, 96, 192 and 144 again.
    if (dpi == system) continue;
    ChangeDpi(window, dpi);
    CheckLayout(dialog, dpi, false);
  }
  ChangeDpi(window, system);
  // Laid out anew at the first resolution: every control where it was.
  const std::map<int, RECT> again = CheckLayout(dialog, system, true);
  for (const auto& [id, r] : initial)
    Check(EqualRect(&r, &again.at(id)) != FALSE,
          Name(id) + " moved from " + Text(r) + " to " + Text(again.at(id)) + " and back");
  // The places found first are listed even when everything held.
  for (const auto& [id, r] : initial) Say(Name(id) + " " + Text(r));
  Say(Failures == 0 ? "all held" : std::to_string(Failures) + " failed");
  const bool written = WriteReport(argv[1]);
  // The argument strings lie in the block freed here, so the report's path must be used before
  // this.
  LocalFree(argv);
  return written && Failures == 0 ? 0 : 1;
}

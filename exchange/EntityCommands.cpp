// The entity commands: one drawing entity to its command line (three for a
// dimension), in the forms the host reads. A degenerate entity writes nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "CommandLine.h"
#include "LineForms.h"
#include "Tolerance.h"

namespace JwwGaibu {

namespace {

// The keywords of the commands, as the line forms read them.
constexpr TKeyword16 kPointKey = KindKeyword(kEntPnt);
constexpr TKeyword16 kMarkKey = KindKeyword(kEntMark);
constexpr TKeyword16 kCircleKey = KindKeyword(kEntCirc);
constexpr TKeyword16 kArcKey = KindKeyword(kEntArc);
constexpr TKeyword16 kSolidKey = KindKeyword(kEntSld2);
constexpr TKeyword16 kSolidCKey = KindKeyword(kEntSldC);
constexpr TKeyword16 kSolidEKey = KindKeyword(kEntSldE);
constexpr TKeyword16 kSolidOKey = KindKeyword(kEntSldO);
constexpr TKeyword16 kSolidGKey = KindKeyword(kEntSldG);
constexpr TKeyword16 kCurveGroupKey = RowKeyword(TRow::kCurveGroup);
constexpr TKeyword16 kDimensionKey = RowKeyword(TRow::kDimensionFollows);
constexpr TKeyword16 kDimensionTextKey = RowKeyword(TRow::kTextOrDimension);
static_assert(KindKeyword(kEntSld3).View() == kSolidKey.View() &&
                  KindKeyword(kEntSld4).View() == kSolidKey.View(),
              "the solids of two, three and four corners share their keyword");

// The keyword of text form no: 1 "cv", 2 "cs", ... 9 "c2"; any other is form 0's.
std::u16string_view TextKeyword(int32_t no) {
  return kTextKeywords[static_cast<size_t>(no >= 1 && no <= 9 ? no : 0)].View();
}

// The four numbers of a line command: no keyword, single blanks between them.
void AddFour(std::u16string& s, double x1, double y1, double x2, double y2) {
  AddReal(s, x1);
  AddField(s, y1);
  AddField(s, x2);
  AddField(s, y2);
}

// "sl": the corners of a solid of two, three or four corners.
void SendSolidLine(TJGdata& jg, std::initializer_list<double> corners) {
  std::u16string& line = LineScratch();
  line += kSolidKey.View();
  for (const double v : corners) AddField(line, v);
  jg.SendMem(line);
}

// A text line: keyword, start point and direction, then the text. The double
// quote hands the rest of the line, blanks included, to the text.
void AddTextLine(std::u16string& line, std::u16string_view keyword, double x1, double y1, double x2,
                 double y2, std::u16string_view m) {
  line += keyword;
  AddField(line, x1);
  AddField(line, y1);
  AddField(line, x2);
  AddField(line, y2);
  line += u" \"";
  line += m;
}

} // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  std::u16string& line = LineScratch();
  AddFour(line, x1, y1, x2, y2);
  SendMem(line);
}

void TJGdata::S_PLineStart() { SendMem(kCurveGroupKey.View()); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLine() {
  const size_t n = t_PLineN > 0 ? std::min(static_cast<size_t>(t_PLineN), t_PLine.size()) : 0;
  if (n == 0) return;
  if (n == 1) {
    const TJwwPLine& p = t_PLine[0];
    S_Line(p.x1, p.y1, p.x2, p.y2);
    return;
  }
  S_PLineStart();
  for (size_t i = 0; i < n; ++i) {
    const TJwwPLine& p = t_PLine[i];
    S_Line(p.x1, p.y1, p.x2, p.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  t_PLineN = (t_PLineN > 0 ? t_PLineN : 0) + 1;
  t_PLine.resize(static_cast<size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_Ten(double x, double y) {
  std::u16string& line = LineScratch();
  line += kPointKey.View();
  AddField(line, x);
  AddField(line, y);
  SendMem(line);
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
  cod = MarkerCode(cod);
  bai = MarkerFactor(bai);
  std::u16string& line = LineScratch();
  line += kMarkKey.View();
  AddField(line, x);
  AddField(line, y);
  AddField(line, bai);
  AddField(line, ang);
  AddIntField(line, cod);
  SendMem(line);
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (TooSmall(r)) return;
  std::u16string& line = LineScratch();
  line += kCircleKey.View();
  AddField(line, x);
  AddField(line, y);
  AddField(line, r);
  SendMem(line);
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (TooSmall(r) || IsZero(h)) return;
  std::u16string& line = LineScratch();
  line += kArcKey.View();
  AddField(line, x);
  AddField(line, y);
  AddField(line, r);
  AddField(line, sa);
  AddField(line, ea);
  AddField(line, h);
  AddField(line, ka);
  SendMem(line);
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if ((IsZero(x2) && IsZero(y2)) || IsBlank(m)) return;
  std::u16string& line = LineScratch();
  AddTextLine(line, TextKeyword(no), x1, y1, x2, y2, m);
  SendMem(line);
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (Coincide(lx1, ly1, lx2, ly2) || (IsZero(tx2) && IsZero(ty2))) return;
  std::u16string lengthText;
  if (IsBlank(m)) {
    lengthText = DimLengthText(lx1, ly1, lx2, ly2);
    m = lengthText;
  }
  // The text line is built first: m may lie in the buffer, which the first two
  // lines can make grow.
  std::u16string& text = LineScratch();
  AddTextLine(text, kDimensionTextKey.View(), tx1, ty1, tx2, ty2, m);
  std::u16string line;
  line.reserve(4 * 24);
  AddFour(line, lx1, ly1, lx2, ly2);
  SendMem(kDimensionKey.View());
  SendMem(line);
  SendMem(text);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (Coincide(x1, y1, x2, y2)) return;
  SendSolidLine(*this, {x1, y1, x2, y2});
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (Coincide(x1, y1, x2, y2) || Coincide(x1, y1, x3, y3) || Coincide(x2, y2, x3, y3)) return;
  SendSolidLine(*this, {x1, y1, x2, y2, x3, y3});
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  ReduceSolid4(
      x1, y1, x2, y2, x3, y3, x4, y4,
      [this](double a, double b, double c, double d, double e, double f) {
        S_Solid3(a, b, c, d, e, f);
      },
      [&] { SendSolidLine(*this, {x1, y1, x2, y2, x3, y3, x4, y4}); });
}

namespace {

// "sc", "se", "so" and "sg": centre, radius, flatness and tilt, then the two
// angles; the last field is the code or the second radius.
void AddRoundSolid(std::u16string& line, std::u16string_view keyword, double x, double y, double r,
                   double h, double ka, double sa, double da) {
  line += keyword;
  AddField(line, x);
  AddField(line, y);
  AddField(line, r);
  AddField(line, h);
  AddField(line, ka);
  AddField(line, sa);
  AddField(line, da);
}

// "sc" and "se" end in the code, "so" and "sg" in the second radius.
template <class Last>
void SendRoundSolid(TJGdata& jg, std::u16string_view keyword, double x, double y, double r,
                    double h, double ka, double sa, double da, Last last) {
  std::u16string& line = LineScratch();
  AddRoundSolid(line, keyword, x, y, r, h, ka, sa, da);
  last(line);
  jg.SendMem(line);
}

} // namespace

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (TooSmall(r) || IsZero(h)) return;
  if (cod != 100 && cod != 5 && cod != 0 && cod != -1) return;
  SendRoundSolid(*this, kSolidCKey.View(), x, y, r, h, ka, sa, da,
                 [cod](std::u16string& line) { AddIntField(line, cod); });
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (TooSmall(r) || IsZero(h)) return;
  if (cod != 100 && cod != 0) return;
  SendRoundSolid(*this, kSolidEKey.View(), x, y, r, h, ka, sa, da,
                 [cod](std::u16string& line) { AddIntField(line, cod); });
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (TooSmall(r) || BadInnerRadius(r, ri) || IsZero(h)) return;
  SendRoundSolid(*this, kSolidOKey.View(), x, y, r, h, ka, sa, da,
                 [ri](std::u16string& line) { AddField(line, ri); });
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (TooSmall(r) || BadInnerRadius(r, ri) || IsZero(h)) return;
  SendRoundSolid(*this, kSolidGKey.View(), x, y, r, h, ka, sa, da,
                 [ri](std::u16string& line) { AddField(line, ri); });
}

} // namespace JwwGaibu

// The circle run: circles at the centre of every selected text and dimension
// text, written as commands into the exchange file.
#include "CircleRun.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <JwwGaibu/MyFunc.h>

#include "Unit1.h"

using namespace MyFunc;

namespace {

// "<what>(<done>／<total>)", with a full-width slash.
std::u16string Progress(std::u16string_view what, int32_t done, int32_t total) {
  std::u16string s(what);
  s += IntToText(done);
  s += u'\uFF0F';
  s += IntToText(total);
  s += u')';
  return s;
}

} // namespace

TTextCircle TextCircle(const JwwGaibu::TJwwEntText& t, int32_t stp, int32_t tm1, double r1) {
  const JwwGaibu::TTextBox box = JwwGaibu::TextBox(t);
  TTextCircle c;
  c.cx = box.cx;
  c.cy = box.cy;
  c.r = r1;
  // Half the box's diagonal, in the units of the text's sizes.
  if (stp == 1) c.r = RoundUpToStep(PointDistance(0, 0, box.len, t.mh) / 2, tm1);
  return c;
}

void TForm1::RunGaibuProc() {
  if (!JG) return;
  // Nothing is written over a file that could not be read, nor in place of one
  // that is not there.
  Report.ran = !ExchangeUnread && !ExchangeMissing;
  if (!Report.ran) return;
  GaibuCommands();
  Dialog.SetStatus(u"ファイル生成中です");
  // Written as SaveTempFile writes it; what became of the file is kept for the
  // front end.
  Report.exchange = JG->Save(ExchangeFile());
}

void TForm1::GaibuCommands() {
  if (!JG) return;
  JwwGaibu::TJGdata& jg = *JG;
  // The dialog's values are paper millimetres; a drawing not kept in paper
  // millimetres takes them through the scale of its current layer group.
  if (jg.Zusun) jg.SendMem(u"bz");
  const double scale = jg.PaperToFileFactor(jg.CurLGrp);
  wr1 = r1 * scale;
  wr2 = r2 * scale;
  wr3 = r3 * scale;
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(col, 1);
  jg.S_Ltp(ltp, 1);
  jg.S_Wid(wid);

  pnt.clear();
  pnn = 0;
  pntIndex.Clear();
  Report.circles = 0;
  Report.centres = 0;
  Report.skipped = 0;
  Report.utf8 = jg.MojiCode;

  // The counts, kept within the arrays that hold the records.
  const int32_t textN =
      std::clamp<int32_t>(jg.EntTextN, 0, static_cast<int32_t>(jg.EntText.size()));
  const int32_t dimN = std::clamp<int32_t>(jg.EntDimN, 0, static_cast<int32_t>(jg.EntDim.size()));
  const int32_t centreN = textN > INT32_MAX - dimN ? INT32_MAX : textN + dimN;
  pntIndex.Reserve(centreN);
  pnt.reserve(static_cast<size_t>(centreN) + 99);
  for (int32_t i = 0; i < textN; ++i) {
    Dialog.SetStatus(Progress(u"文字データ検索中(", i + 1, jg.EntTextN));
    const TTextCircle c = TextCircle(jg.EntText[static_cast<size_t>(i)], stp, tm1, wr1);
    PutCircles(c.cx, c.cy, c.r);
  }
  for (int32_t i = 0; i < dimN; ++i) {
    Dialog.SetStatus(Progress(u"寸法図形データ検索中(", i + 1, jg.EntDimN));
    const TTextCircle c = TextCircle(jg.EntDim[static_cast<size_t>(i)].txt, stp, tm1, wr1);
    PutCircles(c.cx, c.cy, c.r);
  }

  std::vector<T1pField>().swap(pnt);
  pnn = 0;
  pntIndex.Clear();
}

void TForm1::PutCircles(double x, double y, double r) {
  // The host reads "INF" or "NAN" as 0: a circle not at a finite place, or of no
  // finite radius, is not written, and its text is counted as skipped.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    ++Report.skipped;
    return;
  }
  // Served already (within 1e-10 in x and in y): no further circles, whatever r.
  if (pntIndex.FindOrAdd(x, y)) return;
  ++pnn;
  if (pnn % 100 == 1) pnt.resize(static_cast<size_t>(pnn) + 99);
  pnt[static_cast<size_t>(pnn) - 1] = T1pField{x, y, 0};

  const int32_t linesBefore = JG->t_MemN;
  bool skipped = false;
  const auto circle = [&](double radius) {
    if (std::isfinite(radius))
      JG->S_Circle(x, y, radius);
    else
      skipped = true;
  };
  circle(r);
  if (std::fabs(wr2) > 1e-10) circle(r + wr2);
  if (std::fabs(wr3) > 1e-10 && std::fabs(wr2 - wr3) > 1e-10) circle(r + wr3);
  if (skipped) ++Report.skipped;
  // S_Circle declines a radius of 1e-10 or less: count what reached the buffer.
  const int32_t written = JG->t_MemN - linesBefore;
  Report.circles += written;
  if (written > 0) ++Report.centres;
}

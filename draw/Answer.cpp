/*
 * Seeds an empty model from the selection in two steps: plain copies of its fields, then A_ calls
 * that put the same current values in force as attributes. It has to run before the commands are
 * read.
 */
#include "Answer.h"

#include <algorithm>
#include <iterator>

namespace JwcView {

// Zusun is deliberately not copied, since TPainter::Draw picks units by each model's own flag: an
// answer with it set, for a selection without it at current scale 100, has its lengths multiplied
// by 100.
void PrepareAnswer(const JwwGaibu::TJGdata& selection, JwwGaibu::TJGdata& answer) {
  const JwwGaibu::TJGdata& s = selection;
  JwwGaibu::TJGdata& a = answer;
  a.Jikukaku = s.Jikukaku;
  a.ZumenFile = s.ZumenFile;
  // std::copy resizes nothing, so both models' tables must have the same number of elements.
  std::copy(std::begin(s.LGrpScale), std::end(s.LGrpScale), std::begin(a.LGrpScale));
  a.ZumenXsize = s.ZumenXsize;
  a.ZumenYsize = s.ZumenYsize;
  std::copy(std::begin(s.Mojisyu), std::end(s.Mojisyu), std::begin(a.Mojisyu));
  std::copy(std::begin(s.RGB), std::end(s.RGB), std::begin(a.RGB));
  a.AreaX1 = s.AreaX1;
  a.AreaY1 = s.AreaY1;
  a.AreaX2 = s.AreaX2;
  a.AreaY2 = s.AreaY2;
  a.LGrpStat = s.LGrpStat;
  a.LGrpName = s.LGrpName;
  a.LayStat = s.LayStat;
  a.LayName = s.LayName;
  a.CurLGrp = s.CurLGrp;
  a.CurLay = s.CurLay;
  a.CurCol = s.CurCol;
  a.CurLtp = s.CurLtp;
  a.CurWid = s.CurWid;
  a.CurMjs = s.CurMjs;
  a.CurMjsW = s.CurMjsW;
  a.CurMjsH = s.CurMjsH;
  a.CurMjsD = s.CurMjsD;
  a.CurMjsC = s.CurMjsC;
  a.CurFont = s.CurFont;
  // The host draws commands that set no state of their own in its current one.
  a.A_LGrp(s.CurLGrp);
  a.A_Lay(s.CurLay);
  a.A_Col(s.CurCol, 0);
  a.A_Ltp(s.CurLtp, 0);
  a.A_Wid(s.CurWid);
  a.A_Mjs(s.CurMjs, s.CurMjsW, s.CurMjsH, s.CurMjsD, s.CurMjsC, 0);
  // With an empty name the font attribute keeps its initial value, though CurFont itself was
  // overwritten above.
  if (!s.CurFont.empty()) a.A_Font(s.CurFont);
}

} // namespace JwcView

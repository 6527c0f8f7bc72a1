/*
 * Places a text by its start point, direction angle and measured run; scale applies to the box
 * only.
 */
#include "TextCells.h"

#include <cmath>

namespace Draw {

TTextFrame FrameText(const JwwGaibu::TJwwEntText& t, double scale,
                     std::vector<MyFunc::TTextCell>& cells) {
  TTextFrame f;
  const double a = MyFunc::LineAngle(t.x2, t.y2);
  f.x = t.x1;
  f.y = t.y1;
  f.ux = std::cos(a);
  f.uy = std::sin(a);
  // A quarter turn: along (1, 0) gives across (0, 1).
  f.vx = -f.uy;
  f.vy = f.ux;
  f.length = MyFunc::TextRunCells(t.st, t.mw, t.md, &cells) * scale;
  f.height = t.mh * scale;
  return f;
}

} // namespace Draw

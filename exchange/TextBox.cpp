// The box of a text: its four corners and centre, as the circle tool computes them.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

namespace JwwGaibu {

TTextBox TextBox(const TJwwEntText& t) {
  using namespace MyFunc;
  TTextBox b;
  b.ang = LineAngle(t.x2, t.y2);
  b.len = TextRunLength(t.st, t.mw, t.md);
  b.x1 = t.x1;
  b.y1 = t.y1;
  b.x2 = RotateX(b.len, 0, 0, 0, b.ang) + t.x1;
  b.y2 = RotateY(b.len, 0, 0, 0, b.ang) + t.y1;
  b.x3 = RotateX(b.len, t.mh, 0, 0, b.ang) + t.x1;
  b.y3 = RotateY(b.len, t.mh, 0, 0, b.ang) + t.y1;
  b.x4 = RotateX(0, t.mh, 0, 0, b.ang) + t.x1;
  b.y4 = RotateY(0, t.mh, 0, 0, b.ang) + t.y1;
  // The centre from the far corner, in this order of operations, so that it is the
  // very double the circle run writes.
  b.cx = (t.x1 + b.x3) / 2;
  b.cy = (t.y1 + b.y3) / 2;
  return b;
}

} // namespace JwwGaibu

// Where a text sits in the picture: its start point, its direction and its box,
// with every character in its cell as the host measures the run (TextRunCells).
#pragma once

#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

namespace Draw {

// Where a text sits: its start point, the unit vectors along and across it (the
// direction's angle, as the host takes it), and its box.
struct TTextFrame {
  double x = 0, y = 0;           // start point
  double ux = 1, uy = 0;         // along the text
  double vx = 0, vy = 1;         // across it, upward for an upright text
  double length = 0, height = 0; // the box, in the units the text is drawn in
  // The drawing point of (along, across) in the text's own axes.
  double X(double along, double across) const { return x + along * ux + across * vx; }
  double Y(double along, double across) const { return y + along * uy + across * vy; }
};

// The frame of t drawn with its sizes multiplied by scale; cells are filled with
// the unscaled layout (multiply u and w by scale).
TTextFrame FrameText(const JwwGaibu::TJwwEntText& t, double scale,
                     std::vector<MyFunc::TTextCell>& cells);

} // namespace Draw

// A text laid out as the host measures it: every character in a cell of its own,
// a full cell for a full-width character and half a cell for a half-width one,
// the spacing after each, along the text's direction from its start point.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

namespace Draw {

// One character: its cell starts at u along the text and is w wide; the character
// is the units [begin, begin + units) of the text (2 units for a surrogate pair).
struct TTextCell {
  double u = 0, w = 0;
  size_t begin = 0, units = 1;
};

// Fills cells with the characters of st set with character width w and spacing d,
// and returns the run's length: the end of the last cell plus its spacing, the
// length TextRunLength gives.
double LayoutText(std::u16string_view st, double w, double d, std::vector<TTextCell>& cells);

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
TTextFrame FrameText(const JwwGaibu::TJwwEntText& t, double scale, std::vector<TTextCell>& cells);

} // namespace Draw

// The picture's box. The drawing has an extent in its own units; dots, markers,
// labels, the legend and the margin have a size in pixels, so their extent in
// units depends on the scale, which the box itself decides. The box is the
// smallest one (the longer side a given number of pixels) that holds both.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Draw {

struct TFit {
  double x = 0, y = 0;           // the picture's top left corner, in units
  double k = 1;                  // units per pixel
  int32_t width = 1, height = 1; // pixels
  double w() const { return width * k; }
  double h() const { return height * k; }
};

class TPictureBox {
public:
  // Extends the drawing by its point (x, y), y pointing down.
  void Take(double x, double y) {
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
  }
  // Something drawn at (x, y) that reaches the given numbers of pixels to the
  // left, right, up and down of it; a whole pixel more is counted for a part of one.
  void Reach(double x, double y, double left, double right, double up, double down);
  bool Empty() const { return !(x0 <= x1); }

  // The box with its longer side sizePx pixels: the drawing and everything that
  // reaches beyond it, marginPx pixels round that, and above it a band bandPx high
  // and at least bandWidthPx wide for the legend (0: none).
  TFit Fit(int32_t sizePx, double marginPx, double bandPx, double bandWidthPx) const;

  double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
  double x1 = -x0, y1 = -x0;

private:
  // For each side (left, right, up, down) and each whole number of pixels, the
  // farthest anchor on that side (left and up negated, so that each is a maximum).
  std::vector<double> reach_[4];
  void Add(int side, double anchor, double px);
  double Side(int side, double content, double k) const;
};

} // namespace Draw

#include "PictureBox.h"

#include <cmath>

namespace Draw {

void TPictureBox::Add(int side, double anchor, double px) {
  if (!(px > 0)) return;
  // Reaches are bounded by their callers; the cap keeps a wild one from
  // asking for a huge table.
  const auto p = static_cast<size_t>(std::ceil(std::min(px, 1e5)));
  std::vector<double>& v = reach_[side];
  if (p >= v.size()) v.resize(p + 1, -std::numeric_limits<double>::infinity());
  v[p] = std::max(v[p], anchor);
}

void TPictureBox::Reach(double x, double y, double left, double right, double up, double down) {
  Take(x, y);
  Add(0, -x, left);
  Add(1, x, right);
  Add(2, -y, up);
  Add(3, y, down);
}

// How far the side reaches at k units per pixel (as a maximum: left and up negated).
double TPictureBox::Side(int side, double content, double k) const {
  double far = content;
  const std::vector<double>& v = reach_[side];
  for (size_t p = 0; p < v.size(); ++p)
    if (std::isfinite(v[p])) far = std::max(far, v[p] + static_cast<double>(p) * k);
  return far;
}

TFit TPictureBox::Fit(int32_t sizePx, double marginPx, double bandPx, double bandWidthPx) const {
  double cx0 = x0, cx1 = x1, cy0 = y0, cy1 = y1;
  if (Empty()) cx0 = cx1 = cy0 = cy1 = 0;
  // A drawing of no extent (one point, a lone block) is given one both ways, a
  // thousandth of its distance from the origin or 1, so that its dots and labels
  // have a drawing round them; a flat one is given 2 % of its length across.
  double side = std::max(cx1 - cx0, cy1 - cy0);
  const bool point = !(side > 0);
  if (point)
    side = std::max(
        1.0, std::max({std::fabs(cx0), std::fabs(cx1), std::fabs(cy0), std::fabs(cy1)}) * 1e-3);
  const double minW = point ? side : side * 0.02;
  if (cx1 - cx0 < minW) {
    const double c = (cx0 + cx1) / 2;
    cx0 = c - minW / 2;
    cx1 = c + minW / 2;
  }
  if (cy1 - cy0 < minW) {
    const double c = (cy0 + cy1) / 2;
    cy0 = c - minW / 2;
    cy1 = c + minW / 2;
  }
  const double n = std::max<int32_t>(sizePx, 16);
  struct TSides {
    double l, r, t, b, w, h;
  };
  auto sides = [&](double k) {
    TSides s;
    s.l = -Side(0, -cx0, k) - marginPx * k;
    s.r = Side(1, cx1, k) + marginPx * k;
    s.t = -Side(2, -cy0, k) - (marginPx + bandPx) * k;
    s.b = Side(3, cy1, k) + marginPx * k;
    s.w = std::max(s.r - s.l, (bandWidthPx + 2 * marginPx) * k);
    s.h = s.b - s.t;
    return s;
  };
  // The units per pixel k solve k = longer side(k) / n. The longer side grows
  // with k by less than n pixels per unit of k (the callers keep their reaches
  // below that), so the steps from below close in on the answer.
  // Reaches wider than the picture itself have no answer: the steps then stop
  // after a while, and what does not fit is cut.
  const double k0 = std::max(cx1 - cx0, cy1 - cy0) / n;
  double k = k0;
  for (int i = 0; i < 200; ++i) {
    const TSides s = sides(k);
    const double next = std::max(s.w, s.h) / n;
    if (!(next > k * (1 + 1e-12)) || !(next < k0 * 1e6)) break;
    k = next;
  }
  const TSides s = sides(k);
  TFit f;
  f.k = k;
  f.x = s.l;
  f.y = s.t; // any width the legend asked for beyond the drawing is on the right
  const double w = s.w / k, h = s.h / k;
  f.width = static_cast<int32_t>(std::isfinite(w) ? std::clamp(std::round(w), 1.0, n) : n);
  f.height = static_cast<int32_t>(std::isfinite(h) ? std::clamp(std::round(h), 1.0, n) : n);
  return f;
}

} // namespace Draw

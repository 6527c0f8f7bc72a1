#include "OnScreen.h"

#include <algorithm>
#include <climits>

namespace {

bool Contains(const TScreenRect& outer, const TScreenRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The overlap's area, 0 when they do not overlap.
int64_t Overlap(const TScreenRect& a, const TScreenRect& b) {
  const int64_t w = int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
  const int64_t h = int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The squared distance between the two rectangles, 0 when they touch.
int64_t Distance2(const TScreenRect& a, const TScreenRect& b) {
  const int64_t dx = std::max<int64_t>({0, int64_t{b.left} - a.right, int64_t{a.left} - b.right});
  const int64_t dy = std::max<int64_t>({0, int64_t{b.top} - a.bottom, int64_t{a.top} - b.bottom});
  return dx * dx + dy * dy;
}

// The start of a span of length size moved into [low, high), or to low when it
// is longer.
int32_t Inside(int32_t start, int64_t size, int32_t low, int32_t high) {
  const int64_t last = int64_t{high} - size;
  return static_cast<int32_t>(std::max<int64_t>(low, std::min<int64_t>(start, last)));
}

} // namespace

TScreenRect KeepOnScreen(const TScreenRect& window, int32_t titleHeight,
                         std::span<const TScreenRect> workAreas) {
  const int64_t titleBottom = int64_t{window.top} + std::max<int32_t>(titleHeight, 1);
  const TScreenRect title{window.left, window.top, window.right,
                          static_cast<int32_t>(std::min<int64_t>(titleBottom, INT32_MAX))};
  if (workAreas.empty() ||
      std::any_of(workAreas.begin(), workAreas.end(),
                  [&](const TScreenRect& area) { return Contains(area, title); }))
    return window;

  // The work area the window overlaps most; without overlap, the nearest one.
  const TScreenRect* best = &workAreas.front();
  for (const TScreenRect& area : workAreas) {
    const int64_t overlap = Overlap(window, area), bestOverlap = Overlap(window, *best);
    if (overlap > bestOverlap ||
        (overlap == 0 && bestOverlap == 0 && Distance2(window, area) < Distance2(window, *best)))
      best = &area;
  }
  const int64_t width = int64_t{window.right} - window.left;
  const int64_t height = int64_t{window.bottom} - window.top;
  TScreenRect placed;
  placed.left = Inside(window.left, width, best->left, best->right);
  placed.top = Inside(window.top, height, best->top, best->bottom);
  placed.right = static_cast<int32_t>(placed.left + width);
  placed.bottom = static_cast<int32_t>(placed.top + height);
  return placed;
}

// Where a window goes so that the user can reach it: a saved place that no
// monitor shows any more (a second monitor since unplugged) is brought onto the
// nearest one.
#pragma once

#include <cstdint>
#include <span>

// A rectangle in screen pixels; right and bottom lie just outside it.
struct TScreenRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const TScreenRect&, const TScreenRect&) = default;
};

// The window's frame, kept where it is when its title bar (its top titleHeight
// pixels) lies wholly inside one of the work areas, so that it can be seen and
// dragged. Otherwise moved, at its size, into the work area that overlaps it
// most, or the nearest when none does: as far as needed to lie inside it, or to
// its left and top edges when it is larger. No work areas: kept.
TScreenRect KeepOnScreen(const TScreenRect& window, int32_t titleHeight,
                         std::span<const TScreenRect> workAreas);

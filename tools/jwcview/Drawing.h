// The picture of an exchange: every entity of the model drawn as SVG in the order
// of the entity order list, and optionally the commands a tool wrote back drawn
// over it in one colour of their own.
#pragma once

#include <cstdint>
#include <string>

#include "JwwGaibu.h"

namespace JwcView {

struct TRenderOptions {
  int32_t sizePx = 1200; // the longer side of the picture, in pixels
  bool legend = true;    // the legend of the two colours, when commands are drawn
  std::string overlayLabel = "commands written back";
};

struct TRenderStats {
  int64_t drawn = 0;   // entities drawn
  int64_t skipped = 0; // entities with a coordinate that is not finite, or degenerate
};

// The colour the commands are drawn in.
inline constexpr const char* kOverlayColour = "#e0106a";

// Writes the picture of selection, with commands (may be null) over it, into out
// (replacing its content). Host coordinates have y upward; the picture's viewBox
// holds the drawing with a margin, and y points down in it, so a host point (x, y)
// is the picture's point (x, -y). Texts are drawn at the size the host draws them:
// their character sizes times the scale of their layer group, unless the file is
// in paper millimetres. The commands are drawn on the selection's scales.
TRenderStats RenderSvg(const JwwGaibu::TJGdata& selection, const JwwGaibu::TJGdata* commands,
                       const TRenderOptions& options, std::string& out);

} // namespace JwcView

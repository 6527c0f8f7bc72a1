// The picture of an exchange: every entity of the model drawn as SVG in the order
// of the entity order list, and optionally the commands a tool wrote back drawn
// over it in a style of their own.
#pragma once

#include <cstdint>
#include <string>

#include <JwwGaibu/JwwGaibu.h>

namespace Draw {

struct TRenderOptions {
  int32_t sizePx = 1200; // the longer side of the picture, in pixels
  bool legend = true;    // the legend of the two styles, when commands are drawn
  std::string overlayLabel = "commands written back";
  // The answer still begins with "hq", as the host wrote it: the host draws none
  // of its commands, so none is drawn, and the legend says so.
  bool answerLeftAsWritten = false;
};

struct TRenderStats {
  int64_t drawn = 0;   // entities drawn
  int64_t skipped = 0; // entities with a coordinate that is not finite, or degenerate
};

// The commands are drawn in a colour that is not in the host's colour table, over
// a pale halo that no entity of the host has; the halo lies under the selection, so
// that it hides nothing of it.
inline constexpr const char* kOverlayColour = "#a81820";
inline constexpr const char* kOverlayHalo = "#efc4c6";
// The legend's second row for an answer the host draws nothing of.
inline constexpr const char16_t* kNothingDrawnLabel = u"none: the answer still begins with hq";

// Sizes in pixels of the picture (for a picture of 1200 pixels; smaller pictures
// take smaller labels, see RenderSvg).
inline constexpr double kHairlinePx = 1;      // a line of width 0
inline constexpr double kPointPx = 4;         // the dot of a point
inline constexpr double kBlockPx = 6;         // the square of a block's insertion point
inline constexpr double kSolidLinePx = 3;     // a solid of two points
inline constexpr double kMarkerPx = 6;        // a marker's half size at factor 1
inline constexpr double kMarkerLinePx = 1.25; // the lines of a marker at factor 1
inline constexpr double kHaloPx = 4;          // the halo beyond each side of a command's line

// Writes the picture of selection, with commands (may be null) over it, into out
// (replacing its content). Host coordinates have y upward; y points down in the
// picture, so a host point (x, y) is the picture's point (x, -y), in the picture's
// units: the units of the selection's current layer group (CurLGrp), or paper
// millimetres when the selection holds "bz". Without "bz" the host writes each
// entity's lengths in the units of its own layer group (paper millimetres times
// the group's scale); each entity, of the selection and of the commands, is taken
// from its own group's units into the picture's, so that groups of different
// scales lie where the host draws them. An entity on the current group's scale
// keeps its numbers. Texts are drawn at the size the host draws them: their
// character sizes are paper millimetres; line widths ("lw", 1/100 mm of paper)
// likewise. Line types, dots, markers and labels are drawn at sizes in pixels,
// the same in a large and a small drawing.
TRenderStats RenderSvg(const JwwGaibu::TJGdata& selection, const JwwGaibu::TJGdata* commands,
                       const TRenderOptions& options, std::string& out);

} // namespace Draw

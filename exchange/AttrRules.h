// Internal to the exchange library: how a requested attribute becomes the one in
// force. The setters (for entities added by program) and the state commands (for
// the lines written) take the same values, so both go through these rules.
#pragma once

#include <cstdint>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

// Line width: -1 asks for the host's current width; outside 0 to 30000 it is 0.
inline int32_t WidthRule(int32_t wid, int32_t curWid) {
  if (wid == -1) wid = curWid;
  return (wid < 0 || wid > 30000) ? 0 : wid;
}

// Base point of a text: 0 to 8, anything else 0.
inline int32_t BasePointRule(int32_t mbs) { return (mbs < 0 || mbs > 8) ? 0 : mbs; }

// Font: an empty name or "<>" asks for the host's current font.
inline std::u16string_view FontRule(std::u16string_view fnt, std::u16string_view curFont) {
  return (fnt.empty() || fnt == u"<>") ? curFont : fnt;
}

// Solid colour: an RGB number 0 to 0xFFFFFF, anything else 0.
inline int32_t SolidColourRule(int32_t col) { return (col < 0 || col > 0xFFFFFF) ? 0 : col; }

// Solid colour from its components: each 0 to 255, anything else 0.
inline int32_t SolidRGBRule(int32_t r, int32_t g, int32_t b) {
  const auto part = [](int32_t v) { return (v < 0 || v > 255) ? 0 : v; };
  return part(r) + part(g) * 256 + part(b) * 65536;
}

// Attribute bits: 1, 2, 4 and 16 as given; 8 only without 16.
inline int32_t AttrBitsRule(int32_t att) {
  int32_t bits = att & 7;
  if ((att & 8) != 0 && (att & 16) == 0) bits += 8;
  if ((att & 16) != 0) bits += 16;
  return bits;
}

// Text kind: outside 0 to 10 the host's current kind, with its sizes and colour
// when that kind is the one given by value.
inline void TextKindRule(const TJGdata& jg, int32_t& mjs, double& mw, double& mh, double& md,
                         int32_t& col) {
  if (mjs >= 0 && mjs <= 10) return;
  mjs = jg.CurMjs;
  if (mjs == 0) {
    mw = jg.CurMjsW;
    mh = jg.CurMjsH;
    md = jg.CurMjsD;
    col = jg.CurMjsC;
  }
}

} // namespace JwwGaibu

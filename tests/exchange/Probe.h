// Test access to the private parts of TJGdata: the line parser, the list-position
// mappings and the writer state.
#pragma once

#include "JwwGaibu.h"

namespace JwwGaibu {

// TJGdata has to name this struct as a friend for these accesses to compile, so its name and
// namespace must match that declaration.
struct TJGdataProbe {
  static void ParseTempLine(TJGdata& jg, std::u16string_view line) { jg.ParseTempLine(line); }
  static int32_t IndexToCol(const TJGdata& jg, int32_t index) { return jg.IndexToCol(index); }
  static int32_t IndexToLtp(const TJGdata& jg, int32_t index) { return jg.IndexToLtp(index); }

// Each use expands to a static function named like the field. It returns a reference, because
// auto& binds to the member itself, so P::w_Attr(jg) shows the live value and could also assign
// it. The macro is undefined after the list to keep it out of files that include this header.
#define JWW_PROBE_FIELD(f)                                                                         \
  static auto& f(TJGdata& jg) { return jg.f; }
  JWW_PROBE_FIELD(w_FlgLGrp)
  JWW_PROBE_FIELD(w_FlgLay)
  JWW_PROBE_FIELD(w_FlgCol)
  JWW_PROBE_FIELD(w_FlgLtp)
  JWW_PROBE_FIELD(w_FlgWid)
  JWW_PROBE_FIELD(w_FlgMjs)
  JWW_PROBE_FIELD(w_FlgMbs)
  JWW_PROBE_FIELD(w_FlgFont)
  JWW_PROBE_FIELD(w_FlgPCol)
  JWW_PROBE_FIELD(w_FlgSCol)
  JWW_PROBE_FIELD(w_IPNo)
  JWW_PROBE_FIELD(w_LGrp)
  JWW_PROBE_FIELD(w_Lay)
  JWW_PROBE_FIELD(w_Col)
  JWW_PROBE_FIELD(w_Ltp)
  JWW_PROBE_FIELD(w_Wid)
  JWW_PROBE_FIELD(w_Mjs)
  JWW_PROBE_FIELD(w_MjsW)
  JWW_PROBE_FIELD(w_MjsH)
  JWW_PROBE_FIELD(w_MjsD)
  JWW_PROBE_FIELD(w_MjsC)
  JWW_PROBE_FIELD(w_Mbs)
  JWW_PROBE_FIELD(w_Font)
  JWW_PROBE_FIELD(w_Attr)
  JWW_PROBE_FIELD(w_CrvNo)
  JWW_PROBE_FIELD(w_CrvFl)
  JWW_PROBE_FIELD(w_DimFl)
  JWW_PROBE_FIELD(w_PtCol)
  JWW_PROBE_FIELD(w_SlCol)
#undef JWW_PROBE_FIELD
};

} // namespace JwwGaibu

// Test access to the private parts of TJGdata: the line parser, the list-position
// mappings and the writer state.
#pragma once

#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

struct TJGdataProbe {
  static void ParseTempLine(TJGdata& jg, std::u16string_view line) { jg.ParseTempLine(line); }
  static int32_t IndexToCol(const TJGdata& jg, int32_t index) { return jg.IndexToCol(index); }
  static int32_t IndexToLtp(const TJGdata& jg, int32_t index) { return jg.IndexToLtp(index); }

  // The emitters of the re-emission: one order-list entry through its kind's
  // emitter, and the line emitter of the polyline walk.
  static void S_EntEmit(TJGdata& jg, const TJwwEntNo& en, int32_t a1, int32_t a2, int32_t a3,
                        int32_t a4, int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    jg.S_EntEmit(en, a1, a2, a3, a4, a5, a6, a7, a8);
  }
  static bool S_EntLineP(TJGdata& jg, int32_t no, int32_t p, int32_t& crv, int32_t a1, int32_t a2,
                         int32_t a3, int32_t a4, int32_t a5) {
    return jg.S_EntLineP(no, p, crv, a1, a2, a3, a4, a5);
  }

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

// The command lines in use, t_Mem[0] to t_Mem[t_MemN - 1].
inline std::vector<std::u16string> WrittenLines(const TJGdata& jg) {
  return {jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN};
}

// The count of records of kind yn in the model (0 for a number of no kind).
inline int32_t ParsedCount(const TJGdata& jg, int32_t yn) {
  int32_t n = 0;
  WithEntKind(yn, [&](auto kind) { n = decltype(kind)::Count(jg); });
  return n;
}

} // namespace JwwGaibu

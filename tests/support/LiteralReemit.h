// The polyline re-emission written the direct way: for every curve number from 1 to
// the largest it rescans the whole order list, and for every segment it scans
// forward for the next segment of the same curve. Quadratic, kept as the reference
// that the indexed S_EntAllp must match line for line and poll for poll.
#pragma once

#include <algorithm>
#include <cstdint>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>

#include "Probe.h"

namespace JwwGaibu {

inline void LiteralEntAllp(TJGdata& jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                           int32_t a6, int32_t a7, int32_t a8) {
  auto poll = [&] { return jg.EscPoll ? jg.EscPoll() : MyFunc::EscPressed(); };
  // The curve number of entry i, 0 for anything that is not a line record.
  auto curveAt = [&](int32_t i) -> int32_t {
    const TJwwEntNo& en = jg.EntNo[static_cast<size_t>(i)];
    if (en.yn != kEntLine || en.no < 0 || en.no >= jg.EntLineN) return 0;
    return jg.EntLine[static_cast<size_t>(en.no)].CrvNo;
  };

  if (jg.Zusun) jg.SendMem(u"bz");
  int32_t crv = 0;
  int32_t maxCrv = 0;
  bool stop = false;
  const int32_t n = jg.EntN;
  for (int32_t i = 0; i < n; ++i) {
    if (i % 100 == 0 && poll()) {
      stop = true;
      break;
    }
    const TJwwEntNo en = jg.EntNo[static_cast<size_t>(i)];
    if (en.yn == kEntLine) {
      const int32_t c = curveAt(i);
      if (c > 0)
        maxCrv = std::max(maxCrv, c);
      else
        TJGdataProbe::S_EntLineP(jg, en.no, i, crv, a1, a2, a3, a4, a5);
    } else {
      TJGdataProbe::S_EntEmit(jg, en, a1, a2, a3, a4, a5, a6, a7, a8);
    }
  }
  if (!stop && maxCrv > 0) {
    for (int32_t c = 1; c <= maxCrv; ++c) {
      if (poll()) {
        stop = true;
        break;
      }
      crv = 0;
      const int32_t n2 = jg.EntN;
      for (int32_t i = 0; i < n2; ++i) {
        if (jg.EntNo[static_cast<size_t>(i)].yn != kEntLine || curveAt(i) != c) continue;
        int32_t k = i + 1;
        while (k < n2 && !(jg.EntNo[static_cast<size_t>(k)].yn == kEntLine && curveAt(k) == c)) ++k;
        const int32_t p = k < n2 ? k - 1 : n2 + 1;
        TJGdataProbe::S_EntLineP(jg, jg.EntNo[static_cast<size_t>(i)].no, p, crv, a1, a2, a3, a4,
                                 a5);
      }
    }
  }
  if (stop) jg.StopJwwGaibu();
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
}

} // namespace JwwGaibu

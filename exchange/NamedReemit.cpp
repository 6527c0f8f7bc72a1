// The re-emission with its overrides by name, and whether the walk completed.
#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

bool TJGdata::S_EntAll(const TEntOverrides& o) {
  return EntAllWalk(o.LGrp, o.Lay, o.Col, o.Ltp, o.Wid, o.TextCol, o.Mbs, o.SolidRGB);
}

bool TJGdata::S_EntAllp(const TEntOverrides& o) {
  return EntAllpWalk(o.LGrp, o.Lay, o.Col, o.Ltp, o.Wid, o.TextCol, o.Mbs, o.SolidRGB);
}

} // namespace JwwGaibu

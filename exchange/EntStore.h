// Internal to the exchange library: the growth rule and the three steps of every
// entity append.
#pragma once

#include <cstdint>
#include <vector>

#include "JwwGaibu.h"

namespace JwwGaibu {

// After the count has been incremented: when count mod 1000 is 1 the array's
// length becomes count + 999, keeping the elements and zero-filling the new ones.
// The length follows the rule exactly; the vector's capacity grows geometrically,
// so appending stays amortised constant time.
template <class T> void GrowForCount(std::vector<T>& a, int32_t count) {
  if (count % 1000 == 1) a.resize(static_cast<size_t>(count) + 999);
}

// The three steps of an append: SetEntNo(kind, count before), count + 1 with the
// growth rule, SetEntAttr on the new record's att. Returns the new record.
template <class T>
T& AppendEnt(TJGdata& jg, int32_t kind, int32_t& count, std::vector<T>& a) {
  jg.SetEntNo(kind, count);
  ++count;
  GrowForCount(a, count);
  T& rec = a[static_cast<size_t>(count) - 1];
  jg.SetEntAttr(rec.att);
  return rec;
}

} // namespace JwwGaibu

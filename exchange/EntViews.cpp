// Count-sized views of the entity arrays: the arrays keep zero-filled spares beyond
// their counts, the views end at the counts.
#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

namespace {

// The first n elements of a, or all of them when n is beyond the array.
template <class V> auto CountView(V& a, int32_t n) {
  const size_t len = n <= 0 ? 0 : std::min(static_cast<size_t>(n), a.size());
  return std::span(a.data(), len);
}

} // namespace

std::span<TJwwEntNo> TJGdata::Order() { return CountView(EntNo, EntN); }
std::span<const TJwwEntNo> TJGdata::Order() const { return CountView(EntNo, EntN); }

#define JWW_ENT_VIEWS(yn_, Rec_, array_, count_, view_)                                            \
  std::span<Rec_> TJGdata::view_() { return CountView(array_, count_); }                           \
  std::span<const Rec_> TJGdata::view_() const { return CountView(array_, count_); }
JWW_ENT_KINDS(JWW_ENT_VIEWS)
#undef JWW_ENT_VIEWS

} // namespace JwwGaibu

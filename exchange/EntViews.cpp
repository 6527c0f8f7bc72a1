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
std::span<TJwwEntLine> TJGdata::Lines() { return CountView(EntLine, EntLineN); }
std::span<const TJwwEntLine> TJGdata::Lines() const { return CountView(EntLine, EntLineN); }
std::span<TJwwEntCircle> TJGdata::Circles() { return CountView(EntCirc, EntCircN); }
std::span<const TJwwEntCircle> TJGdata::Circles() const { return CountView(EntCirc, EntCircN); }
std::span<TJwwEntArc> TJGdata::Arcs() { return CountView(EntArc, EntArcN); }
std::span<const TJwwEntArc> TJGdata::Arcs() const { return CountView(EntArc, EntArcN); }
std::span<TJwwEntText> TJGdata::Texts() { return CountView(EntText, EntTextN); }
std::span<const TJwwEntText> TJGdata::Texts() const { return CountView(EntText, EntTextN); }
std::span<TJwwEntPnt> TJGdata::Points() { return CountView(EntPnt, EntPntN); }
std::span<const TJwwEntPnt> TJGdata::Points() const { return CountView(EntPnt, EntPntN); }
std::span<TJwwEntMark> TJGdata::Marks() { return CountView(EntMark, EntMarkN); }
std::span<const TJwwEntMark> TJGdata::Marks() const { return CountView(EntMark, EntMarkN); }
std::span<TJwwEntDim> TJGdata::Dims() { return CountView(EntDim, EntDimN); }
std::span<const TJwwEntDim> TJGdata::Dims() const { return CountView(EntDim, EntDimN); }
std::span<TJwwEntBlk> TJGdata::Blocks() { return CountView(EntBlk, EntBlkN); }
std::span<const TJwwEntBlk> TJGdata::Blocks() const { return CountView(EntBlk, EntBlkN); }
std::span<TJwwEntSld2> TJGdata::Solids2() { return CountView(EntSld2, EntSld2N); }
std::span<const TJwwEntSld2> TJGdata::Solids2() const { return CountView(EntSld2, EntSld2N); }
std::span<TJwwEntSld3> TJGdata::Solids3() { return CountView(EntSld3, EntSld3N); }
std::span<const TJwwEntSld3> TJGdata::Solids3() const { return CountView(EntSld3, EntSld3N); }
std::span<TJwwEntSld4> TJGdata::Solids4() { return CountView(EntSld4, EntSld4N); }
std::span<const TJwwEntSld4> TJGdata::Solids4() const { return CountView(EntSld4, EntSld4N); }
std::span<TJwwEntSldC> TJGdata::SolidsC() { return CountView(EntSldC, EntSldCN); }
std::span<const TJwwEntSldC> TJGdata::SolidsC() const { return CountView(EntSldC, EntSldCN); }
std::span<TJwwEntSldC> TJGdata::SolidsE() { return CountView(EntSldE, EntSldEN); }
std::span<const TJwwEntSldC> TJGdata::SolidsE() const { return CountView(EntSldE, EntSldEN); }
std::span<TJwwEntSldD> TJGdata::SolidsO() { return CountView(EntSldO, EntSldON); }
std::span<const TJwwEntSldD> TJGdata::SolidsO() const { return CountView(EntSldO, EntSldON); }
std::span<TJwwEntSldD> TJGdata::SolidsG() { return CountView(EntSldG, EntSldGN); }
std::span<const TJwwEntSldD> TJGdata::SolidsG() const { return CountView(EntSldG, EntSldGN); }

} // namespace JwwGaibu

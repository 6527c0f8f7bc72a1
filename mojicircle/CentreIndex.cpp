#include "CentreIndex.h"

#include <bit>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-10;
constexpr double kCellScale = 1073741824.0; // 2^30: cells 2^-30 wide
constexpr double kExactFrom = 4294967296.0; // 2^32
// The tolerance is 0.107 of a cell; a centre nearer than 0.125 of a cell to a
// cell's edge may have a match across it.
constexpr double kEdge = 0.125;

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

} // namespace

TCentreIndex::TAxisKey TCentreIndex::AxisKey(double v) {
  TAxisKey key;
  if (std::fabs(v) < kExactFrom) {
    // v * 2^30 is exact and below 2^62 in magnitude: floor fits an int64, and
    // the position inside the cell is exact too.
    const double scaled = v * kCellScale;
    const double cell = std::floor(scaled);
    const double inside = scaled - cell;
    key.k = static_cast<int64_t>(cell);
    key.below = inside < kEdge;
    key.above = inside > 1 - kEdge;
  } else {
    // Only the equal value can match; +0 and -0 do not reach here.
    key.k = std::bit_cast<int64_t>(v);
    key.exact = true;
  }
  return key;
}

uint64_t TCentreIndex::CellHash(int64_t kx, int64_t ky, bool exactX, bool exactY) {
  const uint64_t exact = (exactX ? 1u : 0u) | (exactY ? 2u : 0u);
  return Mix(Mix(static_cast<uint64_t>(kx) ^ (exact << 62)) ^ static_cast<uint64_t>(ky));
}

size_t TCentreIndex::SlotOf(uint64_t hash) const {
  const size_t mask = slots.size() - 1;
  const auto tag = static_cast<uint32_t>(hash >> 32);
  size_t i = static_cast<size_t>(hash) & mask;
  while (slots[i].head >= 0 && slots[i].tag != tag) i = (i + 1) & mask;
  return i;
}

bool TCentreIndex::FindInSlot(size_t slot, double x, double y) const {
  for (int32_t c = slots[slot].head; c >= 0; c = centres[static_cast<size_t>(c)].next) {
    const TCentre& p = centres[static_cast<size_t>(c)];
    if (std::fabs(p.x - x) <= kTolerance && std::fabs(p.y - y) <= kTolerance) return true;
  }
  return false;
}

bool TCentreIndex::Look(double x, double y, size_t& own) const {
  const TAxisKey ax = AxisKey(x), ay = AxisKey(y);
  own = SlotOf(CellHash(ax.k, ay.k, ax.exact, ay.exact));
  if (FindInSlot(own, x, y)) return true;
  // Near an edge, a centre within the tolerance may lie in the cell across it.
  for (int64_t dx = ax.below ? -1 : 0; dx <= (ax.above ? 1 : 0); ++dx)
    for (int64_t dy = ay.below ? -1 : 0; dy <= (ay.above ? 1 : 0); ++dy)
      if ((dx != 0 || dy != 0) &&
          FindInSlot(SlotOf(CellHash(ax.k + dx, ay.k + dy, ax.exact, ay.exact)), x, y))
        return true;
  return false;
}

bool TCentreIndex::Find(double x, double y) const {
  size_t own = 0;
  return !slots.empty() && Finite(x, y) && Look(x, y, own);
}

void TCentreIndex::Add(double x, double y) {
  ++count;
  // Such a centre can never be found: keeping it would only cost memory.
  if (!Finite(x, y)) return;
  if ((used + 1) * 2 > slots.size()) Rehash(slots.empty() ? 64 : slots.size() * 2);
  const TAxisKey ax = AxisKey(x), ay = AxisKey(y);
  const uint64_t hash = CellHash(ax.k, ay.k, ax.exact, ay.exact);
  Link(SlotOf(hash), hash, x, y);
}

bool TCentreIndex::FindOrAdd(double x, double y) {
  if (!Finite(x, y)) {
    ++count;
    return false;
  }
  if ((used + 1) * 2 > slots.size()) Rehash(slots.empty() ? 64 : slots.size() * 2);
  size_t own = 0;
  if (Look(x, y, own)) return true;
  ++count;
  const TAxisKey ax = AxisKey(x), ay = AxisKey(y);
  Link(own, CellHash(ax.k, ay.k, ax.exact, ay.exact), x, y);
  return false;
}

void TCentreIndex::Link(size_t slot, uint64_t hash, double x, double y) {
  TSlot& s = slots[slot];
  if (s.head < 0) {
    s.tag = static_cast<uint32_t>(hash >> 32);
    ++used;
  }
  centres.push_back(TCentre{x, y, s.head});
  s.head = static_cast<int32_t>(centres.size() - 1);
}

void TCentreIndex::Reserve(int32_t n) {
  if (n <= 0) return;
  size_t size = 64;
  while (size < static_cast<size_t>(n) * 2) size *= 2;
  if (size > slots.size()) Rehash(size);
  centres.reserve(static_cast<size_t>(n));
}

// Slots may be shared by several cells, so the chains are rebuilt from the
// centres themselves, in the order they were added.
void TCentreIndex::Rehash(size_t slotCount) {
  slots.assign(slotCount, TSlot{});
  used = 0;
  std::vector<TCentre> old;
  old.swap(centres);
  centres.reserve(old.capacity());
  for (const TCentre& c : old) {
    const TAxisKey ax = AxisKey(c.x), ay = AxisKey(c.y);
    const uint64_t hash = CellHash(ax.k, ay.k, ax.exact, ay.exact);
    Link(SlotOf(hash), hash, c.x, c.y);
  }
}

void TCentreIndex::Clear() {
  std::vector<TSlot>().swap(slots);
  std::vector<TCentre>().swap(centres);
  used = 0;
  count = 0;
}

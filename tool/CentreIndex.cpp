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

bool Finite(double v) { return std::isfinite(v); }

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
    // Only the equal value can match; +0/-0 do not reach here.
    key.k = std::bit_cast<int64_t>(v);
    key.exact = true;
  }
  return key;
}

uint64_t TCentreIndex::Hash(int64_t kx, int64_t ky, uint8_t exact) {
  // Neighbouring cells differ in the low bits of their keys only: mix well.
  auto mix = [](uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  return mix(mix(static_cast<uint64_t>(kx) + exact) ^ static_cast<uint64_t>(ky));
}

size_t TCentreIndex::SlotOf(int64_t kx, int64_t ky, uint8_t exact) const {
  const size_t mask = slots.size() - 1;
  size_t i = static_cast<size_t>(Hash(kx, ky, exact)) & mask;
  while (slots[i].head >= 0 && !(slots[i].kx == kx && slots[i].ky == ky && slots[i].exact == exact))
    i = (i + 1) & mask;
  return i;
}

bool TCentreIndex::FindInCell(int64_t kx, int64_t ky, uint8_t exact, double x, double y) const {
  const TSlot& slot = slots[SlotOf(kx, ky, exact)];
  for (int32_t c = slot.head; c >= 0; c = centres[static_cast<size_t>(c)].next) {
    const TCentre& p = centres[static_cast<size_t>(c)];
    if (std::fabs(p.x - x) <= kTolerance && std::fabs(p.y - y) <= kTolerance) return true;
  }
  return false;
}

bool TCentreIndex::Find(double x, double y) const {
  if (slots.empty() || !Finite(x) || !Finite(y)) return false;
  const TAxisKey ax = AxisKey(x), ay = AxisKey(y);
  const uint8_t exact = static_cast<uint8_t>((ax.exact ? 1 : 0) | (ay.exact ? 2 : 0));
  // A centre within the tolerance lies in the same cell or, near an edge, in
  // the neighbouring one across it.
  for (int64_t dx = ax.below ? -1 : 0; dx <= (ax.above ? 1 : 0); ++dx)
    for (int64_t dy = ay.below ? -1 : 0; dy <= (ay.above ? 1 : 0); ++dy)
      if (FindInCell(ax.k + dx, ay.k + dy, exact, x, y)) return true;
  return false;
}

void TCentreIndex::Add(double x, double y) {
  ++count;
  // Such a centre can never be found: keeping it would only cost memory.
  if (!Finite(x) || !Finite(y)) return;
  if ((used + 1) * 2 > slots.size()) Grow();
  const TAxisKey ax = AxisKey(x), ay = AxisKey(y);
  const uint8_t exact = static_cast<uint8_t>((ax.exact ? 1 : 0) | (ay.exact ? 2 : 0));
  TSlot& slot = slots[SlotOf(ax.k, ay.k, exact)];
  if (slot.head < 0) {
    slot.kx = ax.k;
    slot.ky = ay.k;
    slot.exact = exact;
    ++used;
  }
  centres.push_back(TCentre{x, y, slot.head});
  slot.head = static_cast<int32_t>(centres.size() - 1);
}

void TCentreIndex::Grow() { Rehash(slots.empty() ? 64 : slots.size() * 2); }

void TCentreIndex::Reserve(int32_t n) {
  if (n <= 0) return;
  size_t size = 64;
  while (size < static_cast<size_t>(n) * 2) size *= 2;
  if (size > slots.size()) Rehash(size);
  centres.reserve(static_cast<size_t>(n));
}

void TCentreIndex::Rehash(size_t slotCount) {
  std::vector<TSlot> old;
  old.swap(slots);
  slots.assign(slotCount, TSlot{});
  for (const TSlot& s : old)
    if (s.head >= 0) slots[SlotOf(s.kx, s.ky, s.exact)] = s;
}

void TCentreIndex::Clear() {
  std::vector<TSlot>().swap(slots);
  std::vector<TCentre>().swap(centres);
  used = 0;
  count = 0;
}

// The look-up beside the circle run's list of served centres: which earlier
// centre lies within 1e-10 of a new one in both x and y. It answers exactly
// what a scan of the whole list would answer, in constant time per centre.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TCentreIndex {
public:
  // True when a centre added earlier differs from (x, y) by at most 1e-10 in x
  // and at most 1e-10 in y. A centre with a NaN or infinite coordinate matches
  // nothing (the difference is never at most 1e-10).
  bool Find(double x, double y) const;
  void Add(double x, double y);
  // Room for n centres without growing.
  void Reserve(int32_t n);
  // Forgets every centre and gives the storage back.
  void Clear();
  int32_t Count() const { return count; }

private:
  // Cell key of one axis. Coordinates below 2^32 in magnitude fall into cells of
  // width 2^-30 (wider than the tolerance, and exact to compute); beyond that two
  // different Doubles are always more than 1e-10 apart, so the key is the value
  // itself and only an equal value is a neighbour.
  struct TAxisKey {
    int64_t k = 0;
    bool exact = false;
    // Whether a centre within the tolerance may lie in the cell below or above.
    bool below = false, above = false;
  };
  struct TSlot {
    int64_t kx = 0, ky = 0;
    uint8_t exact = 0; // bit 0: kx is exact, bit 1: ky is exact
    int32_t head = -1; // last centre added to the cell; -1: slot unused
  };
  struct TCentre {
    double x, y;
    int32_t next; // the centre added to the same cell before this one; -1 none
  };

  static TAxisKey AxisKey(double v);
  static uint64_t Hash(int64_t kx, int64_t ky, uint8_t exact);
  // Index of the slot of the cell, or of the free slot where it would go.
  size_t SlotOf(int64_t kx, int64_t ky, uint8_t exact) const;
  bool FindInCell(int64_t kx, int64_t ky, uint8_t exact, double x, double y) const;
  void Grow();
  void Rehash(size_t slotCount);

  std::vector<TSlot> slots; // open addressing, a power of two in size
  std::vector<TCentre> centres;
  size_t used = 0; // occupied slots
  int32_t count = 0;
};

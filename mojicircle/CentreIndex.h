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
  // Find, and Add when nothing was found, with one look-up of the cell.
  bool FindOrAdd(double x, double y);
  // Room for n centres without growing.
  void Reserve(int32_t n);
  // Forgets every centre and gives the storage back.
  void Clear();
  int32_t Count() const { return count; }

private:
  // The cell of a centre. Coordinates below 2^32 in magnitude fall into cells
  // of width 2^-30 (wider than the tolerance, and exact to compute); beyond
  // that two different Doubles are always more than 1e-10 apart, so the key of
  // that axis is the value itself and only an equal value is a neighbour.
  struct TAxisKey {
    int64_t k = 0;
    bool exact = false;
    // Whether a centre within the tolerance may lie in the cell below or above.
    bool below = false, above = false;
  };
  // One slot of the open-addressed table: the upper half of the cell's hash and
  // the last centre added to the cell. Cells that share a slot share its chain,
  // which costs time only: every candidate's coordinates are compared.
  struct TSlot {
    uint32_t tag = 0;
    int32_t head = -1; // -1: unused
  };
  struct TCentre {
    double x, y;
    int32_t next; // the centre added to the same slot before this one; -1 none
  };

  static TAxisKey AxisKey(double v);
  static uint64_t CellHash(int64_t kx, int64_t ky, bool exactX, bool exactY);
  // The slot of the cell, or the free slot where it would go.
  size_t SlotOf(uint64_t hash) const;
  bool FindInSlot(size_t slot, double x, double y) const;
  // Looks through the cell of (x, y) and its neighbours; own: the cell's slot.
  bool Look(double x, double y, size_t& own) const;
  void Link(size_t slot, uint64_t hash, double x, double y);
  void Rehash(size_t slotCount);

  std::vector<TSlot> slots; // a power of two in size, at most half used
  std::vector<TCentre> centres;
  size_t used = 0; // occupied slots
  int32_t count = 0;
};

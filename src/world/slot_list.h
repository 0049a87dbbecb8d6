#pragma once
// The slot scheme every pool of the world shares: fixed slots 1..Last, a list
// of the live slots in processing order (positions 1..Count), a cursor at the
// lowest free slot and a processing position. Claiming and releasing are
// constant time apart from the cursor's scan past slots in use.
//
// A walk over a list steps its position forward before processing; deleting
// the record at the position moves the list's last entry into its place and
// steps the position back, so the walk visits the moved entry next. Records
// created during a walk are appended and visited in the same walk.
#include <cstdint>

namespace kelvarn {

// Records mark their slot with an InUse byte; waves use their Direction
// (0: free), and provide overloads of these two.
template <typename Record>
inline bool SlotInUse(const Record& r) {
  return r.InUse != 0;
}
template <typename Record>
inline void MarkSlot(Record& r, bool inUse) {
  r.InUse = inUse ? 1 : 0;
}

// Takes the slot at the cursor, appends it to the list and moves the cursor on
// to the next free slot. The caller has checked that the pool is not full.
// The cursor stops at the last slot rather than stepping past it.
template <typename Slots, typename Order>
int32_t ClaimSlot(Slots& slots, Order& order, int32_t& count, int32_t& cursor, int32_t lastSlot) {
  ++count;
  const int32_t s = cursor;
  while (cursor < lastSlot) {
    ++cursor;
    if (!SlotInUse(slots[cursor])) break;
  }
  MarkSlot(slots[s], true);
  order[count] = s;
  return s;
}

// Frees the slot listed at the processing position, moves the list's last
// entry into that position and steps the position back. Returns the slot freed.
template <typename Slots, typename Order>
int32_t ReleaseAtPos(Slots& slots, Order& order, int32_t& count, int32_t& cursor, int32_t& pos) {
  const int32_t p = pos;
  const int32_t a = order[p];
  MarkSlot(slots[a], false);
  if (a < cursor) cursor = a;
  if (p != count) order[p] = order[count];
  --count;
  --pos;
  return a;
}

}  // namespace kelvarn

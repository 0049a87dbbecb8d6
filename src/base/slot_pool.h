#pragma once
// The one pool of the game: records in fixed slots, a list of the live ones in
// processing order, a cursor at the lowest free slot and a processing position.
//
// Slots 1..Hi are handed out; with Lo = 0 there is also a slot 0 that is never
// handed out nor listed (the player's craft among the units). The live list
// holds positions 1..Count(); position 0 always reads slot 0.
//
// A walk steps its position forward before it processes the record there:
//
//   for (pool.Rewind(); pool.Next();) {
//     T& r = pool.Current();
//     ...                   // Add() appends: the walk reaches the new record later
//     if (gone) pool.Remove();  // the last entry moves into this position and the
//   }                           // position steps back, so the walk visits it next
//
// Adding and removing are constant time apart from the cursor's scan past
// slots in use. A record marks its slot with InUse (SlotInUse and MarkSlot
// may be overloaded for a record that marks it otherwise). A freed record keeps
// its contents until its slot is handed out again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/offset_array.h"

namespace kelvarn {

template <typename Record>
inline bool SlotInUse(const Record& r) {
  return r.InUse != 0;
}
template <typename Record>
inline void MarkSlot(Record& r, bool inUse) {
  r.InUse = inUse ? 1 : 0;
}

template <typename T, int32_t Lo, int32_t Hi>
class SlotPool {
  static_assert(Lo == 0 || Lo == 1, "slot 0 is either a fixed record outside the list or absent");
  static_assert(Hi >= 1);

 public:
  static constexpr int32_t kFirstSlot = 1;
  static constexpr int32_t kLastSlot = Hi;
  static constexpr int32_t kCapacity = Hi;  // most records the list can hold

  // The record in a slot, Lo..Hi.
  T& operator[](int32_t slot) { return records_[slot]; }
  const T& operator[](int32_t slot) const { return records_[slot]; }

  // The live list.
  int32_t Count() const { return count_; }
  bool Full() const { return count_ >= kCapacity; }
  // The slot listed at position 0..Count().
  int32_t Order(int32_t pos) const { return order_[CheckedPos(pos)]; }
  // The record listed at position 0..Count().
  T& At(int32_t pos) { return records_[Order(pos)]; }
  const T& At(int32_t pos) const { return records_[Order(pos)]; }
  // The slot the next Add takes.
  int32_t FreeSlot() const { return free_; }

  // The processing position of a walk.
  int32_t Pos() const { return pos_; }
  void SetPos(int32_t pos) { pos_ = CheckedPos(pos); }
  void Rewind() { pos_ = 0; }
  // Steps to the next position; false when the walk has passed the last one.
  bool Next() {
    if (pos_ >= count_) return false;
    ++pos_;
    // The list's order scatters its records over the pool: fetch a few ahead.
    if (pos_ + kFetchAhead <= count_) __builtin_prefetch(&records_[order_[pos_ + kFetchAhead]]);
    return true;
  }
  int32_t CurrentSlot() const { return Order(pos_); }
  T& Current() { return At(pos_); }
  const T& Current() const { return At(pos_); }

  // Takes the slot at the cursor, appends it to the list, marks it in use and
  // moves the cursor to the next free slot (it stops at the last slot rather
  // than passing it). The caller has checked Full(). Returns the slot.
  int32_t Add() {
    ++count_;
    const int32_t s = free_;
    while (free_ < kLastSlot) {
      ++free_;
      if (!SlotInUse(records_[free_])) break;
    }
    MarkSlot(records_[s], true);
    order_[count_] = s;
    return s;
  }

  // Frees the slot listed at the processing position, moves the list's last
  // entry into that position and steps the position back. Returns the slot freed.
  int32_t Remove() {
    const int32_t p = pos_;
    const int32_t a = Order(p);
    MarkSlot(records_[a], false);
    if (a < free_) free_ = a;
    if (p != count_) order_[p] = order_[count_];
    --count_;
    --pos_;
    return a;
  }

  // Removes every record the way a walk from position 1 would.
  template <typename RemoveOne>
  void Clear(RemoveOne removeOne) {
    Rewind();
    while (Next()) removeOne();
  }
  void Clear() {
    Clear([this] { Remove(); });
  }

 private:
  static constexpr int32_t kFetchAhead = 8;

  int32_t CheckedPos([[maybe_unused]] int32_t pos) const {
#if defined(KELVARN_CHECKED)
    if (pos < 0 || pos > count_) {
      std::fprintf(stderr, "SlotPool position %d outside 0..%d\n", pos, count_);
      std::abort();
    }
#endif
    return pos;
  }

  OffsetArray<T, Lo, Hi> records_;
  OffsetArray<int32_t, 0, Hi> order_;  // positions 1..count_ in use; 0 holds 0
  int32_t count_ = 0;
  int32_t free_ = kFirstSlot;
  int32_t pos_ = 0;
};

}  // namespace kelvarn

/*
 * Tests SlotPool, a fixed set of slots with a list of the ones in use, read by position through
 * Order and At, and a cursor that Rewind, Next, Current, SetPos and Remove share. Remove takes the
 * slot at the cursor, moves the last listed slot into that position and steps the cursor back one,
 * so a walk still reaches every slot. FreeSlot points at the lowest free slot for the next Add. A
 * record shows its slot is in use either through an InUse field or through SlotInUse and MarkSlot
 * overloads.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/slot_pool.h"

using namespace kelvarn;

namespace {

struct Item {
  uint8_t InUse = 0;
  int32_t Value = 0;
};

// A record that marks its slot by a field of its own, as the waves do.
struct Marked {
  // Zero means free; any other value, including -1, means in use.
  int32_t Direction = 0;  // 0: free
};
// The pool reads and writes Direction through these two: Add leaves 1 and Remove leaves 0.
bool SlotInUse(const Marked& m) { return m.Direction != 0; }
void MarkSlot(Marked& m, bool inUse) { m.Direction = inUse ? 1 : 0; }

using SmallPool = SlotPool<Item, 1, 4>;

int32_t AddValue(SmallPool& pool, int32_t value) {
  const int32_t slot = pool.Add();
  pool[slot].Value = value;
  return slot;
}

// Positions run from 1 to Count, so this lists the slots in walk order, not slot order.
std::vector<int32_t> ListedSlots(const SmallPool& pool) {
  std::vector<int32_t> slots;
  for (int32_t p = 1; p <= pool.Count(); ++p) slots.push_back(pool.Order(p));
  return slots;
}

}  // namespace

TEST(SlotPool, AFreedSlotIsTakenAgainBeforeTheOnesAfterIt) {
  SmallPool pool;
  EXPECT_EQ(pool.Add(), 1);
  EXPECT_EQ(pool.Add(), 2);
  EXPECT_EQ(pool.Add(), 3);
  // Slots 1, 2, 3 fill positions 1 to 3; removing at position 2 moves slot 3 there and puts the
  // cursor back at 1.
  pool.SetPos(2);
  EXPECT_EQ(pool.Remove(), 2);
  EXPECT_EQ(pool.Pos(), 1);
  EXPECT_EQ(ListedSlots(pool), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(pool[2].InUse, 0);
  EXPECT_EQ(pool.FreeSlot(), 2);
  EXPECT_EQ(pool.Add(), 2);
  EXPECT_EQ(pool.Add(), 4);
  EXPECT_TRUE(pool.Full());
  EXPECT_EQ(pool.FreeSlot(), 4) << "the cursor stops at the last slot";
}

TEST(SlotPool, AWalkRevisitsThePositionOfARemovalAndReachesWhatItAdds) {
  SmallPool pool;
  for (int32_t v : {10, 20, 30}) AddValue(pool, v);
  std::vector<int32_t> visited;
  // Trace: 10 adds 40 at position 4; removing 20 moves 40 into position 2, and Next reaches it
  // before 30.
  for (pool.Rewind(); pool.Next();) {
    const int32_t v = pool.Current().Value;
    visited.push_back(v);
    if (v == 10) AddValue(pool, 40);
    if (v == 20) pool.Remove();  // 40, the last, moves into this position
  }
  EXPECT_EQ(visited, (std::vector<int32_t>{10, 20, 40, 30}));
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(pool.At(2).Value, 40);
}

TEST(SlotPool, ClearEmptiesThroughTheRemovalItIsGiven) {
  SmallPool pool;
  for (int32_t v : {1, 2, 3, 4}) AddValue(pool, v);
  std::vector<int32_t> removed;
  // Clear keeps handing the callback position 1; each Remove there pulls the last slot forward,
  // which gives the order 1, 4, 3, 2.
  pool.Clear([&] {
    removed.push_back(pool.Current().Value);
    pool.Remove();
  });
  EXPECT_EQ(removed, (std::vector<int32_t>{1, 4, 3, 2})) << "each time the last moves to the front";
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.FreeSlot(), 1);
  for (int32_t s = 1; s <= 4; ++s) EXPECT_EQ(pool[s].InUse, 0);
}

// With a range starting at 0, slot 0 can be read but Add never gives it out, and Clear leaves it
// alone.
TEST(SlotPool, SlotZeroStaysOutsideTheList) {
  SlotPool<Item, 0, 3> pool;
  pool[0].Value = 99;
  EXPECT_EQ(pool.Add(), 1);
  EXPECT_EQ(pool.Order(0), 0);
  EXPECT_EQ(pool.At(0).Value, 99);
  pool.Clear();
  EXPECT_EQ(pool[0].Value, 99);
  EXPECT_EQ(pool[0].InUse, 0);
}

TEST(SlotPool, ARecordMayMarkItsSlotItself) {
  SlotPool<Marked, 1, 3> pool;
  EXPECT_EQ(pool.Add(), 1);
  EXPECT_EQ(pool[1].Direction, 1);
  pool[1].Direction = -1;  // still in use
  EXPECT_EQ(pool.Add(), 2);
  pool.SetPos(1);
  pool.Remove();
  EXPECT_EQ(pool[1].Direction, 0);
  EXPECT_EQ(pool.Add(), 1);
}

#if defined(KELVARN_CHECKED)
// Only checked builds test these bounds: At against positions 0..Count, and indexing against the
// slot range.
TEST(SlotPoolDeathTest, PositionsPastTheListAreCaught) {
  SmallPool pool;
  pool.Add();
  EXPECT_DEATH(pool.At(2), "position 2 outside 0..1");
  EXPECT_DEATH(pool[5], "outside 1..4");
}
#endif

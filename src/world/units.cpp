/*
 * Removing a unit also drops it as a target: every remaining unit whose Target is the removed slot
 * loses that target and stops attacking.
 */
#include "world/units.h"

namespace kelvarn {

void DeleteUnit(World& w) {
  const int32_t a = w.Units.Remove();
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    TUnit& u = w.Units.At(p);
    if (u.Target == a) {
      u.Target = -1;
      u.Attacking = 0;
    }
  }
}

void DeleteAllUnits(World& w) {
  w.Units.Clear([&w] { DeleteUnit(w); });
}

}  // namespace kelvarn

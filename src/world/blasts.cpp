/*
 * DeleteBlast clears a unit's TargetMarked flag as its marker goes, so HasTargetMarker can read
 * one per-slot flag instead of scanning the blasts.
 */
#include "world/blasts.h"

namespace kelvarn {

bool IsTargetMarker(const TBlast& b) { return b.Owner != -1 && b.Sprite == kTargetMarkerSprite; }

bool HasTargetMarker(const World& w, int32_t unit) { return w.TargetMarked[unit] != 0; }

void DeleteBlast(World& w) {
  const TBlast& b = w.Blasts.Current();
  // Read before Remove, while the blast is still current.
  if (IsTargetMarker(b)) w.TargetMarked[b.Owner] = 0;
  w.Blasts.Remove();
}

void DeleteAllBlasts(World& w) { w.Blasts.Clear([&w] { DeleteBlast(w); }); }

}  // namespace kelvarn

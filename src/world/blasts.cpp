#include "world/blasts.h"

namespace kelvarn {

bool HasTargetMarker(const World& w, int32_t unit) {
  for (int32_t p = 1; p <= w.Blasts.Count(); ++p) {
    const TBlast& b = w.Blasts.At(p);
    if (b.Owner == unit && b.Sprite == kTargetMarkerSprite) return true;
  }
  return false;
}

void DeleteBlast(World& w) { w.Blasts.Remove(); }

void DeleteAllBlasts(World& w) { w.Blasts.Clear(); }

}  // namespace kelvarn

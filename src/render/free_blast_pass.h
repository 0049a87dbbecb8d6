#pragma once
// Free blasts (smoke, sparks, drops, explosions) drift with drag, fall with
// their kind's pull, and end when their animation ends or a falling drop
// meets the water. Blasts attached to units are left to their own pass.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/slot_pool.h"
#include "render/renderer_state.h"
#include "world/blast_record.h"
#include "world/sea_state.h"

namespace kelvarn {

// Told of each falling blast that meets open water where foam may form, at
// world x; the game decides whether foam forms.
struct SplashHandler {
  void* Context = nullptr;
  void (*Splash)(void* context, float x) = nullptr;
};

// Walks the blast list in order: moves, ends or draws every free blast.
void RunFreeBlastPass(Renderer& r, const Assets& a, SlotPool<TBlast, 1, kBlastSlots>& blasts, const Sea& sea,
                      float frameFactor, SplashHandler splash);

}  // namespace kelvarn

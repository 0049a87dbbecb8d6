#pragma once
// The head-up display on the frame surface: the bars and numbers of the
// panel at the bottom (what shows depends on the game type) and the top bar
// with the stage and the level within it.
#include <cstdint>

#include "assets/assets_state.h"
#include "world/unit_kinds.h"

namespace kelvarn {

// What the display shows this frame.
struct HudReadings {
  GameType Type = GameType::FlakBattery;
  float Shield = 0;        // the craft's
  float Health = 0;        // the craft's hull
  float HullFactor = 1;    // the armour's share in the hull number
  float BoatAmmo = 0;      // the gunboat's gun
  float BoatAmmoFull = 1;  // ... and its most
  float TimeLeft = 0;      // seconds, the flak battery's
  int32_t EnemiesLeft = 0;
  float Score = 0;  // at least 0
  int32_t Level = 1;
};

void DrawHeadUpDisplay(Assets& a, const HudReadings& hud);

}  // namespace kelvarn

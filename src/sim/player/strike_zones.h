#pragma once
// The strike zones of this frame: what the guns and bombs lay down.
#include "sim/player_state.h"

namespace kelvarn {

// Appends a zone; with the list full the zone is lost.
inline void AddStrikeZone(Player& player, const TStrikeZone& zone) {
  if (player.StrikeZoneCount >= kMaxStrikeZones) return;
  player.StrikeZones[static_cast<size_t>(player.StrikeZoneCount++)] = zone;
}

inline void ClearStrikeZones(Player& player) { player.StrikeZoneCount = 0; }

}  // namespace kelvarn

#pragma once
// The human skills: the perfect player's tactics played through a person's
// eyes, attention and hand (app/autoplay/skill.h holds their limits).
#include "app/autoplay/autoplay_state.h"
#include "game.h"

namespace kelvarn {

// This frame's wishes of a human player of skill `s.Level`; `out` holds the
// pointer as it is.
AutoplayIntent DecideHuman(const Game& g, AutoplayState& s, AutoplayIntent out);

}  // namespace kelvarn

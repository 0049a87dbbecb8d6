#pragma once
// A person's eyes and hand, as the human skills play through them: what has
// been noticed and how its speed is judged, and the pointer moving in aimed
// strokes whose time and scatter follow Fitts's law.
#include <cstdint>

#include "app/autoplay/autoplay_state.h"
#include "app/autoplay/tactics.h"

namespace kelvarn {

// The game's time runs 25 of its units a second.
inline constexpr float kTimeUnitsPerSecond = 25;

// A delay drawn around `mean` seconds, spread by the share `spread` (log-normal: never below zero).
float DrawDelay(Rng& dice, float mean, float spread);
// A normal draw of mean 0 and spread 1.
float DrawNormal(Rng& dice);

// Moves the player's clock on by `seconds` and looks at the units: one that
// has just come into view is noticed a reaction time later, with its speed
// misjudged by a draw of its own.
void LookAround(const View& v, HumanState& h, const HumanLimits& limits, float seconds);

// Moves the pointer along the stroke under way.
void MoveHand(Hand& hand, float seconds);
bool HandAtRest(const Hand& hand);

// Starts a stroke toward the screen point (x, y), which moves at (vx, vy)
// pixels a second, for a target `width` pixels wide: it takes the time
// Fitts's law gives and stops where the hand's scatter puts it.
void StartStroke(HumanState& h, const HumanLimits& limits, float x, float y, float vx, float vy, float width);

}  // namespace kelvarn

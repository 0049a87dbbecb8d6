#pragma once
// The computer player. It reads the game to decide, and acts only through the
// pointer, the mouse buttons and the keys, as a person does.
#include <array>
#include <cstdint>

#include "app/autoplay/autoplay_state.h"
#include "app/input_script.h"
#include "game.h"

namespace kelvarn {

// What the computer wants this frame: aim, fire, bomb, scroll or steer.
AutoplayIntent DecideAutoplay(const Game& g, AutoplayState& s);

// The events that turn the present pointer, buttons and keys into the
// intent's; returns how many were written into `out`.
constexpr int32_t kMaxAutoplayEvents = 8;
int32_t AutoplayEvents(const Game& g, const AutoplayIntent& intent, std::array<ScriptEvent, kMaxAutoplayEvents>& out);

// Where a sailing ship is best off now, world x: away from what falls or runs
// at it, under the bonuses coming down. A human player (`human` not null)
// weighs only what it has seen, misjudges where things land by its error of
// their speed, wants bonuses less and, among several threats, may overlook some.
float ChooseShipGoal(const Game& g, AutoplayState& s, HumanState* human);

// The side the ship should go to reach world x `goal` (-1, 0, +1), braking in time.
int32_t SteerToward(const Game& g, float goal);

// The generator of a human skill's own draws for a run of seed `seed`.
uint64_t HumanDiceSeed(uint64_t seed);

}  // namespace kelvarn

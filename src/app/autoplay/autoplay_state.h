#pragma once
// The computer player's memory between frames, and what it wants to do in one.
#include <array>
#include <cstdint>

#include "app/autoplay/skill.h"
#include "base/rng.h"
#include "world/unit_record.h"

namespace kelvarn {

// What a human player has noticed of the units, slot by slot.
struct Sight {
  std::array<float, kMaxUnits + 1> NoticedAt{};     // the player's clock when the unit is noticed
  std::array<float, kMaxUnits + 1> SpeedError{};    // how far off its speed is judged, a share of it
  std::array<uint8_t, kMaxUnits + 1> Kind{};        // the unit the slot held when last looked at
  std::array<uint8_t, kMaxUnits + 1> Tracked{};     // 1 while the slot holds a unit the eye follows
  std::array<TPoint2f, kMaxUnits + 1> LastSeenAt{};  // where it was then, to tell a new unit in a reused slot
  float Now = 0;                                    // the player's clock, seconds

  bool Seen(int32_t slot) const { return Tracked[static_cast<size_t>(slot)] && NoticedAt[static_cast<size_t>(slot)] <= Now; }
};

// The hand on the mouse: one aimed move at a time, from where it started to
// where it will stop.
struct Hand {
  float X = 400, Y = 300;          // the pointer, screen pixels
  float FromX = 400, FromY = 300;  // where the move began
  float ToX = 400, ToY = 300;      // where it will stop
  float Elapsed = 0, Duration = 0;  // seconds into the move, and its length; done when Elapsed >= Duration
};

// A human skill's state: its senses, its hand and its own dice, apart from
// the game's generator so that the game plays out as it would for a person.
struct HumanState {
  Rng Dice = Rng(1);  // seeded from the run's seed (HumanDiceSeed)
  Sight Eyes;
  Hand Mouse;
  bool HandPlaced = false;     // the hand has taken the mouse where the pointer was
  int32_t Attended = -1;       // the slot the eyes are on
  float SwitchLeft = 0;        // seconds before the hand follows the eyes to it
  float NextSteerChoice = 0;   // the clock at the next choice of where to sail
  float NextKeyChange = 0;     // the clock before which the keys stay as they are
  float NextBombThought = 0;   // the clock at the next thought of the bombs
  bool Bombing = false;        // the hand is on its way to drop a bomb at BombX, BombY
  float BombX = 0, BombY = 0;  // world x, screen y
  int32_t ScrollSide = 1;      // the battery looks this way when it sees nothing to shoot
  int32_t Keys = 0;            // the steering keys held: -1 left, +1 right, 0 none
};

struct AutoplayState {
  bool Playing = false;       // the computer plays the game on screen
  Skill Level = Skill::Perfect;
  int32_t AimSlot = -1;       // unit slot aimed at; kept a while so the aim does not flit
  float BurstClock = 0;       // time units into the current burst or pause
  bool BurstOn = true;        // a burst, else the pause between two
  float BombClock = 0;        // time units since the last bomb
  float DodgeX = 0;           // where the ship was last sent, world x
  HumanState Human;           // below Perfect
};

// One frame's wishes, made into pointer, button and key events.
struct AutoplayIntent {
  int32_t PointerX = 400, PointerY = 300;
  bool Fire = false;    // the left button held
  bool Bomb = false;    // a right click at the pointer
  int32_t Steer = 0;    // -1 the left key held, +1 the right key, 0 neither
};

}  // namespace kelvarn

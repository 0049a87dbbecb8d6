#pragma once
// The computer player's memory between frames, and what it wants to do in one.
#include <cstdint>

namespace kelvarn {

struct AutoplayState {
  bool Playing = false;       // the computer plays the game on screen
  int32_t AimSlot = -1;       // unit slot aimed at; kept a while so the aim does not flit
  float BurstClock = 0;       // time units into the current burst or pause
  bool BurstOn = true;        // a burst, else the pause between two
  float BombClock = 0;        // time units since the last bomb
  float DodgeX = 0;           // where the ship was last sent, world x
};

// One frame's wishes, made into pointer, button and key events.
struct AutoplayIntent {
  int32_t PointerX = 400, PointerY = 300;
  bool Fire = false;    // the left button held
  bool Bomb = false;    // a right click at the pointer
  int32_t Steer = 0;    // -1 the left key held, +1 the right key, 0 neither
};

}  // namespace kelvarn

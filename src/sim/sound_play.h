#pragma once
// Plays a named sound effect where it happens in the world: panned and
// quieter with its distance from the middle of the screen, deeper and slower
// in slow motion and after a lost game.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Volume: offset in hundredths of a decibel; X: world x of the sound.
void SoundPlay(Game& g, int32_t volume, const char* name, float x);

}  // namespace kelvarn

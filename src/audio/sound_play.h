#pragma once
// Plays a named sound effect where it happens in the world.
#include <cstdint>

namespace kelvarn {

struct Game;

// Volume: offset in hundredths of a decibel; X: world x of the sound.
void SoundPlay(Game& g, int32_t volume, const char* name, float x);

}  // namespace kelvarn

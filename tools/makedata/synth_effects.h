#pragma once
// The recipes of the game's sound effects, one per sample name, grouped by
// what makes the sound. Each recipe draws only from the noise it is given.
#include <span>
#include <string_view>

#include "synth_layers.h"

namespace kelvarn::makedata::synth {

struct EffectRecipe {
  std::string_view Name;
  float PeakDb;  // loudest sample of the finished sound, dB below full scale
  Buffer (*Make)(Noise& n);
};

std::span<const EffectRecipe> BlastRecipes();   // explosions in the air
std::span<const EffectRecipe> WaterRecipes();   // splashes, sea blasts, burning fuel
std::span<const EffectRecipe> WeaponRecipes();  // guns, plasma, electric shots, bombs, missiles
std::span<const EffectRecipe> CraftRecipes();   // hits, shield, bonus, engines, the menu click

// A blast of the given weight, 0 (a flak burst) to 1 (a bomber blowing up).
Buffer Explosion(Noise& n, float weight);

}  // namespace kelvarn::makedata::synth

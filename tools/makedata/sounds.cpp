// mdata.dat: every sample the game plays, synthesized from its recipe and
// stored as 16-bit PCM WAV under its name.
#include <cmath>
#include <stdexcept>
#include <string>

#include "audio/sample_names.h"
#include "makedata.h"
#include "synth_effects.h"

namespace kelvarn::makedata {

namespace {

using synth::EffectRecipe;

const EffectRecipe* FindRecipe(std::string_view name) {
  for (auto recipes : {synth::BlastRecipes(), synth::WaterRecipes(), synth::WeaponRecipes(), synth::CraftRecipes()}) {
    for (const EffectRecipe& r : recipes) {
      if (r.Name == name) return &r;
    }
  }
  return nullptr;
}

// Clean edges and a set peak: no offset, no inaudible tail, no click at the
// end, no clipping.
void Finish(synth::Buffer& b, float peakDb) {
  synth::RemoveDc(b, synth::kEffectRate);
  synth::TrimTail(b, -60.0f);
  synth::FadeOut(b, 0.02f, synth::kEffectRate);
  const float peak = synth::Peak(b);
  if (peak > 0) synth::Scale(b, std::pow(10.0f, peakDb / 20.0f) / peak);
}

}  // namespace

std::vector<DataEntry> MakeSoundEntries(uint64_t seed) {
  std::vector<DataEntry> entries;
  for (std::string_view name : SampleNames()) {
    const EffectRecipe* recipe = FindRecipe(name);
    if (!recipe) throw std::logic_error("no recipe for the sound \"" + std::string(name) + "\"");
    synth::Noise noise(synth::SeedFor(seed, name));
    synth::Buffer b = recipe->Make(noise);
    Finish(b, recipe->PeakDb);
    entries.push_back({std::string(name), synth::EncodeWav16(b, synth::kEffectRate)});
  }
  return entries;
}

}  // namespace kelvarn::makedata

// Explosions in the air, growing in weight from Blast1 to Blast8: longer,
// deeper, with more rumble and falling debris the heavier they are.
#include <algorithm>

#include "synth_effects.h"

namespace kelvarn::makedata::synth {

Buffer Explosion(Noise& n, float w) {
  const float dur = 0.7f + 2.4f * w;
  Buffer out(Samples(dur, kEffectRate), 0.0f);
  // the sharp front of the shock
  AddAt(out,
        FilteredNoise(n, {.Duration = 0.08f, .Attack = 0.0004f, .Decay = 0.005f + 0.008f * w, .CutStart = 1500,
                          .CutEnd = 700, .CutTau = 0.02f, .Q = 0.7f, .Mode = Pass::High}),
        0, 0.7f, kEffectRate);
  // the fireball: noise that darkens as it spreads
  AddAt(out,
        FilteredNoise(n, {.Duration = dur, .Attack = 0.002f, .Decay = 0.09f + 0.4f * w, .CutStart = 5000 - 2200 * w,
                          .CutEnd = 260 - 120 * w, .CutTau = 0.05f + 0.25f * w, .Q = 0.8f, .Mode = Pass::Low}),
        0, 1.1f, kEffectRate);
  // the boom that carries it
  AddAt(out, Thump(dur, 100 - 40 * w, 40 - 12 * w, 0.06f + 0.12f * w, 0.002f, 0.10f + 0.45f * w), 0,
        0.7f + 0.5f * w, kEffectRate);
  // the roll of it over the sea
  AddAt(out, Rumble(n, dur, 200 - 80 * w, 0.04f, 0.25f + 0.9f * w, 6), 0.01f, 0.9f + 1.2f * w, kEffectRate);
  if (w > 0.2f) {  // wreckage and burning pieces
    Buffer debris = Crackle(n, dur, 40 + 60 * w, 0.3f + 0.6f * w, 2500);
    FadeIn(debris, 0.08f, kEffectRate);
    AddAt(out, debris, 0.05f, 0.3f * w, kEffectRate);
  }
  Scale(out, 0.9f / std::max(Peak(out), 1e-6f));
  Saturate(out, 1.3f + 1.2f * w);
  AddEcho(out, 0.5f + 1.3f * w, 0.55f, 0.30f, kEffectRate);
  return out;
}

namespace {

template <int Step>
Buffer Blast(Noise& n) {
  return Explosion(n, static_cast<float>(Step) / 7.0f);
}

constexpr EffectRecipe kRecipes[] = {
    {"Blast1", -3.0f, Blast<0>}, {"Blast2", -2.6f, Blast<1>}, {"Blast3", -2.2f, Blast<2>},
    {"Blast4", -1.8f, Blast<3>}, {"Blast5", -1.5f, Blast<4>}, {"Blast6", -1.2f, Blast<5>},
    {"Blast7", -1.0f, Blast<6>}, {"Blast8", -0.8f, Blast<7>},
};

}  // namespace

std::span<const EffectRecipe> BlastRecipes() { return kRecipes; }

}  // namespace kelvarn::makedata::synth

// Water and fire on the sea: shots and bodies striking the water, blasts on
// and under it, and burning fuel.
#include <algorithm>

#include "synth_effects.h"

namespace kelvarn::makedata::synth {

namespace {

// Water thrown up and falling back: a wash that opens and darkens, then a
// patter of drops.
Buffer Splash(Noise& n, float size, float duration) {
  Buffer out(Samples(duration, kEffectRate), 0.0f);
  AddAt(out,
        FilteredNoise(n, {.Duration = duration, .Attack = 0.006f + 0.02f * size, .Decay = 0.12f + 0.35f * size,
                          .CutStart = 6000, .CutEnd = 900 - 300 * size, .CutTau = 0.15f + 0.3f * size, .Q = 0.6f,
                          .Mode = Pass::Low}),
        0, 1.0f, kEffectRate);
  AddAt(out,
        FilteredNoise(n, {.Duration = duration, .Attack = 0.003f, .Decay = 0.05f + 0.1f * size, .CutStart = 2500,
                          .CutEnd = 1200, .CutTau = 0.1f, .Q = 1.2f, .Mode = Pass::Band}),
        0, 0.6f, kEffectRate);
  AddAt(out, Bubbles(n, 6 + static_cast<int>(14 * size), 0.25f + 0.3f * size, 350, 1100, duration), 0.01f, 0.35f,
        kEffectRate);
  // drops falling back
  Buffer drops = Crackle(n, duration, 60 + 80 * size, 0.3f + 0.4f * size, 3500);
  FadeIn(drops, 0.1f + 0.2f * size, kEffectRate);
  AddAt(out, drops, 0.05f, 0.5f, kEffectRate);
  return out;
}

// A blast on the water: the bang, a geyser of spray, then the sea raining back.
Buffer WaterBlast(Noise& n, float weight) {
  Buffer out = Explosion(n, weight);
  const float dur = 1.6f + 1.2f * weight;
  Buffer geyser = FilteredNoise(n, {.Duration = dur, .Attack = 0.08f, .Decay = 0.35f + 0.4f * weight,
                                    .CutStart = 600, .CutEnd = 4500, .CutTau = 0.15f, .Q = 0.6f, .Mode = Pass::Low});
  AddAt(out, geyser, 0.03f, 0.35f, kEffectRate);
  Buffer rain = FilteredNoise(n, {.Duration = dur, .Attack = 0.3f, .Decay = 0.4f + 0.3f * weight, .CutStart = 3000,
                                  .CutEnd = 2000, .CutTau = 0.5f, .Q = 0.6f, .Mode = Pass::Band});
  AddAt(out, rain, 0.25f, 0.12f, kEffectRate);
  Buffer drops = Crackle(n, dur, 120, 0.8f, 3000);
  FadeIn(drops, 0.5f, kEffectRate);
  AddAt(out, drops, 0.3f, 0.35f, kEffectRate);
  return out;
}

Buffer HitWater(Noise& n) {
  Buffer out = FilteredNoise(n, {.Duration = 0.3f, .Attack = 0.001f, .Decay = 0.025f, .CutStart = 5000,
                                 .CutEnd = 1500, .CutTau = 0.03f, .Q = 0.7f, .Mode = Pass::High});
  AddAt(out, Bubbles(n, 3, 0.05f, 500, 1200, 0.3f), 0.004f, 0.8f, kEffectRate);
  AddAt(out, Thump(0.1f, 260, 120, 0.02f, 0.001f, 0.02f), 0, 0.4f, kEffectRate);
  return out;
}

Buffer Splash1(Noise& n) { return Splash(n, 0.3f, 0.9f); }
Buffer Splash2(Noise& n) { return Splash(n, 0.55f, 1.2f); }

// A falling body: a deep smack, a big splash and the gulp of water closing.
Buffer SplashUnit(Noise& n) {
  Buffer out = Splash(n, 1.0f, 1.7f);
  AddAt(out, Thump(0.5f, 140, 50, 0.05f, 0.002f, 0.09f), 0, 0.9f, kEffectRate);
  AddAt(out, Bubbles(n, 10, 0.4f, 150, 400, 1.0f), 0.2f, 0.4f, kEffectRate);
  AddEcho(out, 0.8f, 0.6f, 0.15f, kEffectRate);
  return out;
}

Buffer SeaBlast1(Noise& n) { return WaterBlast(n, 0.45f); }
Buffer SeaBlast2(Noise& n) { return WaterBlast(n, 0.75f); }

// A mine or torpedo going off under water: a muffled blow felt more than
// heard, a boil of bubbles, and the surface bursting open.
Buffer BlastSea(Noise& n) {
  const float dur = 2.4f;
  Buffer out(Samples(dur, kEffectRate), 0.0f);
  AddAt(out, Thump(dur, 75, 30, 0.12f, 0.004f, 0.35f), 0, 1.0f, kEffectRate);
  AddAt(out,
        FilteredNoise(n, {.Duration = dur, .Attack = 0.005f, .Decay = 0.3f, .CutStart = 500, .CutEnd = 120,
                          .CutTau = 0.2f, .Q = 0.9f, .Mode = Pass::Low}),
        0, 1.4f, kEffectRate);
  AddAt(out, Rumble(n, dur, 150, 0.05f, 0.8f, 9), 0, 1.2f, kEffectRate);
  AddAt(out, Bubbles(n, 40, 0.9f, 120, 450, dur), 0.1f, 0.35f, kEffectRate);
  AddAt(out, Splash(n, 0.8f, 1.8f), 0.22f, 0.45f, kEffectRate);
  Scale(out, 0.9f / std::max(Peak(out), 1e-6f));
  Saturate(out, 1.6f);
  AddEcho(out, 1.2f, 0.6f, 0.2f, kEffectRate);
  return out;
}

// Fuel catching fire: a soft whoosh, a roar that flutters, and crackle.
Buffer Fire(Noise& n) {
  const float dur = 1.8f;
  Buffer out(Samples(dur, kEffectRate), 0.0f);
  Buffer whoosh = FilteredNoise(n, {.Duration = dur, .Attack = 0.12f, .Decay = 0.6f, .CutStart = 250,
                                    .CutEnd = 2200, .CutTau = 0.12f, .Q = 0.9f, .Mode = Pass::Low});
  const Buffer flutter = SlowRandom(n, dur, 14);
  for (size_t i = 0; i < whoosh.size(); ++i) whoosh[i] *= 0.75f + 0.25f * flutter[i];
  AddAt(out, whoosh, 0, 1.0f, kEffectRate);
  AddAt(out, Rumble(n, dur, 160, 0.1f, 0.7f, 5), 0, 0.8f, kEffectRate);
  Buffer pops = Crackle(n, dur, 45, 1.2f, 1800);
  FadeIn(pops, 0.1f, kEffectRate);
  AddAt(out, pops, 0.05f, 0.7f, kEffectRate);
  return out;
}

constexpr EffectRecipe kRecipes[] = {
    {"HitWater", -4.0f, HitWater},   {"Splash1", -3.0f, Splash1},     {"Splash2", -2.5f, Splash2},
    {"SplashUnit", -1.5f, SplashUnit}, {"SeaBlast1", -1.5f, SeaBlast1}, {"SeaBlast2", -1.0f, SeaBlast2},
    {"BlastSea", -1.0f, BlastSea},   {"Fire", -3.0f, Fire},
};

}  // namespace

std::span<const EffectRecipe> WaterRecipes() { return kRecipes; }

}  // namespace kelvarn::makedata::synth

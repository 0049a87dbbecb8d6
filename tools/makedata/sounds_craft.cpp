// Hits on hulls and shields, the bonus chime, aircraft engines and the menu click.
#include <algorithm>

#include "synth_effects.h"

namespace kelvarn::makedata::synth {

namespace {

// A round striking armour: the clang of the plate and a crunch of torn metal.
Buffer MetalHit(Noise& n, float baseHz, float ring, float crunch, float duration) {
  Buffer out = MetalModes(n, baseHz, ring, 0.75f, duration);
  AddAt(out,
        FilteredNoise(n, {.Duration = duration, .Attack = 0.0005f, .Decay = 0.03f, .CutStart = 3500,
                          .CutEnd = 1200, .CutTau = 0.05f, .Q = 1.0f, .Mode = Pass::Band}),
        0, crunch, kEffectRate);
  AddAt(out, Thump(0.2f, 220, 110, 0.02f, 0.001f, 0.03f), 0, 0.5f, kEffectRate);
  AddEcho(out, 0.35f, 0.4f, 0.15f, kEffectRate);
  return out;
}

// A hit that also burns: the metal rings while the plasma sizzles on it.
Buffer SizzleHit(Noise& n, float baseHz, float duration) {
  Buffer out = MetalHit(n, baseHz, 0.2f, 0.8f, duration);
  Buffer sizzle = FilteredNoise(n, {.Duration = duration, .Attack = 0.01f, .Decay = duration * 0.35f,
                                    .CutStart = 5000, .CutEnd = 3000, .CutTau = 0.3f, .Q = 0.7f, .Mode = Pass::High});
  const Buffer flicker = SlowRandom(n, duration, 60);
  for (size_t i = 0; i < sizzle.size(); ++i) sizzle[i] *= 0.6f + 0.4f * flicker[i];
  AddAt(out, sizzle, 0.005f, 0.9f, kEffectRate);
  return out;
}

Buffer HitUnit1(Noise& n) { return MetalHit(n, 720, 0.10f, 1.2f, 0.35f); }
Buffer HitUnit2(Noise& n) { return MetalHit(n, 560, 0.14f, 1.0f, 0.4f); }
Buffer HitUnit3(Noise& n) { return MetalHit(n, 900, 0.08f, 1.4f, 0.3f); }
Buffer HitUnit4(Noise& n) { return MetalHit(n, 330, 0.25f, 1.0f, 0.6f); }
Buffer HitUnit5(Noise& n) { return MetalHit(n, 260, 0.3f, 1.2f, 0.7f); }
Buffer HitUnit6(Noise& n) { return SizzleHit(n, 480, 0.7f); }
Buffer HitUnit7(Noise& n) { return SizzleHit(n, 380, 0.9f); }

// A glancing round whining off the hull.
Buffer Ricochet(Noise& n, float fromHz, float toHz, float duration) {
  Buffer out = MetalModes(n, 1400, 0.02f, 0.6f, 0.1f);
  Scale(out, 0.4f);
  Oscillator osc, lfo;
  Buffer whine(Samples(duration, kEffectRate));
  for (size_t i = 0; i < whine.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = Glide(fromHz, toHz, t, duration * 0.5f) * (1.0f + 0.01f * lfo.Sine(23, kRate));
    whine[i] = osc.Sine(hz, kRate) * AttackDecay(t, 0.01f, duration * 0.3f);
  }
  AddAt(out, whine, 0.005f, 0.6f, kEffectRate);
  AddEcho(out, 0.5f, 0.4f, 0.25f, kEffectRate);
  return out;
}

Buffer HitTo1(Noise& n) { return Ricochet(n, 3400, 1700, 0.55f); }
Buffer HitTo2(Noise& n) { return Ricochet(n, 2800, 1200, 0.7f); }

// A heavy blow on the hull: a dull boom of the plating and a short clang.
Buffer HitTo3(Noise& n) {
  Buffer out = MetalHit(n, 190, 0.2f, 0.7f, 0.6f);
  AddAt(out, Thump(0.5f, 120, 55, 0.04f, 0.002f, 0.12f), 0, 1.0f, kEffectRate);
  return out;
}

// The shield taking a blow: an electric chord that dips in pitch and hums away.
Buffer Shield1(Noise& n) {
  const float dur = 1.6f;
  Buffer out(Samples(dur, kEffectRate));
  Oscillator a, b(0.25f), c(0.5f), shimmer, trem;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float bend = Glide(1.35f, 1.0f, t, 0.05f);
    const float hz = 196 * bend;
    float v = a.Saw(hz, kRate) + b.Saw(hz * 1.5f * 1.003f, kRate) + 0.7f * c.Saw(hz * 2.002f, kRate);
    f.Set(Glide(5000, 500, t, 0.15f), 4.0f, kRate);
    v = f.Process(v).Low * AttackDecay(t, 0.003f, 0.28f) * TailTaper(t, dur);
    v += 0.25f * shimmer.Sine(2637, kRate) * (0.5f + 0.5f * trem.Sine(13, kRate)) * AttackDecay(t, 0.01f, 0.2f);
    out[i] = v;
  }
  AddAt(out, Crackle(n, 0.2f, 600, 0.05f, 5000), 0, 0.8f, kEffectRate);
  AddEcho(out, 0.6f, 0.35f, 0.3f, kEffectRate);
  return out;
}

// A pickup: a rising four-note arpeggio of bells with a sparkle on top.
Buffer Bonus(Noise& n) {
  constexpr float kNotes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
  constexpr float kPartials[] = {1.0f, 2.0f, 3.0f, 4.2f, 5.4f};
  const float dur = 2.2f;
  Buffer out(Samples(dur, kEffectRate), 0.0f);
  for (size_t k = 0; k < std::size(kNotes); ++k) {
    Buffer bell(Samples(dur - 0.07f * static_cast<float>(k), kEffectRate));
    for (size_t p = 0; p < std::size(kPartials); ++p) {
      const float hz = kNotes[k] * kPartials[p];
      if (hz > 0.45f * kRate) continue;
      Oscillator osc(n.Uniform());
      const float gain = 1.0f / (1.0f + 1.5f * static_cast<float>(p));
      const float tau = 0.32f / (1.0f + static_cast<float>(p));
      for (size_t i = 0; i < bell.size(); ++i) {
        bell[i] += gain * osc.Sine(hz, kRate) * AttackDecay(static_cast<float>(i) / kRate, 0.002f, tau);
      }
    }
    AddAt(out, bell, 0.07f * static_cast<float>(k), 0.5f, kEffectRate);
  }
  AddAt(out, Crackle(n, 0.5f, 80, 0.3f, 7000), 0.2f, 0.2f, kEffectRate);
  AddEcho(out, 0.8f, 0.3f, 0.3f, kEffectRate);
  return out;
}

// A helicopter passing: the chop of the blades, the tail rotor's buzz and the turbine.
Buffer Helicopter(Noise& n) {
  const float dur = 3.0f;
  Buffer out(Samples(dur, kEffectRate));
  Oscillator tail, turbine, turbine2;
  Svf slapFilter, buzzFilter;
  buzzFilter.Set(400, 0.7f, kRate);
  double bladePhase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float doppler = 1.06f - 0.12f * SmoothStep(t, 0.9f, 2.1f);  // nearing, then going away
    const float nearness = SmoothStep(t, 0, 1.3f) * (1.0f - SmoothStep(t, 1.6f, dur));
    bladePhase += 12.5 * doppler / kRate;
    const float p = static_cast<float>(bladePhase - std::floor(bladePhase));
    const float slapEnv = std::exp(-p / 0.07f);
    slapFilter.Set(350 + 900 * slapEnv, 1.2f, kRate);
    const float slap = slapFilter.Process(n.White() * slapEnv).Band * 2.2f + 0.6f * slapEnv * std::sin(p * 40.0f);
    const float buzz = buzzFilter.Process(tail.Saw(58 * doppler, kRate)).Low;
    const float whine = turbine.Sine(1750 * doppler, kRate) + 0.5f * turbine2.Sine(3500 * doppler, kRate);
    out[i] = nearness * (slap + 0.35f * buzz + 0.012f * whine);
  }
  AddEcho(out, 0.7f, 0.5f, 0.2f, kEffectRate);
  return out;
}

// A jet fighter streaking past: its roar swells and falls while the turbine's
// whine drops in pitch, and the sea's reflection sweeps through it.
Buffer Fighter(Noise& n) {
  const float dur = 3.4f;
  const float pass = 1.4f;  // the moment it is nearest
  Buffer out(Samples(dur, kEffectRate));
  Svf roar, hiss;
  roar.Set(700, 0.7f, kRate);
  Oscillator w1, w2;
  Buffer raw(out.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float x = (t - pass) / 0.55f;
    const float doppler = 1.0f - 0.14f * std::tanh(1.6f * x);
    const float loud = 1.0f / (1.0f + x * x * (x > 0 ? 0.6f : 1.6f));
    hiss.Set(2600 * doppler * doppler, 0.9f, kRate);
    const float w = n.White();
    const float v = 0.9f * roar.Process(w).Low + 0.6f * hiss.Process(w).Band +
                    0.06f * (w1.Sine(2300 * doppler, kRate) + w2.Sine(3050 * doppler, kRate));
    raw[i] = v * loud * SmoothStep(t, 0, 0.3f);
  }
  // the water's echo arrives a little late: a comb whose notches glide
  for (size_t i = 0; i < raw.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float delayMs = 0.6f + 4.0f * std::fabs(std::tanh((t - pass) / 0.8f));
    const float d = delayMs * 0.001f * kRate;
    const float pos = static_cast<float>(i) - d;
    float echo = 0;
    if (pos >= 0) {
      const size_t k = static_cast<size_t>(pos);
      const float frac = pos - static_cast<float>(k);
      echo = raw[k] * (1.0f - frac) + raw[std::min(k + 1, raw.size() - 1)] * frac;
    }
    out[i] = raw[i] + 0.6f * echo;
  }
  return out;
}

// The menu click: a tiny tick and a short wooden knock.
Buffer Klick(Noise& n) {
  Buffer out = FilteredNoise(n, {.Duration = 0.08f, .Attack = 0.0002f, .Decay = 0.002f, .CutStart = 3000,
                                 .CutEnd = 3000, .CutTau = 1, .Q = 0.7f, .Mode = Pass::High});
  AddAt(out, Thump(0.08f, 1900, 1700, 0.01f, 0.0005f, 0.008f), 0, 0.6f, kEffectRate);
  AddAt(out, Thump(0.08f, 700, 600, 0.01f, 0.0005f, 0.015f), 0, 0.5f, kEffectRate);
  return out;
}

constexpr EffectRecipe kRecipes[] = {
    {"HitUnit1", -3.0f, HitUnit1}, {"HitUnit2", -3.0f, HitUnit2},     {"HitUnit3", -3.0f, HitUnit3},
    {"HitUnit4", -2.5f, HitUnit4}, {"HitUnit5", -2.5f, HitUnit5},     {"HitUnit6", -3.0f, HitUnit6},
    {"HitUnit7", -3.0f, HitUnit7}, {"HitTo1", -10.0f, HitTo1},        {"HitTo2", -10.0f, HitTo2},
    {"HitTo3", -3.0f, HitTo3},     {"Shield1", -3.0f, Shield1},       {"Bonus", -4.0f, Bonus},
    {"Helicopter", -3.0f, Helicopter}, {"Fighter", -3.0f, Fighter}, {"Klick", -6.0f, Klick},
};

}  // namespace

std::span<const EffectRecipe> CraftRecipes() { return kRecipes; }

}  // namespace kelvarn::makedata::synth

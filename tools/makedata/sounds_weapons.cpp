// Shots and launches: guns and flak, plasma, electric shots, bombs leaving
// their racks and missiles firing.
#include <algorithm>

#include "synth_effects.h"

namespace kelvarn::makedata::synth {

namespace {

struct GunShape {
  float Duration;
  float CrackHz, CrackDecay;
  float BodyCut, BodyDecay;
  float ThumpHz, ThumpDecay, ThumpGain;
  float EchoSeconds, EchoMix;
};

// The crack of the muzzle, the blast of gas behind it, a low kick and the
// echo off the water.
Buffer GunShot(Noise& n, const GunShape& g) {
  Buffer out(Samples(g.Duration, kEffectRate), 0.0f);
  AddAt(out,
        FilteredNoise(n, {.Duration = 0.05f, .Attack = 0.0003f, .Decay = g.CrackDecay, .CutStart = g.CrackHz,
                          .CutEnd = g.CrackHz, .CutTau = 1, .Q = 0.9f, .Mode = Pass::Band}),
        0, 1.2f, kEffectRate);
  AddAt(out,
        FilteredNoise(n, {.Duration = g.Duration, .Attack = 0.001f, .Decay = g.BodyDecay, .CutStart = g.BodyCut,
                          .CutEnd = g.BodyCut * 0.25f, .CutTau = g.BodyDecay, .Q = 0.7f, .Mode = Pass::Low}),
        0, 1.0f, kEffectRate);
  AddAt(out, Thump(g.Duration, g.ThumpHz * 2.0f, g.ThumpHz, 0.015f, 0.001f, g.ThumpDecay), 0, g.ThumpGain,
        kEffectRate);
  Scale(out, 0.9f / std::max(Peak(out), 1e-6f));
  Saturate(out, 2.0f);
  AddEcho(out, g.EchoSeconds, 0.5f, g.EchoMix, kEffectRate);
  return out;
}

// The enemy's machine gun: short and dry.
Buffer Gun1(Noise& n) { return GunShot(n, {0.3f, 2600, 0.004f, 5000, 0.035f, 160, 0.03f, 0.5f, 0.35f, 0.25f}); }

// Splinters of a shrapnel bomb: a thin zip, many at once.
Buffer Gun2(Noise& n) {
  const float dur = 0.35f;
  Buffer out = FilteredNoise(n, {.Duration = dur, .Attack = 0.002f, .Decay = 0.05f, .CutStart = 6000,
                                 .CutEnd = 2500, .CutTau = 0.08f, .Q = 3.0f, .Mode = Pass::Band});
  Oscillator osc;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    out[i] += 0.25f * osc.Sine(Glide(3800, 2200, t, 0.1f), kRate) * AttackDecay(t, 0.003f, 0.06f);
  }
  AddEcho(out, 0.3f, 0.5f, 0.2f, kEffectRate);
  return out;
}

// A heavy cannon shell leaving the barrel.
Buffer Gun3(Noise& n) { return GunShot(n, {0.6f, 1800, 0.006f, 3500, 0.07f, 95, 0.08f, 0.9f, 0.6f, 0.3f}); }

// The player's flak gun: a deep, round thud fired many times a second.
Buffer Gun4(Noise& n) { return GunShot(n, {0.45f, 2000, 0.005f, 2800, 0.05f, 70, 0.07f, 1.1f, 0.45f, 0.22f}); }

struct ZapShape {
  float Duration;
  float FromHz, ToHz, GlideTau;
  float Decay;
  float VibratoHz, VibratoDepth;  // depth as a fraction of the pitch
  float Detune;                    // second voice, ratio
  float FilterFrom, FilterTo;      // resonant low-pass sweep
  float Noise;
};

// A plasma shot: buzzing voices falling in pitch through a closing resonant filter.
Buffer Zap(Noise& n, const ZapShape& z) {
  Buffer out(Samples(z.Duration, kEffectRate));
  Oscillator a, b(0.3f), lfo, s;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float vib = 1.0f + z.VibratoDepth * lfo.Sine(z.VibratoHz, kRate);
    const float hz = Glide(z.FromHz, z.ToHz, t, z.GlideTau) * vib;
    float v = 0.5f * a.Saw(hz, kRate) + 0.5f * b.Saw(hz * z.Detune, kRate) + 0.6f * s.Sine(hz * 0.5f, kRate);
    v += z.Noise * n.White();
    f.Set(Glide(z.FilterFrom, z.FilterTo, t, z.GlideTau * 1.5f), 3.0f, kRate);
    out[i] = f.Process(v).Low * AttackDecay(t, 0.002f, z.Decay) * TailTaper(t, z.Duration);
  }
  return out;
}

Buffer Plazma1(Noise& n) {
  Buffer out = Zap(n, {0.35f, 2200, 280, 0.07f, 0.09f, 0, 0, 1.01f, 7000, 900, 0.05f});
  AddEcho(out, 0.4f, 0.4f, 0.25f, kEffectRate);
  return out;
}

Buffer Plazma2(Noise& n) {
  Buffer out = Zap(n, {0.5f, 1600, 220, 0.12f, 0.14f, 28, 0.18f, 1.5f, 6000, 700, 0.05f});
  AddEcho(out, 0.5f, 0.4f, 0.25f, kEffectRate);
  return out;
}

// A bolt from the sky onto an enemy: a tearing crack, a falling roar and thunder.
Buffer Plazma3(Noise& n) {
  const float dur = 1.6f;
  Buffer out = Zap(n, {dur, 900, 55, 0.25f, 0.45f, 50, 0.08f, 1.007f, 9000, 300, 0.2f});
  Buffer crack = Crackle(n, 0.5f, 900, 0.12f, 3000);
  AddAt(out, crack, 0, 1.4f, kEffectRate);
  AddAt(out,
        FilteredNoise(n, {.Duration = 0.1f, .Attack = 0.0004f, .Decay = 0.015f, .CutStart = 4000, .CutEnd = 2000,
                          .CutTau = 0.02f, .Q = 0.7f, .Mode = Pass::High}),
        0, 1.0f, kEffectRate);
  AddAt(out, Rumble(n, dur, 160, 0.06f, 0.55f, 5), 0.05f, 2.2f, kEffectRate);
  AddAt(out, Thump(0.8f, 90, 35, 0.1f, 0.003f, 0.25f), 0.02f, 0.8f, kEffectRate);
  Scale(out, 0.9f / std::max(Peak(out), 1e-6f));
  Saturate(out, 1.8f);
  AddEcho(out, 1.4f, 0.5f, 0.3f, kEffectRate);
  return out;
}

Buffer Plazma4(Noise& n) {
  Buffer out = Zap(n, {0.55f, 1300, 150, 0.1f, 0.15f, 9, 0.05f, 0.993f, 8000, 500, 0.08f});
  AddEcho(out, 0.5f, 0.45f, 0.25f, kEffectRate);
  return out;
}

// The heavy plasma cannon: it charges up for an instant, then lets go.
Buffer Plazma5(Noise& n) {
  const float dur = 0.8f;
  Buffer out(Samples(dur, kEffectRate));
  Oscillator car, mod, sub;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = t < 0.06f ? 250 + 1400 * SmoothStep(t, 0, 0.06f) : Glide(1650, 90, t - 0.06f, 0.12f);
    const float index = 2.5f * AttackDecay(t, 0.05f, 0.2f);
    const float m = mod.Sine(hz * 1.41f, kRate);
    const float v = car.Sine(hz * (1.0f + index * m * 0.5f), kRate) + 0.5f * sub.Saw(hz * 0.5f, kRate);
    f.Set(Glide(9000, 600, t, 0.2f), 2.0f, kRate);
    out[i] = f.Process(v + 0.08f * n.White()).Low * AttackDecay(t, 0.04f, 0.18f) * TailTaper(t, dur);
  }
  AddEcho(out, 0.7f, 0.45f, 0.3f, kEffectRate);
  return out;
}

// An electric charge: a mains-like buzz chopped by sparking.
Buffer Electric(Noise& n, float duration, float buzzHz, float sparksPerSecond, float decay) {
  Buffer out(Samples(duration, kEffectRate));
  Oscillator a, b(0.5f);
  Svf f;
  f.Set(1800, 1.5f, kRate);
  const Buffer wobble = SlowRandom(n, duration, 30);
  float gate = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    if (n.Uniform() < sparksPerSecond / kRate) gate = n.Range(0.5f, 1.0f);
    gate *= 0.9992f;
    const float hz = buzzHz * (1.0f + 0.03f * wobble[i]);
    const float buzz = a.Saw(hz, kRate) + 0.6f * b.Square(hz * 2.01f, kRate);
    const float v = f.Process(buzz * (0.35f + gate) + 0.7f * gate * n.White()).Band;
    out[i] = v * AttackDecay(t, 0.004f, decay) * TailTaper(t, duration);
  }
  return out;
}

Buffer Electro1(Noise& n) {
  Buffer out = Electric(n, 0.7f, 95, 40, 0.22f);
  AddAt(out, Zap(n, {0.3f, 3000, 600, 0.05f, 0.06f, 0, 0, 1.0f, 9000, 2000, 0.1f}), 0, 0.5f, kEffectRate);
  AddEcho(out, 0.5f, 0.4f, 0.2f, kEffectRate);
  return out;
}

Buffer Electro2(Noise& n) {
  Buffer out = Electric(n, 0.8f, 60, 70, 0.3f);
  AddAt(out, Crackle(n, 0.8f, 300, 0.25f, 4000), 0, 1.5f, kEffectRate);
  return out;
}

// A bomb let go: the rack's clunk and the whistle of the fall.
Buffer BombRelease(Noise& n, float duration, float fromHz, float toHz, float weight) {
  Buffer out(Samples(duration, kEffectRate), 0.0f);
  AddAt(out, MetalModes(n, 380 - 120 * weight, 0.06f, 0.5f, 0.25f), 0, 0.5f, kEffectRate);
  AddAt(out, Thump(0.2f, 180, 90, 0.02f, 0.001f, 0.03f), 0, 0.6f, kEffectRate);
  Buffer whistle(Samples(duration, kEffectRate));
  Oscillator osc, lfo;
  Svf air;
  air.Set(fromHz, 6.0f, kRate);
  for (size_t i = 0; i < whistle.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float hz = fromHz + (toHz - fromHz) * (t / duration) * (t / duration) * 0.6f +
                     (toHz - fromHz) * 0.4f * t / duration;
    const float env = SmoothStep(t, 0.05f, 0.35f) * (1.0f - SmoothStep(t, duration * 0.6f, duration));
    const float tone = osc.Sine(hz * (1.0f + 0.004f * lfo.Sine(6, kRate)), kRate);
    air.Set(hz, 6.0f, kRate);
    whistle[i] = env * (0.6f * tone + 0.8f * air.Process(n.White()).Band);
  }
  AddAt(out, whistle, 0, 0.35f, kEffectRate);
  return out;
}

Buffer Bomb1(Noise& n) { return BombRelease(n, 1.1f, 1500, 800, 0.0f); }
Buffer Bomb2(Noise& n) { return BombRelease(n, 1.6f, 1100, 480, 1.0f); }

struct RocketShape {
  float Duration;
  float Burn;                 // how long the motor roars at full strength
  float HissFrom, HissTo;     // the band of the exhaust hiss, moving away
  float RoarCut;              // the low roar
  float WhineHz;              // a turbine-like whine, 0 for none
  float PulseHz;              // a throb of the motor, 0 for none
};

// A missile launch: ignition pop, roaring exhaust that fades as it flies off.
Buffer Rocket(Noise& n, const RocketShape& r) {
  Buffer out(Samples(r.Duration, kEffectRate), 0.0f);
  AddAt(out, Thump(0.3f, 160, 60, 0.03f, 0.001f, 0.05f), 0, 0.7f, kEffectRate);
  AddAt(out,
        FilteredNoise(n, {.Duration = 0.06f, .Attack = 0.0005f, .Decay = 0.01f, .CutStart = 3000, .CutEnd = 1000,
                          .CutTau = 0.02f, .Q = 0.7f, .Mode = Pass::High}),
        0, 0.6f, kEffectRate);
  const Buffer sputter = SlowRandom(n, r.Duration, 35);
  Svf hiss, roar;
  roar.Set(r.RoarCut, 0.7f, kRate);
  Oscillator whine, pulse;
  Buffer motor(Samples(r.Duration, kEffectRate));
  for (size_t i = 0; i < motor.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float away = t / r.Duration;
    hiss.Set(r.HissFrom + (r.HissTo - r.HissFrom) * away, 1.1f, kRate);
    const float w = n.White();
    float v = 0.8f * hiss.Process(w).Band + 0.9f * roar.Process(w).Low;
    if (r.WhineHz > 0) v += 0.12f * whine.Sine(r.WhineHz * (1.1f - 0.25f * away), kRate);
    float env = SmoothStep(t, 0, 0.04f) * (t < r.Burn ? 1.0f : std::exp(-(t - r.Burn) / (0.25f * r.Duration)));
    env *= (0.8f + 0.2f * sputter[i]) * TailTaper(t, r.Duration);
    if (r.PulseHz > 0) env *= 0.7f + 0.3f * pulse.Sine(r.PulseHz, kRate);
    motor[i] = v * env;
  }
  AddAt(out, motor, 0.01f, 1.0f, kEffectRate);
  AddEcho(out, 0.8f, 0.5f, 0.25f, kEffectRate);
  return out;
}

Buffer Missile1(Noise& n) { return Rocket(n, {1.1f, 0.35f, 2600, 1100, 500, 0, 0}); }
Buffer Missile2(Noise& n) { return Rocket(n, {1.4f, 0.5f, 2000, 800, 380, 0, 0}); }
Buffer Missile3(Noise& n) { return Rocket(n, {0.8f, 0.2f, 4200, 1800, 700, 0, 0}); }
Buffer Missile4(Noise& n) { return Rocket(n, {1.0f, 0.3f, 3200, 1400, 600, 1900, 0}); }
Buffer Missile5(Noise& n) { return Rocket(n, {1.5f, 0.7f, 2800, 1000, 450, 0, 7}); }

constexpr EffectRecipe kRecipes[] = {
    {"Gun1", -2.0f, Gun1},         {"Gun2", -4.0f, Gun2},         {"Gun3", -1.5f, Gun3},
    {"Gun4", -1.5f, Gun4},         {"Plazma1", -3.0f, Plazma1},   {"Plazma2", -3.0f, Plazma2},
    {"Plazma3", -1.0f, Plazma3},   {"Plazma4", -3.0f, Plazma4},   {"Plazma5", -2.0f, Plazma5},
    {"Electro1", -3.0f, Electro1}, {"Electro2", -1.5f, Electro2}, {"Bomb1", -4.0f, Bomb1},
    {"Bomb2", -3.0f, Bomb2},       {"Missile1", -3.0f, Missile1}, {"Missile2", -2.5f, Missile2},
    {"Missile3", -3.0f, Missile3}, {"Missile4", -3.0f, Missile4}, {"Missile5", -3.0f, Missile5},
};

}  // namespace

std::span<const EffectRecipe> WeaponRecipes() { return kRecipes; }

}  // namespace kelvarn::makedata::synth

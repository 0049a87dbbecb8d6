#pragma once
// The layers the game's sound effects are built from: filtered noise bursts,
// pitched thumps, ringing metal, crackle, bubbles, rumble and tone sweeps.
// Everything here runs at the effect sample rate.
#include "synth.h"

namespace kelvarn::makedata::synth {

constexpr int kEffectRate = 22050;
constexpr float kRate = static_cast<float>(kEffectRate);

enum class Pass { Low, Band, High };

// Noise through a filter whose cutoff glides from CutStart to CutEnd.
struct NoiseShape {
  float Duration = 0.5f;
  float Attack = 0.002f;
  float Decay = 0.1f;  // time constant of the fall, seconds
  float CutStart = 2000, CutEnd = 2000, CutTau = 0.1f;
  float Q = 0.7f;
  Pass Mode = Pass::Low;
};
Buffer FilteredNoise(Noise& n, const NoiseShape& s);

// A sine whose pitch falls from `fromHz` to `toHz`: the body of a blast or shot.
Buffer Thump(float duration, float fromHz, float toHz, float glideTau, float attack, float decay);

// A struck metal plate: inharmonic partials, each dying at its own rate, and
// a short scrape of noise at the strike. Lasts at least until the ring has died.
Buffer MetalModes(Noise& n, float baseHz, float decay, float brightness, float duration);

// Sparse pops and clicks, densest at the start and dying away.
Buffer Crackle(Noise& n, float duration, float perSecond, float decay, float centerHz);

// Rising little chirps of air in water.
Buffer Bubbles(Noise& n, int count, float spread, float lowHz, float highHz, float duration);

// Deep, uneven rumble: low-passed noise with a slow random swell.
Buffer Rumble(Noise& n, float duration, float cutoffHz, float attack, float decay, float flutterHz);

// Smoothed random values changing about `hz` times a second, in [-1, 1].
Buffer SlowRandom(Noise& n, float duration, float hz);

}  // namespace kelvarn::makedata::synth

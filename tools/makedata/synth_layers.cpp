/*
 * Builds the reusable layers the effect recipes mix: swept filtered noise, pitched thumps,
 * metallic rings, crackle, bubbles, smooth random curves and low rumbles. Each takes its
 * randomness only from the Noise passed in, in a fixed order of draws, so a given seed rebuilds
 * the same layer. Durations are turned into samples at kEffectRate, while time within a layer is
 * measured against kRate.
 */
#include "synth_layers.h"

#include <algorithm>

namespace kelvarn::makedata::synth {

Buffer FilteredNoise(Noise& n, const NoiseShape& s) {
  Buffer out(Samples(s.Duration, kEffectRate));
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The cutoff is recomputed every sample, gliding from CutStart toward CutEnd with time
    // constant CutTau.
    f.Set(Glide(s.CutStart, s.CutEnd, t, s.CutTau), s.Q, kRate);
    const Svf::Out o = f.Process(n.White());
    // Any mode other than Low and Band takes the high-pass output.
    const float v = s.Mode == Pass::Low ? o.Low : s.Mode == Pass::Band ? o.Band : o.High;
    out[i] = v * AttackDecay(t, s.Attack, s.Decay) * TailTaper(t, s.Duration);
  }
  return out;
}

Buffer Thump(float duration, float fromHz, float toHz, float glideTau, float attack, float decay) {
  Buffer out(Samples(duration, kEffectRate));
  Oscillator osc;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    out[i] = osc.Sine(Glide(fromHz, toHz, t, glideTau), kRate) * AttackDecay(t, attack, decay) * TailTaper(t, duration);
  }
  return out;
}

Buffer MetalModes(Noise& n, float baseHz, float decay, float brightness, float duration) {
  // Partials of a thin plate, roughly; each a little off so no two hits match.
  constexpr float kRatios[] = {1.0f, 1.59f, 2.14f, 2.30f, 2.65f, 2.92f, 3.60f, 4.15f, 5.40f, 6.21f};
  // The buffer lasts at least eight times the decay constant, e.g. decay 0.06 with duration 0.25
  // gives 0.48 s, so a short duration does not cut the ring off.
  Buffer out(Samples(std::max(duration, 8.0f * decay), kEffectRate));  // long enough to die away
  for (size_t m = 0; m < std::size(kRatios); ++m) {
    const float hz = baseHz * kRatios[m] * n.Range(0.98f, 1.02f);
    // Partials at or above 0.45 of the rate are skipped so none reaches the Nyquist limit.
    if (hz > 0.45f * kRate) continue;
    // Higher partials die faster and sound softer: partial m's time constant is decay over 1 +
    // 0.35m, and its gain falls as brightness to the power m.
    const float tau = decay / (1.0f + 0.35f * static_cast<float>(m)) * n.Range(0.7f, 1.3f);
    const float gain = std::pow(brightness, static_cast<float>(m)) * n.Range(0.6f, 1.0f);
    // Each partial starts at a random phase so they do not all peak together at the strike.
    Oscillator osc(n.Uniform());
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      out[i] += gain * osc.Sine(hz, kRate) * AttackDecay(t, 0.0005f, tau);
    }
  }
  NoiseShape strike{.Duration = std::min(duration, 0.05f), .Attack = 0.0003f, .Decay = 0.004f,
                    .CutStart = baseHz * 4, .CutEnd = baseHz * 2, .CutTau = 0.01f, .Q = 0.9f, .Mode = Pass::High};
  AddAt(out, FilteredNoise(n, strike), 0, 1.2f, kEffectRate);
  return out;
}

Buffer Crackle(Noise& n, float duration, float perSecond, float decay, float centerHz) {
  Buffer pops(Samples(duration, kEffectRate));
  for (size_t i = 0; i < pops.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // At the start a pop begins perSecond/kRate times per sample on average, a rate that falls by
    // a factor of e every decay seconds.
    const float chance = perSecond / kRate * std::exp(-t / decay);
    if (n.Uniform() < chance) {
      // a pop is a few samples of sharp noise of random weight
      const float w = n.Range(0.2f, 1.0f);
      // Each pop lasts 2 to 25 samples, clipped at the buffer's end; overlapping pops add.
      const size_t len = 2 + static_cast<size_t>(n.Uniform() * 24);
      for (size_t k = 0; k < len && i + k < pops.size(); ++k) pops[i + k] += w * n.White();
    }
  }
  Svf f;
  f.Set(centerHz, 0.8f, kRate);
  // One band-pass over all the pops gives them a common colour around centerHz.
  for (float& v : pops) v = f.Process(v).Band;
  return pops;
}

Buffer Bubbles(Noise& n, int count, float spread, float lowHz, float highHz, float duration) {
  Buffer out(Samples(duration, kEffectRate));
  for (int b = 0; b < count; ++b) {
    // Starts are uniform over 0..spread seconds; a bubble running past duration is cut by the
    // resize below, since AddAt grows out.
    const float start = n.Uniform() * spread;
    const float hz0 = n.Range(lowHz, highHz);
    const float len = n.Range(0.02f, 0.06f);
    const float gain = n.Range(0.3f, 1.0f);
    Oscillator osc;
    Buffer one(Samples(len * 3, kEffectRate));
    for (size_t i = 0; i < one.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      // a bubble rings up in pitch as it frees itself
      one[i] = osc.Sine(hz0 * (1.0f + 1.5f * t / len), kRate) * AttackDecay(t, 0.001f, len * 0.6f);
    }
    AddAt(out, one, start, gain, kEffectRate);
  }
  out.resize(Samples(duration, kEffectRate));
  return out;
}

Buffer SlowRandom(Noise& n, float duration, float hz) {
  Buffer out(Samples(duration, kEffectRate));
  // step is the count of samples between random points, at least 1; between them the value eases
  // by a raised cosine, staying in [-1, 1).
  const size_t step = std::max<size_t>(1, static_cast<size_t>(kRate / hz));
  float a = n.White(), b = n.White();
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t k = i % step;
    // At each step boundary the old target becomes the new start and a fresh target is drawn; the
    // first segment uses the two initial draws.
    if (k == 0 && i > 0) {
      a = b;
      b = n.White();
    }
    out[i] = a + (b - a) * SmoothStep(static_cast<float>(k), 0, static_cast<float>(step));
  }
  return out;
}

Buffer Rumble(Noise& n, float duration, float cutoffHz, float attack, float decay, float flutterHz) {
  Buffer out(Samples(duration, kEffectRate));
  const Buffer swell = SlowRandom(n, duration, flutterHz);
  Svf f;
  // Two matching low-passes in series roll off more steeply than one.
  f.Set(cutoffHz, 0.6f, kRate);
  Svf f2;
  f2.Set(cutoffHz, 0.6f, kRate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float v = f2.Process(f.Process(n.White()).Low).Low;
    // The swell moves the level between 0.3 and 1.0 times the envelope.
    out[i] = v * (0.65f + 0.35f * swell[i]) * AttackDecay(t, attack, decay) * TailTaper(t, duration);
  }
  return out;
}

}  // namespace kelvarn::makedata::synth

#pragma once
// A small synthesis kit for the game's sound effects: deterministic noise,
// oscillators with pitch sweeps, filters, envelopes, a room echo, and the
// 16-bit PCM WAV encoding the mixer loads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvarn::makedata::synth {

using Buffer = std::vector<float>;

constexpr double kPi = 3.14159265358979323846;

// Deterministic noise and random draws (splitmix64): the same numbers on
// every machine for a given seed.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }  // [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  float White() { return 2.0f * Uniform() - 1.0f; }  // [-1, 1)

 private:
  uint64_t state_;
};

// A seed of its own for each named sound, so that no sound depends on the
// order in which the others are made.
uint64_t SeedFor(uint64_t seed, std::string_view name);

// Topology-preserving state-variable filter; the cutoff may move every sample.
class Svf {
 public:
  struct Out {
    float Low, Band, High;
  };
  void Set(float cutoffHz, float q, float rate);
  Out Process(float x);

 private:
  float a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  float ic1_ = 0, ic2_ = 0;
};

// One-pole low-pass; the high-pass is the input minus it.
class OnePole {
 public:
  void Set(float cutoffHz, float rate) { a_ = 1.0f - static_cast<float>(std::exp(-2.0 * kPi * cutoffHz / rate)); }
  float Low(float x) { return y_ += a_ * (x - y_); }
  float High(float x) { return x - Low(x); }

 private:
  float a_ = 1, y_ = 0;
};

// A sine/saw oscillator whose frequency may change every sample. The saw is
// band-limited (polyBLEP) so that sweeps do not alias.
class Oscillator {
 public:
  explicit Oscillator(float phase = 0) : phase_(phase) {}
  float Sine(float hz, float rate);
  float Saw(float hz, float rate);
  float Square(float hz, float rate);

 private:
  float phase_;  // 0..1
};

// Exponential glide from `from` to `to` with time constant `tau` seconds.
inline float Glide(float from, float to, float t, float tau) {
  return to + (from - to) * std::exp(-t / tau);
}

// Rises linearly over `attack`, then falls exponentially with time constant `tau`.
inline float AttackDecay(float t, float attack, float tau) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Smooth rise 0..1 between t0 and t1 (raised cosine).
float SmoothStep(float t, float t0, float t1);

// 1, falling smoothly to 0 over the last fifth of `duration`: a layer cut to
// length ends without a step.
inline float TailTaper(float t, float duration) { return 1.0f - SmoothStep(t, 0.8f * duration, duration); }

size_t Samples(float seconds, int rate);
// Mixes `src` into `dst` from `atSeconds` on, growing `dst` as needed; the last
// 10 ms of `src` fade out.
void AddAt(Buffer& dst, const Buffer& src, float atSeconds, float gain, int rate);
float Peak(const Buffer& b);
float Rms(const Buffer& b);
void Scale(Buffer& b, float gain);
// Soft saturation that thickens loud layers without hard clipping.
void Saturate(Buffer& b, float drive);
// Removes any offset and rumble below ~20 Hz.
void RemoveDc(Buffer& b, int rate);
// Cuts the tail once it has fallen `belowPeakDb` under the peak for good.
void TrimTail(Buffer& b, float belowPeakDb);
void FadeIn(Buffer& b, float seconds, int rate);
void FadeOut(Buffer& b, float seconds, int rate);
// A small, dense echo of open air (parallel combs into all-passes); `mix` of it is added.
void AddEcho(Buffer& b, float decaySeconds, float damping, float mix, int rate);

// Holds a stereo pair under `ceiling` (linear) by turning the gain down
// smoothly just before each peak (5 ms look-ahead) and back up over ~80 ms.
void Limit(Buffer& left, Buffer& right, float ceiling, int rate);

// RIFF WAV, 16-bit PCM, mono.
std::vector<uint8_t> EncodeWav16(const Buffer& b, int rate);

}  // namespace kelvarn::makedata::synth

/*
 * Implements the kit declared in synth.h: per-name seeds, the state-variable filter, band-limited
 * oscillators, envelopes, buffer mixing and level tools, the room echo, a stereo look-ahead
 * limiter and the WAV encoder. Filters and oscillators keep state between calls, so each instance
 * follows one signal in time order and may have its cutoff or pitch changed every sample. Buffer
 * edits act in place, and AddAt and AddEcho grow the buffer they write to.
 */
#include "synth.h"

#include <algorithm>
#include <deque>

namespace kelvarn::makedata::synth {

// Mixing the seed into the offset basis first makes the same name hash differently under each
// global seed.
uint64_t SeedFor(uint64_t seed, std::string_view name) {
  uint64_t h = 1469598103934665603ull ^ seed;  // FNV-1a over the name
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

void Svf::Set(float cutoffHz, float q, float rate) {
  // Cutoff is clamped to 10 Hz..0.45 of the rate, keeping tan's argument below pi/2 so g stays
  // finite; q under 0.05 is raised so k_ stays bounded.
  const float fc = std::clamp(cutoffHz, 10.0f, 0.45f * rate);
  const float g = static_cast<float>(std::tan(kPi * fc / rate));
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// ic1_ and ic2_ are the two integrator states; the result is low (v2), band (v1) and high, the
// high being the input minus the damped band and the low.
Svf::Out Svf::Process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

namespace {

// Correction of a saw's jump, spread over the samples next to it.
float PolyBlep(float t, float dt) {
  // The saw jumps at the phase wrap; this polynomial smooths that step over the first dt of the
  // cycle and the last dt before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0;
}

}  // namespace

float Oscillator::Sine(float hz, float rate) {
  const float out = static_cast<float>(std::sin(2.0 * kPi * phase_));
  phase_ += hz / rate;
  phase_ -= std::floor(phase_);
  return out;
}

float Oscillator::Saw(float hz, float rate) {
  // The step is capped at half a cycle so PolyBlep's two windows never overlap.
  const float dt = std::min(hz / rate, 0.5f);
  const float out = 2.0f * phase_ - 1.0f - PolyBlep(phase_, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return out;
}

float Oscillator::Square(float hz, float rate) {
  const float dt = std::min(hz / rate, 0.5f);
  // The square also falls at phase 0.5, so a second correction, taken at the phase shifted by
  // half, smooths that edge.
  float half = phase_ + 0.5f;
  half -= std::floor(half);
  const float out = (phase_ < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(half, dt);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return out;
}

float SmoothStep(float t, float t0, float t1) {
  if (t <= t0) return 0;
  if (t >= t1) return 1;
  return 0.5f - 0.5f * static_cast<float>(std::cos(kPi * (t - t0) / (t1 - t0)));
}

// Negative durations give 0 samples; the added 0.5 rounds to the nearest sample.
size_t Samples(float seconds, int rate) { return static_cast<size_t>(std::max(0.0f, seconds) * rate + 0.5f); }

void AddAt(Buffer& dst, const Buffer& src, float atSeconds, float gain, int rate) {
  const size_t start = Samples(atSeconds, rate);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  // the layer's last moments fade, so that no layer stops with a step
  const size_t fade = std::min(src.size() / 4, Samples(0.01f, rate));
  for (size_t i = 0; i < src.size(); ++i) {
    const size_t left = src.size() - i;
    // left counts down to 1 at the last sample, so the gain there is a small fraction of full
    // rather than zero.
    const float g = left < fade ? gain * SmoothStep(static_cast<float>(left), 0, static_cast<float>(fade)) : gain;
    dst[start + i] += g * src[i];
  }
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float v : b) p = std::max(p, std::fabs(v));
  return p;
}

float Rms(const Buffer& b) {
  if (b.empty()) return 0;
  double s = 0;
  for (float v : b) s += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
}

void Scale(Buffer& b, float gain) {
  for (float& v : b) v *= gain;
}

void Saturate(Buffer& b, float drive) {
  // Dividing by tanh(drive) maps 1 back to 1, so a peak normalised to 1 stays at full scale while
  // lower levels are pushed up.
  const float norm = 1.0f / std::tanh(drive);
  for (float& v : b) v = std::tanh(drive * v) * norm;
}

void RemoveDc(Buffer& b, int rate) {
  OnePole hp;
  hp.Set(20.0f, static_cast<float>(rate));
  for (float& v : b) v = hp.High(v);
}

void TrimTail(Buffer& b, float belowPeakDb) {
  // belowPeakDb is expected negative; e.g. -60 puts the floor at a thousandth of the peak. A
  // silent buffer has floor 0 and is left whole.
  const float floor = Peak(b) * std::pow(10.0f, belowPeakDb / 20.0f);
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
  b.resize(end);
}

void FadeIn(Buffer& b, float seconds, int rate) {
  const size_t n = std::min(b.size(), Samples(seconds, rate));
  for (size_t i = 0; i < n; ++i) b[i] *= SmoothStep(static_cast<float>(i), 0, static_cast<float>(n));
}

void FadeOut(Buffer& b, float seconds, int rate) {
  const size_t n = std::min(b.size(), Samples(seconds, rate));
  for (size_t i = 0; i < n; ++i) {
    b[b.size() - 1 - i] *= SmoothStep(static_cast<float>(i), 0, static_cast<float>(n));
  }
}

void AddEcho(Buffer& b, float decaySeconds, float damping, float mix, int rate) {
  constexpr float kCombMs[] = {29.7f, 37.1f, 41.1f, 43.7f, 47.9f};
  constexpr float kAllPassMs[] = {5.0f, 1.7f};
  FadeOut(b, 0.01f, rate);  // the dry sound must not stop with a step the echo would repeat
  const size_t tail = Samples(decaySeconds, rate);
  const size_t n = b.size() + tail;
  Buffer wet(n, 0.0f);
  for (float ms : kCombMs) {
    const size_t d = Samples(ms * 0.001f, rate);
    // Each comb's feedback makes it fall 60 dB over decaySeconds: g = 10^(-3 delay/decay), e.g.
    // 29.7 ms under a 0.5 s decay gives about 0.66.
    const float g = static_cast<float>(std::pow(10.0, -3.0 * (ms * 0.001) / decaySeconds));
    Buffer line(d, 0.0f);
    float lp = 0;
    for (size_t i = 0, pos = 0; i < n; ++i) {
      const float in = i < b.size() ? b[i] : 0.0f;
      const float out = line[pos];
      // The one-pole in the feedback path takes off highs on every pass; damping 0 leaves them,
      // values near 1 remove more.
      lp += (1.0f - damping) * (out - lp);
      line[pos] = in + g * lp;
      wet[i] += out;
      if (++pos == d) pos = 0;
    }
  }
  for (float ms : kAllPassMs) {
    const size_t d = Samples(ms * 0.001f, rate);
    Buffer line(d, 0.0f);
    for (size_t i = 0, pos = 0; i < n; ++i) {
      const float delayed = line[pos];
      const float in = wet[i];
      // An all-pass with gain 0.7 smears the comb echoes in time without changing their overall
      // level.
      line[pos] = in + 0.7f * delayed;
      wet[i] = delayed - 0.7f * line[pos];
      if (++pos == d) pos = 0;
    }
  }
  b.resize(n, 0.0f);
  // The five comb outputs were summed, so the wet signal is divided by their count before mix is
  // applied.
  const float g = mix / static_cast<float>(std::size(kCombMs));
  for (size_t i = 0; i < n; ++i) b[i] += g * wet[i];
}

void Limit(Buffer& left, Buffer& right, float ceiling, int rate) {
  const size_t n = std::min(left.size(), right.size());
  const size_t ahead = std::max<size_t>(1, Samples(0.005f, rate));
  Buffer want(n);
  for (size_t i = 0; i < n; ++i) {
    const float peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
    // want is the gain each sample needs on its own to keep the louder channel under ceiling.
    want[i] = peak > ceiling ? ceiling / peak : 1.0f;
  }
  // the least gain wanted over the next `ahead` samples...
  Buffer least(n);
  std::deque<size_t> window;  // positions of rising wanted gains, the least first
  // Walking backwards with a monotonic queue gives least[i], the smallest wanted gain from i
  // through i+ahead-1, in amortised constant time per sample.
  for (size_t i = n; i-- > 0;) {
    while (!window.empty() && want[window.back()] >= want[i]) window.pop_back();
    window.push_back(i);
    if (window.front() >= i + ahead) window.pop_front();
    least[i] = want[window.front()];
  }
  // ...averaged over the last `ahead` samples, which stays at or below what every peak needs
  const float release = 1.0f - static_cast<float>(std::exp(-1.0 / (0.08 * rate)));
  double sum = 0;
  float gain = 1;
  for (size_t i = 0; i < n; ++i) {
    sum += least[i];
    if (i >= ahead) sum -= least[i - ahead];
    const float smooth = static_cast<float>(sum / static_cast<double>(std::min(i + 1, ahead)));
    const float target = std::min(smooth, least[i]);
    // Gain drops at once to any lower target and recovers toward it with an 80 ms time constant.
    gain = target < gain ? target : gain + (target - gain) * release;
    left[i] *= gain;
    right[i] *= gain;
  }
}

std::vector<uint8_t> EncodeWav16(const Buffer& b, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  tag("RIFF");
  // The RIFF size counts what follows this field: "WAVE", the 24-byte fmt chunk and the 8-byte
  // data header, then the samples.
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<uint32_t>(rate));
  put32(static_cast<uint32_t>(rate) * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  for (float v : b) {
    // Samples are clamped to plus or minus 1 and rounded, so -1 becomes -32767 and never -32768.
    const long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    put16(static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return out;
}

}  // namespace kelvarn::makedata::synth

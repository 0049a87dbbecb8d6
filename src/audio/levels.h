#pragma once
// Sound levels are hundredths of a decibel: 0 is full, -10000 is silence.
// Pan uses the same scale: the far channel is lowered by |pan| hundredths.
#include <cstdint>

namespace kelvarn {

constexpr int32_t kSilentLevel = -10000;
constexpr int32_t kFullPan = 10000;
constexpr int32_t kMixRate = 44100;        // the device's frames per second
constexpr int32_t kMinFrequency = 100;     // playback frequencies are held in this range
constexpr int32_t kMaxFrequency = 200000;

struct StereoGain {
  float Left = 0, Right = 0;
};

// Linear gain of a level; levels above 0 play at full, at or below -10000 not at all.
float GainOfLevel(int32_t hundredths);

// Gains of both channels for a volume and a pan (negative pans to the left),
// each clamped to its range first.
StereoGain PanGains(int32_t volume, int32_t pan);

// 32.32 fixed-point step through a sample per output frame. Frequency 0 plays
// the sample at its own rate.
uint64_t PlaybackStep(int32_t frequency, int32_t sampleRate);

}  // namespace kelvarn

/*
 * Converts hundredths of a decibel to linear gain as 10^(h/2000); for example, -600 gives about
 * 0.501. Also turns a frequency into a 32.32 playback step.
 */
#include "audio/levels.h"

#include <algorithm>
#include <cmath>

namespace kelvarn {

float GainOfLevel(int32_t hundredths) {
  if (hundredths >= 0) return 1.0f;
  if (hundredths <= kSilentLevel) return 0.0f;
  return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}

StereoGain PanGains(int32_t volume, int32_t pan) {
  volume = std::clamp(volume, kSilentLevel, 0);
  pan = std::clamp(pan, -kFullPan, kFullPan);
  // Panning right lowers the left channel and the other way round.
  return {GainOfLevel(volume - std::max(pan, 0)), GainOfLevel(volume + std::min(pan, 0))};
}

uint64_t PlaybackStep(int32_t frequency, int32_t sampleRate) {
  const int64_t f = frequency == 0 ? sampleRate : std::clamp(frequency, kMinFrequency, kMaxFrequency);
  // For example, a 22050 Hz sample played at its own rate gives 1<<31, which is half a source
  // frame per output frame.
  return (static_cast<uint64_t>(f) << 32) / kMixRate;
}

}  // namespace kelvarn

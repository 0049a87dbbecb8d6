#pragma once
// A sound effect decoded from its 16-bit PCM RIFF WAV bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace kelvarn {

struct SoundSample {
  std::string Name;
  int32_t Rate = 0;      // the sample's own frames per second
  int32_t Channels = 0;  // 1 or 2
  int64_t Frames = 0;
  // Interleaved frames, plus one silent frame past the end so that
  // interpolation may always read the frame after the one it stands on.
  std::vector<int16_t> Data;
};

// Parses a RIFF WAV file of 16-bit PCM, mono or stereo, with the plain or the
// extended (WAVE_FORMAT_EXTENSIBLE) format header. On a fault returns false
// and describes it in `fault`; reads nothing outside `bytes`.
bool ParseWave(const uint8_t* bytes, size_t size, SoundSample& out, std::string& fault);

}  // namespace kelvarn

#pragma once
// Sound effects and music.
#include <array>
#include <atomic>
#include <cstdint>

namespace kelvarn {

// One SoundPlay call as it was asked for; kept so tests can see what was played.
struct SoundCall {
  int32_t Volume = 0;
  float X = 0;
  char Name[16] = {};
};

struct Audio {
  bool BassReady = false;                // the music can be played
  std::atomic<int32_t> MusicRestart{0};  // negative: start the music at the end of this frame

  std::array<SoundCall, 256> SoundLog;  // the latest calls, a ring
  int64_t SoundLogCount = 0;            // calls since start
};

}  // namespace kelvarn

#pragma once
// Sound effects and music.
#include <atomic>
#include <cstdint>

namespace kelvarn {

struct Audio {
  bool BassReady = false;                // the music can be played
  std::atomic<int32_t> MusicRestart{0};  // negative: start the music at the end of this frame
};

}  // namespace kelvarn

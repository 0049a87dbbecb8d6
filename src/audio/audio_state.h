#pragma once
// Sound effects and music.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

namespace kelvarn {

// One sound the game played: as it was asked for and what it made of it;
// kept so tests can see what was played.
struct SoundCall {
  int32_t Volume = 0;
  float X = 0;
  char Name[16] = {};
  int32_t Pan = 0;         // hundredths of a decibel, negative to the left (before clamping)
  int32_t PlayVolume = 0;  // hundredths of a decibel (before clamping)
  int32_t Frequency = 0;   // 0: the sample's own
};

// The audio device, its mixer, the effects and the music streams (audio_engine.h).
struct AudioEngine;
struct AudioEngineDeleter {
  void operator()(AudioEngine* engine) const;
};

struct Audio {
  bool MusicReady = false;               // the music can be played
  std::atomic<int32_t> MusicRestart{0};  // negative: start the music at the end of this frame
  uint32_t MusicStream = 0;              // handle of the current music stream, 0 when there is none
  int32_t StreamVolume = 0;              // the music's volume as last set, 0..100
  bool MusicLowered = false;             // the music plays at its lowered volume (a lost game)

  std::array<SoundCall, 256> SoundLog;  // the latest sounds, a ring (RecordSound)
  int64_t SoundLogCount = 0;            // calls since start

  // Declared last: closing the device must come before the fields above go.
  std::unique_ptr<AudioEngine, AudioEngineDeleter> Engine;
};

}  // namespace kelvarn

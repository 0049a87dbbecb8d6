#pragma once
// The mixer behind the audio device: a fixed set of voices playing sound
// effects at their own volume, pan and frequency, plus the music stream.
// The game thread queues plays; the audio callback starts and mixes them.
// Mixing never allocates and never waits.
#include <array>
#include <cstdint>

#include "audio/sample_bank.h"
#include "audio/spsc_ring.h"

namespace kelvarn {

class MusicStreams;

constexpr int32_t kVoiceCount = 32;

struct MixerVoice {
  int32_t Sample = -1;    // -1: the voice is free
  uint64_t Position = 0;  // frames into the sample, 32.32 fixed point
  uint64_t Step = 0;      // per output frame, 32.32 fixed point
  float GainLeft = 0, GainRight = 0;
  uint64_t Serial = 0;    // order of starting: the smallest is the oldest
};

class Mixer {
 public:
  // `bank` must not change while the device runs once plays have been queued.
  Mixer(const SampleBank& bank, MusicStreams* music) : bank_(bank), music_(music) {}

  // Game thread: queues a play of sample `sample` with volume and pan in
  // hundredths of a decibel and a playback frequency (0: the sample's own).
  // False when the queue is full (the play is dropped, never waited for).
  bool Play(int32_t sample, int32_t volume, int32_t pan, int32_t frequency);

  // Audio thread: fills `out` with `frames` interleaved stereo frames.
  void Mix(int16_t* out, int32_t frames);

  // Audio thread (or tests pulling the audio): the voices as they stand.
  const MixerVoice& Voice(int32_t i) const { return voices_[static_cast<size_t>(i)]; }

 private:
  struct PlayCommand {
    int32_t Sample = 0;
    int32_t Frequency = 0;
    float GainLeft = 0, GainRight = 0;
  };
  static constexpr int32_t kBlockFrames = 256;

  void StartVoice(const PlayCommand& command);
  void MixVoice(MixerVoice& voice, float* mix, int32_t frames);

  const SampleBank& bank_;
  MusicStreams* music_;
  SpscRing<PlayCommand, 512> commands_;
  std::array<MixerVoice, kVoiceCount> voices_{};
  uint64_t nextSerial_ = 1;
  std::array<float, kBlockFrames * 2> block_{};
};

}  // namespace kelvarn

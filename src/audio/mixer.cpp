/*
 * Play turns volume and pan into gains on the game thread and pushes a command into the ring. Mix,
 * on the audio thread, starts a voice for every queued command before mixing. It then sums the
 * voices and the music into a float block of at most 256 frames and clamps and rounds that block
 * to 16-bit output.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "audio/levels.h"
#include "audio/music_stream.h"

namespace kelvarn {

bool Mixer::Play(int32_t sample, int32_t volume, int32_t pan, int32_t frequency) {
  const StereoGain gain = PanGains(volume, pan);
  return commands_.Push({sample, frequency, gain.Left, gain.Right});
}

void Mixer::StartVoice(const PlayCommand& command) {
  // A free voice if there is one; else the oldest voice of the same sample;
  // else the oldest voice of all.
  MixerVoice* chosen = nullptr;
  MixerVoice* oldestSame = nullptr;
  MixerVoice* oldest = &voices_[0];
  for (MixerVoice& v : voices_) {
    if (v.Sample < 0) {
      chosen = &v;
      break;
    }
    if (v.Sample == command.Sample && (!oldestSame || v.Serial < oldestSame->Serial)) oldestSame = &v;
    if (v.Serial < oldest->Serial) oldest = &v;
  }
  // A busy sample therefore reuses its own oldest voice before it cuts off a voice playing another
  // sample.
  if (!chosen) chosen = oldestSame ? oldestSame : oldest;
  const SoundSample& s = bank_.Samples[static_cast<size_t>(command.Sample)];
  chosen->Sample = command.Sample;
  chosen->Position = 0;
  chosen->Step = PlaybackStep(command.Frequency, s.Rate);
  chosen->GainLeft = command.GainLeft;
  chosen->GainRight = command.GainRight;
  chosen->Serial = nextSerial_++;
}

void Mixer::MixVoice(MixerVoice& voice, float* mix, int32_t frames) {
  const SoundSample& s = bank_.Samples[static_cast<size_t>(voice.Sample)];
  const int16_t* data = s.Data.data();
  // end is the frame count in 32.32 form; for example, 1000 frames give 1000<<32, and the voice
  // stops once pos reaches it.
  const uint64_t end = static_cast<uint64_t>(s.Frames) << 32;
  const uint64_t step = voice.Step;
  const float gl = voice.GainLeft, gr = voice.GainRight;
  constexpr float kFrac = 1.0f / 4294967296.0f;
  uint64_t pos = voice.Position;
  int32_t i = 0;
  // Linear interpolation between the frame the position stands on and the
  // next one; the silent frame past the end keeps that read in bounds.
  if (s.Channels == 1) {
    for (; i < frames && pos < end; ++i, pos += step) {
      const size_t at = static_cast<size_t>(pos >> 32);
      // The low 32 bits of pos are the fraction of the way from frame at to frame at+1.
      const float t = static_cast<float>(static_cast<uint32_t>(pos)) * kFrac;
      const float a = data[at];
      const float v = a + (data[at + 1] - a) * t;
      mix[2 * i] += v * gl;
      mix[2 * i + 1] += v * gr;
    }
  } else {
    for (; i < frames && pos < end; ++i, pos += step) {
      // Stereo data is interleaved, so frame k starts at element 2k.
      const size_t at = 2 * static_cast<size_t>(pos >> 32);
      const float t = static_cast<float>(static_cast<uint32_t>(pos)) * kFrac;
      const float l = data[at], r = data[at + 1];
      mix[2 * i] += (l + (data[at + 2] - l) * t) * gl;
      mix[2 * i + 1] += (r + (data[at + 3] - r) * t) * gr;
    }
  }
  voice.Position = pos;
  // The voice is freed only after the loop, so a sample that ends mid-block adds nothing to the
  // rest of that block.
  if (pos >= end) voice.Sample = -1;
}

void Mixer::Mix(int16_t* out, int32_t frames) {
  PlayCommand command;
  while (commands_.Pop(command)) StartVoice(command);
  for (int32_t done = 0; done < frames;) {
    const int32_t n = std::min(kBlockFrames, frames - done);
    float* block = block_.data();
    // The block is cleared for each pass because the voices and the music add into it.
    std::fill_n(block, 2 * n, 0.0f);
    for (MixerVoice& v : voices_)
      if (v.Sample >= 0) MixVoice(v, block, n);
    if (music_) music_->MixInto(block, n);
    int16_t* o = out + 2 * done;
    for (int32_t i = 0; i < 2 * n; ++i)
      o[i] = static_cast<int16_t>(std::lrint(std::clamp(block[i], -32768.0f, 32767.0f)));
    done += n;
  }
}

}  // namespace kelvarn

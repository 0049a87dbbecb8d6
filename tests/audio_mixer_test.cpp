/*
 * Checks the software mixer that sums voices from a SampleBank into interleaved stereo 16-bit
 * frames. Each test builds a bank of synthetic samples, creates a Mixer over it, and queues plays
 * with Play(sample, volume, pan, frequency). It then calls Mix through MixFrames, and only after
 * that do queued plays show up in the output and in the voice pool. Expected levels come from
 * PanGains, so these tests check that the mixer applies those gains, not the gain curve itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/levels.h"
#include "audio/mixer.h"

using namespace kelvarn;

namespace {

// Frames is the value count divided by channels, so a partial trailing frame is dropped. One
// silent frame is appended past the end, as ParseWave also does, so interpolation at the last
// frame fades into zero.
SoundSample MakeSample(const char* name, int32_t rate, int32_t channels, std::vector<int16_t> samples) {
  SoundSample s;
  s.Name = name;
  s.Rate = rate;
  s.Channels = channels;
  s.Frames = static_cast<int64_t>(samples.size()) / channels;
  s.Data = std::move(samples);
  s.Data.resize(s.Data.size() + static_cast<size_t>(channels), 0);
  return s;
}

// The buffer holds frames * 2 values, left then right for each frame, and Mix fills all of them.
std::vector<int16_t> MixFrames(Mixer& mixer, int32_t frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
  mixer.Mix(out.data(), frames);
  return out;
}

// Scans backwards and returns the count of frames up to and including the last frame with any
// non-zero channel. If frames 0 to 9 sound and the rest are zero it returns 10; an all-silent
// buffer gives 0.
int32_t FramesUntilSilence(const std::vector<int16_t>& pcm) {
  for (size_t i = pcm.size() / 2; i > 0; --i)
    if (pcm[2 * i - 2] != 0 || pcm[2 * i - 1] != 0) return static_cast<int32_t>(i);
  return 0;
}

}  // namespace

TEST(AudioMixer, VolumeAndPanLevelEachChannel) {
  SampleBank bank;
  bank.Samples.push_back(MakeSample("Dc", 44100, 1, std::vector<int16_t>(64, 16000)));
  struct Case {
    int32_t volume, pan;
  };
  // Each case gets a fresh Mixer below, so no voice from an earlier case adds to the level being
  // checked.
  const Case cases[] = {{0, 0}, {-600, 0}, {0, 600}, {0, -2000}, {-1000, 12800}, {-1000, -12800}, {1495, 0}, {-10000, 0}};
  for (const Case& c : cases) {
    Mixer mixer(bank, nullptr);
    ASSERT_TRUE(mixer.Play(0, c.volume, c.pan, 0));
    const auto out = MixFrames(mixer, 16);
    const StereoGain gain = PanGains(c.volume, c.pan);
    // out[20] and out[21] are frame 10, well inside the 64-frame constant sample, so neither the
    // start nor the silent pad affects them.
    EXPECT_EQ(out[20], std::lrint(16000 * gain.Left)) << c.volume << " " << c.pan;
    EXPECT_EQ(out[21], std::lrint(16000 * gain.Right)) << c.volume << " " << c.pan;
  }
}

TEST(AudioMixer, OverlappingPlaysAddUpAndSaturate) {
  SampleBank bank;
  bank.Samples.push_back(MakeSample("Dc", 44100, 1, std::vector<int16_t>(64, 12000)));
  Mixer mixer(bank, nullptr);
  // The 64-frame sample outlasts each 8-frame mix, so every Play adds a voice while the earlier
  // ones still sound: 12000, then 24000, then 36000, which saturates.
  mixer.Play(0, 0, 0, 0);
  auto out = MixFrames(mixer, 8);
  EXPECT_EQ(out[0], 12000);
  mixer.Play(0, 0, 0, 0);
  out = MixFrames(mixer, 8);
  EXPECT_EQ(out[0], 24000);
  mixer.Play(0, 0, 0, 0);
  out = MixFrames(mixer, 8);
  EXPECT_EQ(out[0], 32767);  // clipped, not wrapped
}

TEST(AudioMixer, StereoSamplesKeepTheirChannels) {
  SampleBank bank;
  // Three stereo frames at volume 0 and pan 0 pass through unchanged, each channel on its own
  // side, and the fourth output frame is the silent pad.
  bank.Samples.push_back(MakeSample("Duo", 44100, 2, {1000, -2000, 1000, -2000, 1000, -2000}));
  Mixer mixer(bank, nullptr);
  mixer.Play(0, 0, 0, 0);
  const auto out = MixFrames(mixer, 4);
  EXPECT_EQ(out, (std::vector<int16_t>{1000, -2000, 1000, -2000, 1000, -2000, 0, 0}));
}

TEST(AudioMixer, ResamplesByLinearInterpolation) {
  SampleBank bank;
  bank.Samples.push_back(MakeSample("Ramp", 44100, 1, {0, 1000, 2000, 3000}));
  bank.Samples.push_back(MakeSample("HalfRate", 22050, 1, {0, 1000, 2000, 3000}));
  // At half the device rate every second output frame lies halfway between two sample frames;
  // the last frame fades into the silence past the end.
  const std::vector<int16_t> half{0, 500, 1000, 1500, 2000, 2500, 3000, 1500, 0, 0};
  // Two routes must give the same half-speed output: sample 0 at 44100 Hz played at frequency
  // 22050, and sample 1 recorded at 22050 Hz played at frequency 0.
  Mixer a(bank, nullptr);
  a.Play(0, 0, 0, 22050);
  auto out = MixFrames(a, 10);
  for (size_t i = 0; i < half.size(); ++i) EXPECT_EQ(out[2 * i], half[i]) << i;
  Mixer b(bank, nullptr);
  b.Play(1, 0, 0, 0);  // frequency 0: the sample's own 22050 Hz
  out = MixFrames(b, 10);
  for (size_t i = 0; i < half.size(); ++i) EXPECT_EQ(out[2 * i], half[i]) << i;
}

TEST(AudioMixer, PlaybackFrequencySetsTheLength) {
  SampleBank bank;
  bank.Samples.push_back(MakeSample("Dc", 44100, 1, std::vector<int16_t>(1000, 8000)));
  bank.Samples.push_back(MakeSample("Low", 22050, 1, std::vector<int16_t>(1000, 8000)));
  struct Case {
    int32_t sample, frequency, frames;
  };
  // 1000 frames last 1000 * 44100 / frequency output frames.
  const Case cases[] = {{0, 0, 1000}, {0, 10000, 4410}, {0, 88200, 500}, {1, 0, 2000}, {1, 10000, 4410}};
  for (const Case& c : cases) {
    Mixer mixer(bank, nullptr);
    mixer.Play(c.sample, 0, 0, c.frequency);
    const auto out = MixFrames(mixer, 6000);
    // The tolerance of one frame covers the interpolated fade into the silent pad.
    EXPECT_NEAR(FramesUntilSilence(out), c.frames, 1) << c.sample << " at " << c.frequency;
    EXPECT_LT(mixer.Voice(0).Sample, 0) << "the voice is free again";
  }
}

TEST(AudioMixer, SlowerPlaybackLowersThePitch) {
  SampleBank bank;
  std::vector<int16_t> tone(44100);
  // At 44100 Hz a 441 Hz cycle spans 100 samples, so without the 0.1 phase every fiftieth sample
  // would be exactly zero and have no clear sign.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(10000 * std::sin(2 * M_PI * 441 * i / 44100.0 + 0.1));
  bank.Samples.push_back(MakeSample("Tone", 44100, 1, tone));
  Mixer mixer(bank, nullptr);
  mixer.Play(0, 0, 0, 22050);
  const auto out = MixFrames(mixer, 44100);
  int crossings = 0;
  // This counts sign changes between consecutive left values. Played at 22050, the 44100 output
  // frames cover only the first half second of the tone, 220.5 cycles, which is two crossings per
  // cycle, 441 in all.
  for (size_t i = 1; i < out.size() / 2; ++i) crossings += (out[2 * i - 2] < 0) != (out[2 * i] < 0);
  EXPECT_NEAR(crossings, 441, 2);  // 220.5 Hz for one second
}

TEST(AudioMixer, FullPoolTakesTheOldestVoiceOfTheSameSample) {
  SampleBank bank;
  // Each sample runs 100000 frames, so no voice ends and frees itself during the test.
  for (const char* name : {"A", "B", "C"}) bank.Samples.push_back(MakeSample(name, 44100, 1, std::vector<int16_t>(100000, 1)));
  Mixer mixer(bank, nullptr);
  mixer.Play(1, 0, 0, 0);  // B, the oldest of all
  // One B voice and kVoiceCount - 1 A voices fill the pool exactly, with B started first.
  for (int i = 0; i < kVoiceCount - 1; ++i) mixer.Play(0, 0, 0, 0);
  MixFrames(mixer, 1);
  // The smallest Serial among the A voices marks the oldest A; the test relies on Serial growing
  // with play order.
  uint64_t oldestA = ~0ull;
  for (int i = 0; i < kVoiceCount; ++i) {
    ASSERT_GE(mixer.Voice(i).Sample, 0);
    if (mixer.Voice(i).Sample == 0) oldestA = std::min(oldestA, mixer.Voice(i).Serial);
  }
  auto count = [&](int32_t sample) {
    int n = 0;
    for (int i = 0; i < kVoiceCount; ++i) n += mixer.Voice(i).Sample == sample;
    return n;
  };
  auto hasSerial = [&](uint64_t serial) {
    for (int i = 0; i < kVoiceCount; ++i)
      if (mixer.Voice(i).Sample >= 0 && mixer.Voice(i).Serial == serial) return true;
    return false;
  };
  // Another A replaces the oldest A, and B plays on.
  mixer.Play(0, 0, 0, 0);
  MixFrames(mixer, 1);
  EXPECT_EQ(count(0), kVoiceCount - 1);
  EXPECT_EQ(count(1), 1);
  EXPECT_FALSE(hasSerial(oldestA));
  // C has no voice of its own to take: the oldest voice of all (B) goes.
  mixer.Play(2, 0, 0, 0);
  MixFrames(mixer, 1);
  EXPECT_EQ(count(1), 0);
  EXPECT_EQ(count(2), 1);
  EXPECT_EQ(count(0), kVoiceCount - 1);
}

// Many plays with no Mix in between overflow the queue. Play returns false for the ones it refuses
// instead of blocking, and the bool sums as 0 or 1.
TEST(AudioMixer, AFullQueueDropsPlaysInsteadOfWaiting) {
  SampleBank bank;
  bank.Samples.push_back(MakeSample("Dc", 44100, 1, {1, 1}));
  Mixer mixer(bank, nullptr);
  int accepted = 0;
  for (int i = 0; i < 2000; ++i) accepted += mixer.Play(0, 0, 0, 0);
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 2000);
  MixFrames(mixer, 4);  // drains the queue
  // The queue is drained by the Mix above, so a new play is accepted again.
  EXPECT_TRUE(mixer.Play(0, 0, 0, 0));
}

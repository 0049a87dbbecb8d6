#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "../tests/audio_fixtures.h"
#include "sim/sound_play.h"

using namespace kelvarn;
using namespace kelvarn::audio_test;

namespace {

constexpr int32_t kCallbackFrames = 1024;  // what the SDL device asks for at a time

// A game with 8 effects (mono and stereo, 22050 and 44100 Hz, 3 s each) and a
// 4-second music track; 32 voices keep playing at mixed frequencies.
struct BenchRig : AudioRig {
  explicit BenchRig(bool music) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> effects;
    for (int i = 0; i < 8; ++i) {
      const int32_t rate = i % 2 ? 22050 : 44100;
      const int32_t channels = i % 4 < 2 ? 1 : 2;
      std::vector<int16_t> pcm(static_cast<size_t>(rate * 3 * channels));
      for (size_t k = 0; k < pcm.size(); ++k) pcm[k] = static_cast<int16_t>((k * 2654435761u) >> 20);
      effects.emplace_back("Fx" + std::to_string(i), MakeWave(rate, channels, pcm));
    }
    WriteArchive(Path("mdata.dat"), effects);
    if (music) WriteArchive(Path("m2data.dat"), {{"1", EncodeOgg(44100, 2, 4 * 44100, 441)}, {"2", EncodeOgg(44100, 2, 4 * 44100, 330)}});
    StartAudio(g().audio, g().platform, g().settings.MusicVolume);
    LoadSoundEffects(g().audio, g().platform);
    if (music) {
      g().audio.MusicRestart = -1;
      RestartMusicIfAsked(g().audio, ScreenMusic(app()), g().settings.MusicOn);
    }
  }

  void KeepVoicesPlaying(uint64_t round) {
    // Only the voices that ended are started again, so the pool stays full.
    for (int v = 0; v < kVoiceCount; ++v)
      if (g().audio.Engine->mixer.Voice(v).Sample < 0) {
        const int32_t frequency = (v + round) % 3 == 0 ? 10000 : 0;
        PlayEffect(g().audio, ("Fx" + std::to_string(v % 8)).c_str(), -(v * 100), (v - 16) * 500, frequency);
      }
  }

  void RestartMusicAtItsEnd() {
    if (g().audio.MusicRestart.load() < 0) RestartMusicIfAsked(g().audio, ScreenMusic(app()), g().settings.MusicOn);
  }
};

// One second of audio through the mixer, in device-sized callbacks: the time
// per iteration is the mixer's cost per second of sound.
void MixOneSecond(benchmark::State& state, bool music) {
  BenchRig rig(music);
  std::vector<int16_t> out(2 * kCallbackFrames);
  uint64_t round = 0;
  for (auto _ : state) {
    for (int32_t done = 0; done < kMixRate; done += kCallbackFrames) {
      state.PauseTiming();
      rig.KeepVoicesPlaying(round++);
      if (music) {
        rig.RestartMusicAtItsEnd();
        rig.WaitForDecoder();  // the decoder runs ahead on its own thread; its cost is measured below
      }
      state.ResumeTiming();
      rig.platform.PullAudio(out.data(), kCallbackFrames);
      benchmark::DoNotOptimize(out.data());
    }
  }
}

void BM_MixOneSecond32Voices(benchmark::State& state) { MixOneSecond(state, false); }
void BM_MixOneSecond32VoicesAndMusic(benchmark::State& state) { MixOneSecond(state, true); }

// One second of the music track decoded from Ogg Vorbis, on the decoder's thread in the game.
void BM_DecodeOneSecondOfMusic(benchmark::State& state) {
  const TempFolder temp;
  const std::string& folder = temp.path;
  const auto track = EncodeOgg(44100, 2, 44100, 441);
  WriteBytes(folder + "/m.ogg", track);
  std::vector<int16_t> out(2 * 44100);
  for (auto _ : state) {
    MusicDecoder decoder;
    decoder.Open(folder + "/m.ogg", 0, static_cast<int64_t>(track.size()));
    int32_t frames = 0;
    while (int32_t n = decoder.Read(out.data(), 4096)) frames += n;
    benchmark::DoNotOptimize(frames);
  }
}

}  // namespace

BENCHMARK(BM_MixOneSecond32Voices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixOneSecond32VoicesAndMusic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOneSecondOfMusic)->Unit(benchmark::kMillisecond);

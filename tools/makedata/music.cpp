// m2data.dat: the game's two music tracks, composed as notes, rendered through
// a General MIDI soundfont and stored as Ogg Vorbis: "1" in the game, "2" in
// the menus. The two are made side by side on two threads.
#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

#include "makedata.h"
#include "synth_score.h"

namespace kelvarn::makedata {

namespace {

constexpr float kTargetRmsDb = -17.5f;  // both tracks equally loud
constexpr float kCeilingDb = -1.5f;     // and never near clipping, even after encoding
constexpr float kQuality = 0.3f;        // about 110 kbit/s

std::vector<uint8_t> MakeTrack(const synth::Score& score, int serial) {
  synth::Stereo audio = synth::RenderScore(score, synth::SoundFontPath());
  const float rms = std::sqrt(0.5f * (std::pow(synth::Rms(audio.Left), 2.0f) + std::pow(synth::Rms(audio.Right), 2.0f)));
  const float gain = std::pow(10.0f, kTargetRmsDb / 20.0f) / std::max(rms, 1e-6f);
  synth::Scale(audio.Left, gain);
  synth::Scale(audio.Right, gain);
  synth::Limit(audio.Left, audio.Right, std::pow(10.0f, kCeilingDb / 20.0f), synth::kMusicRate);
  return synth::EncodeOggVorbis(audio, kQuality, serial);
}

}  // namespace

std::vector<DataEntry> MakeMusicEntries(uint64_t seed) {
  const synth::Score game = synth::ComposeGameTheme(seed);
  const synth::Score menu = synth::ComposeMenuTheme(seed + 1);
  std::vector<DataEntry> entries = {{"1", {}}, {"2", {}}};
  std::exception_ptr failure;
  std::thread second([&] {
    try {
      entries[1].Bytes = MakeTrack(menu, 2);
    } catch (...) {
      failure = std::current_exception();
    }
  });
  try {
    entries[0].Bytes = MakeTrack(game, 1);
  } catch (...) {
    second.join();
    throw;
  }
  second.join();
  if (failure) std::rethrow_exception(failure);
  return entries;
}

}  // namespace kelvarn::makedata

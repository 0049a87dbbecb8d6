// Renders a score through the General MIDI soundfont with libfluidsynth, into
// one loop whose end runs on into its start without a seam.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "synth_score.h"

namespace kelvarn::makedata::synth {

namespace {

constexpr double kPreRollSeconds = 6;    // what of the loop's end still sounds at its start
constexpr double kCrossfadeSeconds = 0.5;
constexpr double kEdgeSeconds = 0.004;   // the very ends fall to silence, so that no gap can click

struct Event {
  int64_t Sample;
  bool On;
  uint8_t Channel, Key, Velocity;
};

struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// The notes to play, the last few seconds of the loop once before it (at
// negative times) so that their tails carry over into the start.
std::vector<Event> Schedule(const Score& score) {
  const double loop = score.Seconds(score.LoopBeats);
  std::vector<Event> events;
  auto add = [&](const ScoreNote& n, double shift) {
    const double on = score.Seconds(n.Beat) + shift;
    const double off = score.Seconds(n.Beat + n.Length) + shift;
    events.push_back({std::llround(on * kMusicRate), true, n.Channel, n.Key, n.Velocity});
    events.push_back({std::llround(off * kMusicRate), false, n.Channel, n.Key, 0});
  };
  for (const ScoreNote& n : score.Notes) {
    add(n, 0);
    if (score.Seconds(n.Beat + n.Length) > loop - kPreRollSeconds) add(n, -loop);
  }
  // offs before ons at the same instant, so a repeated key strikes again
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.Sample != b.Sample ? a.Sample < b.Sample : (!a.On && b.On);
  });
  return events;
}

void Quiet(int, const char*, void*) {}

// The library's logging and its tables are global: set them up once, before
// two renderings may run side by side.
void PrepareLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, Quiet, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);
  });
}

}  // namespace

std::string SoundFontPath() {
  if (const char* p = std::getenv("KELVARN_SOUNDFONT"); p && *p) return p;
  return "/usr/share/sounds/sf2/TimGM6mb.sf2";
}

Stereo RenderScore(const Score& score, const std::string& soundFontPath) {
  PrepareLibrary();
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kMusicRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.6);
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), soundFontPath.c_str(), 1) == FLUID_FAILED) {
    throw std::runtime_error("cannot load the soundfont " + soundFontPath);
  }
  fluid_synth_t* s = synth.get();
  for (const ScorePart& p : score.Parts) {
    if (p.Channel != kDrumChannel) fluid_synth_program_change(s, p.Channel, p.Program);
    fluid_synth_cc(s, p.Channel, 7, p.Volume);
    fluid_synth_cc(s, p.Channel, 10, p.Pan);
    fluid_synth_cc(s, p.Channel, 91, p.Reverb);
    fluid_synth_cc(s, p.Channel, 93, p.Chorus);
  }

  const std::vector<Event> events = Schedule(score);
  const int64_t loop = std::llround(score.Seconds(score.LoopBeats) * kMusicRate);
  const int64_t start = std::min<int64_t>(0, events.empty() ? 0 : events.front().Sample);
  Buffer left(static_cast<size_t>(loop - start)), right(left.size());
  int64_t at = start;
  auto renderTo = [&](int64_t until) {
    while (at < until) {
      const int n = static_cast<int>(std::min<int64_t>(until - at, 4096));
      const size_t i = static_cast<size_t>(at - start);
      fluid_synth_write_float(s, n, left.data() + i, 0, 1, right.data() + i, 0, 1);
      at += n;
    }
  };
  for (const Event& e : events) {
    renderTo(std::min(e.Sample, loop));
    if (e.Sample >= loop) break;
    if (e.On) fluid_synth_noteon(s, e.Channel, e.Key, e.Velocity);
    else fluid_synth_noteoff(s, e.Channel, e.Key);
  }
  renderTo(loop);

  // The loop is the rendering from 0 on; its last moments are blended into the
  // moments just before 0, which lead straight into its first sample.
  const size_t zero = static_cast<size_t>(-start);
  const size_t fade = std::min(zero, static_cast<size_t>(kCrossfadeSeconds * kMusicRate));
  Stereo out{Buffer(left.begin() + static_cast<std::ptrdiff_t>(zero), left.end()),
             Buffer(right.begin() + static_cast<std::ptrdiff_t>(zero), right.end())};
  const size_t n = out.Left.size();
  for (size_t i = 0; i < fade; ++i) {
    const float t = SmoothStep(static_cast<float>(i), 0, static_cast<float>(fade));
    const size_t end = n - fade + i, before = zero - fade + i;
    out.Left[end] = (1 - t) * out.Left[end] + t * left[before];
    out.Right[end] = (1 - t) * out.Right[end] + t * right[before];
  }
  FadeIn(out.Left, kEdgeSeconds, kMusicRate);
  FadeIn(out.Right, kEdgeSeconds, kMusicRate);
  FadeOut(out.Left, kEdgeSeconds, kMusicRate);
  FadeOut(out.Right, kEdgeSeconds, kMusicRate);
  return out;
}

}  // namespace kelvarn::makedata::synth

#include "sim/sound_play.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/audio_engine.h"
#include "audio/sample_names.h"
#include "base/numeric.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr int kSlowMotionEffect = 3;

}  // namespace

void SoundPlay(Game& g, int32_t volume, const char* name, float x) {
#if defined(KELVARN_CHECKED)
  // Every name the game plays must be one the data file is made with.
  if (FindSampleName(name) < 0) {
    std::fprintf(stderr, "SoundPlay: no sample named \"%s\"\n", name);
    std::abort();
  }
#endif
  if (!g.settings.SoundOn) return;
  // Distance from the middle of the screen along the wrapped world.
  const auto d = static_cast<int32_t>(Round(WrapDeltaX(F32(x - (g.renderer.CameraLeft + 400.0)))));
  const auto q = static_cast<int32_t>(Round(1.5 * std::abs(d)));
  // A lost game and slow motion play every sound deeper, slower and a little quieter.
  const bool slow = g.frame.InGame &&
                    (g.frame.GameOver || g.player.TimedEffects[kSlowMotionEffect].Active) && !g.play.GameWon;
  SoundCall call;
  call.Volume = volume;
  call.X = x;
  std::strncpy(call.Name, name, sizeof call.Name - 1);
  call.Pan = 8 * d;
  call.Frequency = slow ? 10000 : 0;
  call.PlayVolume = volume + 15 * g.settings.SoundVolume - q - (slow ? 4200 : 4000);
  RecordSound(g.audio, call);
  PlayEffect(g.audio, name, call.PlayVolume, call.Pan, call.Frequency);
}

}  // namespace kelvarn

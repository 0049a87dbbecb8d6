#include "sim/player/timed_effects.h"

#include "audio/music.h"
#include "sim/game_passes.h"

namespace kelvarn {

void StartTimedEffect(Game& g, int32_t index, bool lowerMusic) {
  if (index < 0 || index >= kTimedEffectCount) return;
  TTimedEffect& e = g.player.TimedEffects[static_cast<size_t>(index)];
  if (index == kEffectSlowMotion && e.Active) {
    if (e.Elapsed > 2) e.Elapsed = 2;  // prolonged without easing in again
    return;
  }
  if (index == kEffectSlowMotion && lowerMusic && g.settings.MusicOn) LowerMusicVolume(g.audio, g.settings.MusicVolume);
  e.Active = 1;
  e.Elapsed = 0;
  if (index == kEffectSkyStrikes) e.Charges = 4;
  if (index == kEffectSeaMissiles) e.Charges = 8;
}

void TimedEffectsPass(Game&) {}

}  // namespace kelvarn

/*
 * Records each sound call in the game's SoundLog ring when sound is on; SoundLogCount counts every
 * call and, taken modulo the ring size, picks the slot to overwrite.
 */
#include "audio/sound_play.h"

#include <cstring>

#include "app/game.h"

namespace kelvarn {

void SoundPlay(Game& g, int32_t volume, const char* name, float x) {
  if (!g.settings.SoundOn) return;
  SoundCall& call = g.audio.SoundLog[static_cast<size_t>(g.audio.SoundLogCount) % g.audio.SoundLog.size()];
  call.Volume = volume;
  call.X = x;
  std::strncpy(call.Name, name, sizeof call.Name - 1);
  call.Name[sizeof call.Name - 1] = 0;
  ++g.audio.SoundLogCount;
}

}  // namespace kelvarn

#include "audio/music.h"

#include "app/game.h"
#include "audio/audio_engine.h"
#include "base/numeric.h"

namespace kelvarn {

namespace {

void SetStreamVolume(Game& g, int32_t volume) {
  g.audio.StreamVolume = volume;
  g.audio.Engine->music.SetVolume(volume);
}

}  // namespace

int32_t MusicStreamVolume(int32_t musicVolume) { return static_cast<int32_t>(Round(musicVolume * 100.0 / 273)); }

int32_t LoweredMusicStreamVolume(int32_t musicVolume) {
  return static_cast<int32_t>(Round(musicVolume * 0.2 * 100 / 273));
}

bool LocateMusicTrack(const Game& g, const char* track, int64_t& offset, int64_t& length) {
  const AudioEngine* e = g.audio.Engine.get();
  if (!e || !e->musicArchive.IsOpen()) return false;
  try {
    e->musicArchive.Locate(track, offset, length);
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}

void FreeMusic(Game& g) {
  if (!g.audio.BassReady) return;
  if (g.audio.MusicStream != 0) g.audio.Engine->music.Free();
  g.audio.MusicStream = 0;
}

void StartMusicTrack(Game& g, const char* track) {
  if (!g.audio.BassReady) return;
  FreeMusic(g);
  int64_t offset = 0, length = 0;
  if (!LocateMusicTrack(g, track, offset, length)) return;
  // Handles only grow, so that the mixer can tell old streams' frames from new ones.
  MusicStreams& music = g.audio.Engine->music;
  const uint32_t handle = ++g.audio.Engine->lastMusicStream;
  music.Create(handle, offset, length);
  music.Play(handle);
  if (!g.settings.MusicOn) music.Pause();
  g.audio.MusicStream = handle;
}

void RestartMusic(Game& g) { StartMusicTrack(g, g.shell.GameScreen == kScreenGame ? kGameTrack : kMenuTrack); }

void RestartMusicIfAsked(Game& g) {
  if (!g.audio.BassReady || g.audio.MusicRestart.load() >= 0) return;
  RestartMusic(g);
  g.audio.MusicRestart = 0;
}

void PauseMusic(Game& g) {
  if (g.audio.BassReady && g.audio.MusicStream != 0) g.audio.Engine->music.Pause();
}

void ResumeMusic(Game& g) {
  if (g.audio.BassReady && g.audio.MusicStream != 0) g.audio.Engine->music.Resume();
}

void RestoreMusicVolume(Game& g) {
  g.audio.MusicLowered = false;
  if (g.audio.BassReady) SetStreamVolume(g, MusicStreamVolume(g.settings.MusicVolume));
}

void LowerMusicVolume(Game& g) {
  g.audio.MusicLowered = true;
  if (g.audio.BassReady) SetStreamVolume(g, LoweredMusicStreamVolume(g.settings.MusicVolume));
}

void ApplyMusicSettings(Game& g) {
  if (g.audio.MusicLowered)
    LowerMusicVolume(g);
  else
    RestoreMusicVolume(g);
  if (g.settings.MusicOn)
    ResumeMusic(g);
  else
    PauseMusic(g);
}

bool MusicDecoderIdle(const Game& g) {
  return !g.audio.Engine || g.audio.Engine->music.DecoderIdle();
}

}  // namespace kelvarn

/*
 * Drives the music stream from the game thread; the calls that change the stream return early
 * while MusicReady is false. StartMusicTrack frees any current stream, finds the track in the open
 * archive and creates a new stream under a fresh handle, pausing it at once when music is off.
 * MusicLowered records which of the two volumes is in force, so ApplyMusicSettings reapplies that
 * one.
 */
#include "audio/music.h"

#include "audio/audio_engine.h"
#include "audio/audio_state.h"
#include "base/numeric.h"

namespace kelvarn {

namespace {

void SetStreamVolume(Audio& audio, int32_t volume) {
  audio.StreamVolume = volume;
  audio.Engine->music.SetVolume(volume);
}

}  // namespace

// Maps 0..273 onto 0..100; for example, 273 gives 100 and 137 gives 50 (50.18 rounded).
int32_t MusicStreamVolume(int32_t musicVolume) { return static_cast<int32_t>(Round(musicVolume * 100.0 / 273)); }

// A fifth of the normal volume: 273 gives 20.
int32_t LoweredMusicStreamVolume(int32_t musicVolume) {
  return static_cast<int32_t>(Round(musicVolume * 0.2 * 100 / 273));
}

bool LocateMusicTrack(const Audio& audio, const char* track, int64_t& offset, int64_t& length) {
  const AudioEngine* e = audio.Engine.get();
  if (!e || !e->musicArchive.IsOpen()) return false;
  try {
    e->musicArchive.Locate(track, offset, length);
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}

void FreeMusic(Audio& audio) {
  if (!audio.MusicReady) return;
  if (audio.MusicStream != 0) audio.Engine->music.Free();
  audio.MusicStream = 0;
}

void StartMusicTrack(Audio& audio, const char* track, bool musicOn) {
  if (!audio.MusicReady) return;
  FreeMusic(audio);
  int64_t offset = 0, length = 0;
  if (!LocateMusicTrack(audio, track, offset, length)) return;
  // Handles only grow, so that the mixer can tell old streams' frames from new ones.
  MusicStreams& music = audio.Engine->music;
  const uint32_t handle = ++audio.Engine->lastMusicStream;
  music.Create(handle, offset, length);
  music.Play(handle);
  if (!musicOn) music.Pause();
  audio.MusicStream = handle;
}

void RestartMusicIfAsked(Audio& audio, const char* track, bool musicOn) {
  // A negative MusicRestart is the request. It is reset to 0 only after the track restarts, and
  // only while MusicReady is true.
  if (!audio.MusicReady || audio.MusicRestart.load() >= 0) return;
  StartMusicTrack(audio, track, musicOn);
  audio.MusicRestart = 0;
}

void PauseMusic(Audio& audio) {
  if (audio.MusicReady && audio.MusicStream != 0) audio.Engine->music.Pause();
}

void ResumeMusic(Audio& audio) {
  if (audio.MusicReady && audio.MusicStream != 0) audio.Engine->music.Resume();
}

void RestoreMusicVolume(Audio& audio, int32_t musicVolume) {
  audio.MusicLowered = false;
  if (audio.MusicReady) SetStreamVolume(audio, MusicStreamVolume(musicVolume));
}

void LowerMusicVolume(Audio& audio, int32_t musicVolume) {
  audio.MusicLowered = true;
  if (audio.MusicReady) SetStreamVolume(audio, LoweredMusicStreamVolume(musicVolume));
}

void ApplyMusicSettings(Audio& audio, bool musicOn, int32_t musicVolume) {
  if (audio.MusicLowered)
    LowerMusicVolume(audio, musicVolume);
  else
    RestoreMusicVolume(audio, musicVolume);
  if (musicOn)
    ResumeMusic(audio);
  else
    PauseMusic(audio);
}

bool MusicDecoderIdle(const Audio& audio) { return !audio.Engine || audio.Engine->music.DecoderIdle(); }

}  // namespace kelvarn

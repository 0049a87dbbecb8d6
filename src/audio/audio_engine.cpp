#include "audio/audio_engine.h"

#include <sys/stat.h>

#include <cerrno>

#include "app/game.h"
#include "audio/levels.h"
#include "audio/music.h"
#include "audio/music_decoder.h"

namespace kelvarn {

namespace {

void MixCallback(void* user, int16_t* stream, int32_t frames) {
  static_cast<AudioEngine*>(user)->mixer.Mix(stream, frames);
}

AudioEngine& EngineOf(Game& g) {
  if (!g.audio.Engine) g.audio.Engine.reset(new AudioEngine(g.platform, g.audio.MusicRestart));
  return *g.audio.Engine;
}

}  // namespace

AudioEngine::~AudioEngine() {
  if (deviceOpen) platform.CloseAudio();
  music.StopDecoder();
}

void AudioEngineDeleter::operator()(AudioEngine* engine) const { delete engine; }

bool OpenMusicFile(const std::string& path, Archive& archive) {
  archive.Close();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return false;
  archive.Open(path);
  for (const char* track : {kGameTrack, kMenuTrack}) {
    int64_t offset = 0, length = 0;
    archive.Locate(track, offset, length);
    MusicDecoder decoder;
    if (!decoder.Open(path, offset, length))
      throw DataFileError(path + ": entry \"" + track + "\": not a playable Ogg Vorbis track");
  }
  return true;
}

void StartAudio(Game& g) {
  AudioEngine& e = EngineOf(g);
  g.audio.BassReady = false;
  g.audio.MusicRestart = 0;
  // Checked before the device, so that a damaged file is found on every
  // machine, with sound or without.
  const std::string path = g.platform.DataDir() + "/m2data.dat";
  const bool musicFile = OpenMusicFile(path, e.musicArchive);
  if (!e.deviceOpen) e.deviceOpen = g.platform.OpenAudio(kMixRate, &MixCallback, &e);
  if (!e.deviceOpen || !musicFile) {
    e.musicArchive.Close();
    return;
  }
  e.music.StartDecoder(path);
  g.audio.BassReady = true;
  RestoreMusicVolume(g);
}

void LoadSoundEffects(Game& g) {
  AudioEngine& e = EngineOf(g);
  if (e.effectsLoaded) return;  // samples may be playing; the collection never changes
  LoadSampleBank(g.platform.DataDir() + "/mdata.dat", e.bank);
  e.effectsLoaded = true;
}

void StopAudio(Game& g) {
  if (g.audio.BassReady) FreeMusic(g);
  g.audio.BassReady = false;
  g.audio.Engine.reset();
}

void PlaySoundEffect(Game& g, const char* name, int32_t volume, int32_t pan, int32_t frequency) {
  AudioEngine* e = g.audio.Engine.get();
  if (!e || !e->deviceOpen || !e->effectsLoaded) return;
  const int32_t sample = FindSample(e->bank, name);
  if (sample >= 0) e->mixer.Play(sample, volume, pan, frequency);
}

}  // namespace kelvarn

/*
 * Creates the audio engine on the first StartAudio or LoadSoundEffects call and destroys it in
 * StopAudio. StartAudio checks the music file before it opens the device. It starts the decoder
 * only when both the device and the file are there; otherwise the engine stays alive with
 * MusicReady false.
 */
#include "audio/audio_engine.h"

#include <sys/stat.h>

#include <cerrno>

#include "audio/audio_state.h"
#include "audio/levels.h"
#include "audio/music.h"
#include "audio/music_decoder.h"
#include "platform/platform.h"

namespace kelvarn {

namespace {

// Runs on the audio device's thread, with user set to the engine passed to OpenAudio. The
// destructor closes the device first, so no callback reaches a destroyed engine.
void MixCallback(void* user, int16_t* stream, int32_t frames) {
  static_cast<AudioEngine*>(user)->mixer.Mix(stream, frames);
}

AudioEngine& EngineOf(Audio& audio, Platform& platform) {
  if (!audio.Engine) audio.Engine.reset(new AudioEngine(platform, audio.MusicRestart));
  return *audio.Engine;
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
  // Only ENOENT means there is no music; any other stat failure still goes on to archive.Open.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return false;
  archive.Open(path);
  // Each track is opened with a throwaway decoder only to prove that it decodes; the decoder is
  // discarded at the end of each pass.
  for (const char* track : {kGameMusic, kMenuMusic}) {
    int64_t offset = 0, length = 0;
    archive.Locate(track, offset, length);
    MusicDecoder decoder;
    if (!decoder.Open(path, offset, length))
      throw DataFileError(path + ": entry \"" + track + "\": not a playable Ogg Vorbis track");
  }
  return true;
}

void StartAudio(Audio& audio, Platform& platform, int32_t musicVolume) {
  AudioEngine& e = EngineOf(audio, platform);
  audio.MusicReady = false;
  audio.MusicRestart = 0;
  // Checked before the device, so that a damaged file is found on every
  // machine, with sound or without.
  const std::string path = platform.DataDir() + "/m2data.dat";
  const bool musicFile = OpenMusicFile(path, e.musicArchive);
  if (!e.deviceOpen) e.deviceOpen = platform.OpenAudio(kMixRate, &MixCallback, &e);
  // The archive stays open only when music will play, because LocateMusicTrack reads its index
  // later.
  if (!e.deviceOpen || !musicFile) {
    e.musicArchive.Close();
    return;
  }
  e.music.StartDecoder(path);
  audio.MusicReady = true;
  RestoreMusicVolume(audio, musicVolume);
}

void LoadSoundEffects(Audio& audio, Platform& platform) {
  AudioEngine& e = EngineOf(audio, platform);
  if (e.effectsLoaded) return;  // samples may be playing; the collection never changes
  LoadSampleBank(platform.DataDir() + "/mdata.dat", e.bank);
  e.effectsLoaded = true;
}

void StopAudio(Audio& audio) {
  if (audio.MusicReady) FreeMusic(audio);
  audio.MusicReady = false;
  audio.Engine.reset();
}

void PlayEffect(Audio& audio, const char* name, int32_t volume, int32_t pan, int32_t frequency) {
  AudioEngine* e = audio.Engine.get();
  if (!e || !e->deviceOpen || !e->effectsLoaded) return;
  const int32_t sample = FindSample(e->bank, name);
  if (sample >= 0) e->mixer.Play(sample, volume, pan, frequency);
}

void RecordSound(Audio& audio, const SoundCall& call) {
  // A ring of 256 entries: call n lands at n mod 256 and overwrites the oldest entry once the ring
  // is full, while SoundLogCount keeps counting.
  audio.SoundLog[static_cast<size_t>(audio.SoundLogCount) % audio.SoundLog.size()] = call;
  ++audio.SoundLogCount;
}

}  // namespace kelvarn

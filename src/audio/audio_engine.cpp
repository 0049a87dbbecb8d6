#include "audio/audio_engine.h"

#include "audio/audio_state.h"
#include "audio/levels.h"
#include "audio/music.h"
#include "platform/platform.h"

namespace kelvarn {

namespace {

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

void StartAudio(Audio& audio, Platform& platform, int32_t musicVolume) {
  AudioEngine& e = EngineOf(audio, platform);
  audio.MusicReady = false;
  audio.MusicRestart = 0;
  if (!e.deviceOpen) e.deviceOpen = platform.OpenAudio(kMixRate, &MixCallback, &e);
  if (!e.deviceOpen) return;
  const std::string path = platform.DataDir() + "/m2data.dat";
  try {
    e.musicArchive.Open(path);
  } catch (const DataFileError&) {
    return;  // no music file, or a damaged index: no music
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
  audio.SoundLog[static_cast<size_t>(audio.SoundLogCount) % audio.SoundLog.size()] = call;
  ++audio.SoundLogCount;
}

}  // namespace kelvarn

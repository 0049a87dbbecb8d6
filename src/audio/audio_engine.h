#pragma once
// The audio device and everything that plays through it. Start-up, the
// effect collection and shut-down, called from the frame loop.
#include <atomic>
#include <cstdint>
#include <string>

#include "assets/archive.h"
#include "audio/mixer.h"
#include "audio/music_stream.h"
#include "audio/sample_bank.h"

namespace kelvarn {

struct Audio;
struct SoundCall;
class Platform;

struct AudioEngine {
  AudioEngine(Platform& p, std::atomic<int32_t>& musicRestart) : platform(p), music(musicRestart) {}
  ~AudioEngine();  // closes the device before anything it plays goes
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Platform& platform;
  bool deviceOpen = false;
  bool effectsLoaded = false;
  SampleBank bank;
  MusicStreams music;
  Mixer mixer{bank, &music};
  Archive musicArchive;  // m2data.dat, open for its index while the music is ready
  uint32_t lastMusicStream = 0;  // the newest stream handle given out
};

// Opens the music file and checks it: its index, and that both tracks open
// as Ogg Vorbis. False when there is no such file (the game then plays
// without music); throws DataFileError naming the file when it is damaged.
bool OpenMusicFile(const std::string& path, Archive& archive);

// Start-up: checks m2data.dat in the data folder (a damaged one throws
// DataFileError, with or without a device), opens the platform's audio device
// and, when it opened and the music file is there, sets MusicReady and the
// stream volume for `musicVolume` (0..273). Without a device or without the
// music file the game goes on without music.
void StartAudio(Audio& audio, Platform& platform, int32_t musicVolume);

// Loads the effect collection mdata.dat into the mixer (once). Throws
// DataFileError naming the file, entry and fault when it is missing or damaged.
void LoadSoundEffects(Audio& audio, Platform& platform);

// Shut-down: frees the music and closes the audio device.
void StopAudio(Audio& audio);

// Plays a loaded effect by name (volume and pan in hundredths of a decibel,
// frequency 0 for the sample's own). Nothing happens without a device or
// for a name not in the collection.
void PlayEffect(Audio& audio, const char* name, int32_t volume, int32_t pan, int32_t frequency);

// Keeps a sound the game played in the log.
void RecordSound(Audio& audio, const SoundCall& call);

}  // namespace kelvarn

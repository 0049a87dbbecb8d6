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

struct Game;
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

// Start-up: checks m2data.dat (a damaged one throws DataFileError, with or
// without a device), opens the audio device and, when it opened and the
// music file is there, sets BassReady and the stream volume. Without a
// device or without the music file the game goes on without music.
void StartAudio(Game& g);

// Loads the effect collection mdata.dat into the mixer (once). Throws
// DataFileError naming the file, entry and fault when it is missing or damaged.
void LoadSoundEffects(Game& g);

// Shut-down: frees the music and closes the audio device.
void StopAudio(Game& g);

// Plays a loaded effect by name (volume and pan in hundredths of a decibel,
// frequency 0 for the sample's own). Nothing happens without a device or
// for a name not in the collection.
void PlaySoundEffect(Game& g, const char* name, int32_t volume, int32_t pan, int32_t frequency);

}  // namespace kelvarn

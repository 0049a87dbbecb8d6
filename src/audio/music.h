#pragma once
// The music: track "1" during a game, track "2" on every other screen, each
// streamed from its part of m2data.dat and started again when it ends.
// Every function does nothing unless BassReady.
#include <cstdint>

namespace kelvarn {

struct Game;

// The tracks of m2data.dat.
inline constexpr const char* kGameTrack = "1";  // during a game
inline constexpr const char* kMenuTrack = "2";  // on every other screen

// The end of every frame: when MusicRestart < 0, RestartMusic and clear MusicRestart.
void RestartMusicIfAsked(Game& g);

// Starts the current screen's track ("1" in a game, "2" elsewhere) as a new
// stream, paused at once when music is off.
void RestartMusic(Game& g);

// Frees the current stream, then creates and plays a stream of the named
// track; pauses it at once when music is off. A track missing from the index
// leaves the music silent.
void StartMusicTrack(Game& g, const char* track);

// Frees the current stream, if any.
void FreeMusic(Game& g);

// The music switch: pause the current stream, or resume it where it stands.
void PauseMusic(Game& g);
void ResumeMusic(Game& g);

// Stream volume Round(MusicVolume * 100 / 273): the music slider, and the
// return from the lowered music.
void RestoreMusicVolume(Game& g);
// Stream volume Round(MusicVolume * 0.2 * 100 / 273): a lost game, slow motion.
void LowerMusicVolume(Game& g);

// After the settings were read again: the volume (lowered or not, as it was)
// and the pause follow MusicVolume and MusicOn.
void ApplyMusicSettings(Game& g);

// The stream volumes (0..100) for a MusicVolume of 0..273.
int32_t MusicStreamVolume(int32_t musicVolume);
int32_t LoweredMusicStreamVolume(int32_t musicVolume);

// Offset and length in m2data.dat of a track; false when the index lacks it
// or the part lies outside the file.
bool LocateMusicTrack(const Game& g, const char* track, int64_t& offset, int64_t& length);

// The music decoder has caught up with every request (tests wait on this).
bool MusicDecoderIdle(const Game& g);

}  // namespace kelvarn

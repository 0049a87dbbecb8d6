#pragma once
// The music: one track during a game, another on every other screen, each
// streamed from its part of m2data.dat and started again when it ends.
// Every function does nothing unless MusicReady.
#include <cstdint>

namespace kelvarn {

struct Audio;

inline constexpr const char* kGameMusic = "1";  // the game screen's track
inline constexpr const char* kMenuMusic = "2";  // every other screen's

// The end of every frame: when MusicRestart < 0, starts `track` again
// (StartMusicTrack) and clears MusicRestart.
void RestartMusicIfAsked(Audio& audio, const char* track, bool musicOn);

// Frees the current stream, then creates and plays a stream of the named
// track; pauses it at once when music is off. A track missing from the index
// leaves the music silent.
void StartMusicTrack(Audio& audio, const char* track, bool musicOn);

// Frees the current stream, if any.
void FreeMusic(Audio& audio);

// The music switch: pause the current stream, or resume it where it stands.
void PauseMusic(Audio& audio);
void ResumeMusic(Audio& audio);

// Stream volume Round(musicVolume * 100 / 273): the music slider, and the
// return from the lowered music.
void RestoreMusicVolume(Audio& audio, int32_t musicVolume);
// Stream volume Round(musicVolume * 0.2 * 100 / 273): a lost game, slow motion.
void LowerMusicVolume(Audio& audio, int32_t musicVolume);

// After the settings were read again: the volume (lowered or not, as it was)
// and the pause follow `musicVolume` and `musicOn`.
void ApplyMusicSettings(Audio& audio, bool musicOn, int32_t musicVolume);

// The stream volumes (0..100) for a MusicVolume of 0..273.
int32_t MusicStreamVolume(int32_t musicVolume);
int32_t LoweredMusicStreamVolume(int32_t musicVolume);

// Offset and length in m2data.dat of a track; false when the index lacks it
// or the part lies outside the file.
bool LocateMusicTrack(const Audio& audio, const char* track, int64_t& offset, int64_t& length);

// The music decoder has caught up with every request (tests wait on this).
bool MusicDecoderIdle(const Audio& audio);

}  // namespace kelvarn

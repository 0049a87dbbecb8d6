#pragma once
// Reading every setting and the saved progress at start (UpdateP), and the
// writers of the settings screen, the game-setup choices and the progress.
//
// Stored values (strings; numbers in decimal):
//   "id"          installation id 0..99999998       absent: random, written at once
//   "dif"         Difficulty "0".."3"               absent: 1 (not written)
//   "Gm"          GameMode as its code (value_text.h) absent: 3 (not written)
//   "lev"         LevelProgress, scrambled (progress.h) absent: every type at 1, written
//   "Music"       MusicVolume 0..273                absent: 136
//   "MusicOn"     "On"/"Off", anything but "On" off  absent: on
//   "Sound"       SoundVolume 0..273                absent: 273
//   "SoundOn"     "On"/"Off"                         absent: on
//   "Graphic"     GraphicLevel 0..4                 absent: measured, written at once
//   "TrueColorOn" "On"/"Off"                         absent: from the desktop, written
//   "Scores"      score table, scrambled (scores.h) absent: empty table
//   "Name"        PlayerName, the last name entered absent: "NONE"
//   "ScoreSite"   host the score page sends to      absent: kDefaultScoreSiteHost
//   "Scaling", "Window...", "Display": the window (display_settings.h)
//   "Key.*", "Pad.*", "MouseSwapped", "PadDeadZone", "PadAimSpeed": the
//                 controls (control_settings.h)
// An empty value counts as absent (except "Name", which may be empty).
// A value that is present but damaged (not a number, out of range, a scrambled
// text of the wrong form, too long) counts as absent, except that "dif" and
// "Gm" then keep the current choice. A damaged value is replaced by the next
// write of it; values written at once are replaced at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "persist/progress.h"
#include "persist/settings_saves.h"

namespace kelvarn {

class Platform;
class Rng;
struct DisplayMode;
struct Scores;
struct Settings;

inline constexpr int32_t kMaxPlayerId = 99999998;
inline constexpr int32_t kMaxVolume = 273;
inline constexpr int32_t kMaxGraphicLevel = 4;
inline constexpr std::string_view kDefaultScoreSiteHost = "scores.example.org";

// Reads every value in the order above into `settings` and `scores`, writing
// the defaults that are written at once; a new "id" and the digits of "lev"
// are drawn from `rng`, the first detail level is measured on `platform`.
// While a name entry runs the score table and the name in memory are kept.
// Leaves everything as it was when the store cannot be opened.
void UpdateP(Settings& settings, Scores& scores, Rng& rng, const Platform& platform, bool nameEntryRunning);

// The writers hand their values to the store of `settings`, which saves them
// at once or, once the game runs its saver, in the background; the outcome
// tells whether the save (or the one before, in the background) failed.
// The settings screen's values: "Music", "MusicOn", "Sound", "SoundOn",
// "Graphic", "TrueColorOn".
SaveOutcome WriteSettings(Settings& settings);
// "MusicOn" and "SoundOn" (the S and M keys).
SaveOutcome WriteSwitches(Settings& settings);
// "dif" and "Gm", when the game-setup choices change.
SaveOutcome WriteDifficulty(Settings& settings);
SaveOutcome WriteGameMode(Settings& settings);
// "lev", the progress of all four game types; the meaningless digits drawn from
// `rng`. Merged with the stored progress: each game type keeps its higher level.
SaveOutcome WriteProgress(Settings& settings, Rng& rng);

// Round(level * 68.2): the detail slider's knob place.
int32_t GraphicSliderFor(int32_t graphicLevel);
// True colour when the desktop (the platform lists its mode first) shows at
// least 24 bits per pixel.
bool DetectTrueColor(const std::vector<DisplayMode>& modes);
// A host name (letters, digits, '.', '-', an optional ":port"), at most 253 characters.
bool IsValidHost(std::string_view host);

}  // namespace kelvarn

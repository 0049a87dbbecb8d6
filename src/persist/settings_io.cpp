/*
 * Reads every stored setting at start through one opened key, and writes at once the defaults that
 * must last: a new id, a measured detail level, a detected colour depth and a repaired or default
 * progress value. UpdateP fills Settings and Scores in the order the header lists. The writers all
 * go through SaveValues, which fills one StoreChanges and hands it with the config folder to the
 * Settings' store; the store then writes it at once or leaves it to its saver.
 */
#include "persist/settings_io.h"

#include <algorithm>
#include <string>

#include "base/numeric.h"
#include "base/rng.h"
#include "persist/control_settings.h"
#include "persist/display_settings.h"
#include "persist/progress.h"
#include "persist/scores.h"
#include "persist/scrambler.h"
#include "persist/scores_state.h"
#include "persist/settings_saves.h"
#include "persist/settings_state.h"
#include "persist/settings_store.h"
#include "persist/speed_probe.h"
#include "persist/value_text.h"
#include "platform/platform.h"

namespace kelvarn {

namespace {

const char* OnOff(bool on) { return on ? "On" : "Off"; }

// A value; an empty one counts as absent.
const std::string* ReadValue(const SettingsKey& key, std::string_view name) {
  const std::string* text = key.Read(name);
  return (text && !text->empty()) ? text : nullptr;
}

// A missing value and one ParseInRange rejects both give nullopt, so the callers' value_or default
// covers damaged values too.
std::optional<int32_t> ReadInRange(const SettingsKey& key, std::string_view name, int32_t lo, int32_t hi) {
  const std::string* text = ReadValue(key, name);
  return text ? ParseInRange(*text, lo, hi) : std::nullopt;
}

// Any present text other than "On" reads as off; `absent` is used only for a missing or empty
// value.
bool ReadSwitch(const SettingsKey& key, std::string_view name, bool absent) {
  const std::string* text = ReadValue(key, name);
  return text ? *text == "On" : absent;
}

// A decoded text of three blocks gets the fourth block and is written back at once. When decoding
// or parsing fails, the default text is written and parsed in its place.
void ReadProgress(Settings& settings, SettingsKey& key) {
  std::optional<std::string> plain;
  if (const std::string* stored = ReadValue(key, "lev")) plain = DecodeScrambled(*stored, kProgressScramble);
  if (plain && IsThreeBlockProgress(*plain)) {
    *plain += kProgressFourthBlock;
    key.Write("lev", EncodeScrambled(*plain, kProgressScramble));
  }
  auto levels = plain ? ParseProgressText(*plain) : std::nullopt;
  if (!levels) {
    key.Write("lev", EncodeScrambled(kDefaultProgressText, kProgressScramble));
    levels = ParseProgressText(kDefaultProgressText);
  }
  settings.LevelProgress = *levels;
}

// Hands the values `fill` sets over to the store to be saved.
template <typename Fill>
SaveOutcome SaveValues(Settings& settings, Fill&& fill) {
  // Only the values `fill` sets are handed over; Save merges them with changes an earlier save
  // could not write.
  StoreChanges changes;
  fill(changes.Values);
  return settings.Store->Save(ConfigDir(), std::move(changes));
}

}  // namespace

// For example level 2 gives Round(136.4) = 136, the Settings default knob place.
int32_t GraphicSliderFor(int32_t graphicLevel) { return static_cast<int32_t>(Round(graphicLevel * 68.2)); }

// An empty mode list counts as no true colour.
bool DetectTrueColor(const std::vector<DisplayMode>& modes) {
  return !modes.empty() && modes.front().BitsPerPixel >= 24;
}

// For example "a.b-c:8080" passes, "a.b:" fails because an empty port is not in 1..65535, and
// ":80" fails because the name part is empty.
bool IsValidHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  const size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) return false;
  }
  if (colon == std::string_view::npos) return true;
  return ParseInRange(host.substr(colon + 1), 1, 65535).has_value();
}

// When the store cannot be opened, nothing is read and nothing is changed.
void UpdateP(Settings& s, Scores& scores, Rng& rng, const Platform& platform, bool nameEntryRunning) {
  SettingsKey key;
  if (!key.Open(*s.Store)) return;

  // A missing or out-of-range id is replaced by one drawn from `rng` and written at once, so the
  // next run reads the same id.
  auto id = ReadInRange(key, "id", 0, kMaxPlayerId);
  if (!id) {
    id = rng.RandInt(kMaxPlayerId + 1);
    key.Write("id", std::to_string(*id));
  }
  s.PlayerId = *id;

  // Only a missing "dif" or "Gm" resets the choice; a present value that does not parse keeps the
  // one already in `s`.
  if (const std::string* dif = ReadValue(key, "dif"))
    s.Difficulty = ParseChoice(*dif).value_or(s.Difficulty);
  else
    s.Difficulty = 1;
  if (const std::string* gm = ReadValue(key, "Gm"))
    s.GameMode = GameModeFromCode(*gm).value_or(s.GameMode);
  else
    s.GameMode = 3;

  // May write "lev" through this key, so it needs the key still open.
  ReadProgress(s, key);

  s.MusicVolume = ReadInRange(key, "Music", 0, kMaxVolume).value_or(136);
  s.MusicOn = ReadSwitch(key, "MusicOn", true);
  s.SoundVolume = ReadInRange(key, "Sound", 0, kMaxVolume).value_or(273);
  s.SoundOn = ReadSwitch(key, "SoundOn", true);

  if (const auto level = ReadInRange(key, "Graphic", 0, kMaxGraphicLevel)) {
    s.GraphicLevel = *level;
  } else if (const auto measured = MeasureGraphicLevel(platform)) {
    s.GraphicLevel = *measured;
    key.Write("Graphic", std::to_string(s.GraphicLevel));
  } else {
    // A headless run's fake clock cannot time the processor: choose for this
    // run only, so that a later run with a real clock measures it.
    s.GraphicLevel = kUnmeasuredGraphicLevel;
  }
  s.GraphicSlider = GraphicSliderFor(s.GraphicLevel);

  // A present value other than "On" means 16-bit colour; only a missing one is detected and
  // written.
  if (const std::string* trueColor = ReadValue(key, "TrueColorOn")) {
    s.TrueColor = *trueColor == "On";
  } else {
    s.TrueColor = DetectTrueColor(platform.DisplayModes());
    key.Write("TrueColorOn", OnOff(s.TrueColor));
  }

  // A re-read during a name entry would throw away the score being named.
  if (!nameEntryRunning) {
    // A "Scores" value that fails to decode leaves an empty table, and that empty table is then
    // marked as stored too. A missing value leaves both the table and its stored copy as they
    // were.
    if (const std::string* stored = ReadValue(key, "Scores")) {
      LoadStoredScores(*stored, scores);
      KeepAsStored(scores);
    }
    // Read directly rather than through ReadValue, so that an empty name passes on to
    // IsStorableName.
    const std::string* name = key.Read("Name");
    s.PlayerName = (name && IsStorableName(*name)) ? *name : "NONE";
  }

  // A rejected host is replaced only in memory; the stored value stays until it is written again.
  const std::string* host = ReadValue(key, "ScoreSite");
  s.ScoreSiteHost = (host && IsValidHost(*host)) ? *host : std::string(kDefaultScoreSiteHost);

  s.DisplayScaling = ReadScaling(key);
  s.FrameRate = ReadFrameRate(key);
  s.Window = ReadWindowPlace(key);
  s.PlayerControls = ReadControls(key, s.ControlWarnings);

  key.Close();
}

SaveOutcome WriteSettings(Settings& s) {
  return SaveValues(s, [&s](SettingsTable& values) {
    values.Set("Music", std::to_string(s.MusicVolume));
    values.Set("MusicOn", OnOff(s.MusicOn));
    values.Set("Sound", std::to_string(s.SoundVolume));
    values.Set("SoundOn", OnOff(s.SoundOn));
    values.Set("Graphic", std::to_string(s.GraphicLevel));
    values.Set("TrueColorOn", OnOff(s.TrueColor));
  });
}

SaveOutcome WriteSwitches(Settings& s) {
  return SaveValues(s, [&s](SettingsTable& values) {
    values.Set("MusicOn", OnOff(s.MusicOn));
    values.Set("SoundOn", OnOff(s.SoundOn));
  });
}

SaveOutcome WriteDifficulty(Settings& s) {
  const int32_t d = s.Difficulty;
  return SaveValues(s, [d](SettingsTable& values) { values.Set("dif", std::to_string(d)); });
}

SaveOutcome WriteGameMode(Settings& s) {
  const char code = GameModeCode(s.GameMode);
  return SaveValues(s, [code](SettingsTable& values) { values.Set("Gm", std::string(1, code)); });
}

// The digits drawn from `rng` make the scrambled text differ from save to save even when the
// levels are the same.
SaveOutcome WriteProgress(Settings& s, Rng& rng) {
  const std::string code = EncodeScrambled(BuildProgressText(s.LevelProgress, rng), kProgressScramble);
  return SaveValues(s, [&code](SettingsTable& values) { values.Set("lev", code); });
}

}  // namespace kelvarn

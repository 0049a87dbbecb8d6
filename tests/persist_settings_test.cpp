/*
 * Tests the settings store. UpdateP loads each value into Settings and the score table, with
 * defaults for missing or damaged values. The Write* functions round-trip through a fresh
 * GameFixture, level progress is kept as scrambled text under lev, and the strict number parsers
 * are checked. Each test runs in a TempConfigDir. StoreFullSettings writes a complete store whose
 * values all differ from the defaults, so a test can damage one value and check that every other
 * value still reads. Lev and PlainLev scramble and unscramble progress text with
 * kProgressScramble.
 */
#include <gtest/gtest.h>

#include <functional>

#include "persist/progress.h"
#include "persist/scores.h"
#include "persist/scrambler.h"
#include "persist/settings_io.h"
#include "persist/value_text.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::StoredValue;
using kelvarn::testing::StoreValue;
using kelvarn::testing::TempConfigDir;

namespace {

// Scrambles progress text the same way the store keeps it under lev.
std::string Lev(std::string_view plain) { return EncodeScrambled(plain, kProgressScramble); }

std::string PlainLev() {
  // A failed decode gives "<bad>", which matches no valid progress text.
  const auto plain = DecodeScrambled(StoredValue("lev"), kProgressScramble);
  return plain.value_or("<bad>");
}

// A complete, valid store with values that differ from every default.
void StoreFullSettings() {
  // Gm "0" is the code for GameMode 2. The lev text is four 8-character blocks whose last two
  // digits are the levels 05, 09, 13 and 17.
  const std::pair<const char*, std::string> values[] = {
      {"id", "4242"},
      {"dif", "3"},
      {"Gm", "0"},
      {"lev", Lev("11111105222222093333331344444417")},
      {"Music", "10"},
      {"MusicOn", "Off"},
      {"Sound", "20"},
      {"SoundOn", "Off"},
      {"Graphic", "3"},
      {"TrueColorOn", "Off"},
      {"Name", "ANNA"},
      {"ScoreSite", "my.scores.net:8080"},
  };
  // Values are written between Open and Close, and Close must succeed for them to count as stored.
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  for (const auto& [name, value] : values) key.Write(name, value);
  ASSERT_TRUE(key.Close());
}

}  // namespace

TEST(PersistSettings, FreshStoreGetsDefaultsAndWritesSomeAtOnce) {
  TempConfigDir tmp;
  GameFixture f;
  // These values are overwritten on a fresh store: Difficulty becomes 1 and GameMode 3.
  f.g.settings.Difficulty = 0;
  f.g.settings.GameMode = 1;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  const Settings& s = f.g.settings;
  EXPECT_EQ(s.Difficulty, 1);
  EXPECT_EQ(s.GameMode, 3);
  EXPECT_EQ(s.LevelProgress, (LevelProgressArray{1, 1, 1, 1}));
  EXPECT_EQ(s.MusicVolume, 136);
  EXPECT_TRUE(s.MusicOn);
  EXPECT_EQ(s.SoundVolume, 273);
  EXPECT_TRUE(s.SoundOn);
  EXPECT_GE(s.GraphicLevel, 0);
  EXPECT_LE(s.GraphicLevel, 4);
  EXPECT_EQ(s.GraphicSlider, GraphicSliderFor(s.GraphicLevel));
  EXPECT_TRUE(s.TrueColor);  // the headless desktop shows 32 bits
  EXPECT_EQ(s.PlayerName, "NONE");
  EXPECT_GE(s.PlayerId, 0);
  EXPECT_LE(s.PlayerId, kMaxPlayerId);
  EXPECT_EQ(s.ScoreSiteHost, kDefaultScoreSiteHost);
  for (const TScores& e : f.g.scores.ScoreTable) EXPECT_EQ(e.Points, 0);

  // A fresh store gets id, lev, Graphic and TrueColorOn at once; the other keys stay absent until
  // their writers run.
  EXPECT_EQ(StoredValue("id"), std::to_string(s.PlayerId));
  EXPECT_EQ(PlainLev(), kDefaultProgressText);
  EXPECT_EQ(StoredValue("Graphic"), std::to_string(s.GraphicLevel));
  EXPECT_EQ(StoredValue("TrueColorOn"), "On");
  for (const char* name : {"dif", "Gm", "Music", "MusicOn", "Sound", "SoundOn", "Scores", "Name", "ScoreSite"})
    EXPECT_EQ(StoredValue(name), "<absent>") << name;

  // A second start keeps the installation id.
  GameFixture again;
  // The id was stored on the first start, so the second start reads the same value.
  UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, again.g.frame.GameOver);
  EXPECT_EQ(again.g.settings.PlayerId, s.PlayerId);
}

TEST(PersistSettings, StoredValuesAreRead) {
  TempConfigDir tmp;
  StoreFullSettings();
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  const Settings& s = f.g.settings;
  EXPECT_EQ(s.PlayerId, 4242);
  EXPECT_EQ(s.Difficulty, 3);
  // Stored Gm "0" reads as GameMode 2.
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_EQ(s.LevelProgress, (LevelProgressArray{5, 9, 13, 17}));
  EXPECT_EQ(s.MusicVolume, 10);
  EXPECT_FALSE(s.MusicOn);
  EXPECT_EQ(s.SoundVolume, 20);
  EXPECT_FALSE(s.SoundOn);
  EXPECT_EQ(s.GraphicLevel, 3);
  // The slider follows from GraphicLevel 3, not from any stored value.
  EXPECT_EQ(s.GraphicSlider, 205);
  EXPECT_FALSE(s.TrueColor);
  EXPECT_EQ(s.PlayerName, "ANNA");
  EXPECT_EQ(s.ScoreSiteHost, "my.scores.net:8080");
}

TEST(PersistSettings, WritersRoundTrip) {
  TempConfigDir tmp;
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  Settings& s = f.g.settings;
  s.MusicVolume = 0;
  s.MusicOn = false;
  s.SoundVolume = 273;
  s.SoundOn = false;
  s.GraphicLevel = 4;
  s.TrueColor = false;
  s.Difficulty = 0;
  s.GameMode = 0;
  s.LevelProgress = {61, 1, 33, 64};
  EXPECT_TRUE(WriteSettings(f.g.settings));
  EXPECT_TRUE(WriteDifficulty(f.g.settings));
  EXPECT_TRUE(WriteGameMode(f.g.settings));
  EXPECT_TRUE(WriteProgress(f.g.settings, f.g.rng));
  // GameMode 0 is written as the code "2".
  EXPECT_EQ(StoredValue("Gm"), "2");
  EXPECT_EQ(StoredValue("MusicOn"), "Off");
  EXPECT_EQ(StoredValue("TrueColorOn"), "Off");

  GameFixture again;
  UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, again.g.frame.GameOver);
  const Settings& r = again.g.settings;
  EXPECT_EQ(r.MusicVolume, 0);
  EXPECT_FALSE(r.MusicOn);
  EXPECT_EQ(r.SoundVolume, 273);
  EXPECT_FALSE(r.SoundOn);
  EXPECT_EQ(r.GraphicLevel, 4);
  // Level 4 gives slider place 273.
  EXPECT_EQ(r.GraphicSlider, 273);
  EXPECT_FALSE(r.TrueColor);
  EXPECT_EQ(r.Difficulty, 0);
  EXPECT_EQ(r.GameMode, 0);
  EXPECT_EQ(r.LevelProgress, s.LevelProgress);

  s.MusicOn = true;
  s.SoundOn = true;
  // WriteSwitches writes only the two On/Off values.
  EXPECT_TRUE(WriteSwitches(f.g.settings));
  EXPECT_EQ(StoredValue("MusicOn"), "On");
  EXPECT_EQ(StoredValue("SoundOn"), "On");
  EXPECT_EQ(StoredValue("Music"), "0");  // the switches alone leave the volumes
}

TEST(PersistSettings, ProgressTextHasRandomFillerAndTwoDigitLevels) {
  TempConfigDir tmp;
  GameFixture f;
  f.g.settings.LevelProgress = {1, 9, 45, 61};
  ASSERT_TRUE(WriteProgress(f.g.settings, f.g.rng));
  const std::string plain = PlainLev();
  // Four blocks of eight characters: six filler digits, then the level as two digits.
  ASSERT_EQ(plain.size(), 32u);
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 6; ++i) EXPECT_LE(plain[b * 8 + i], '8') << plain;
  // Levels are padded with a zero: level 1 is written as 01.
  EXPECT_EQ(plain.substr(6, 2), "01");
  EXPECT_EQ(plain.substr(14, 2), "09");
  EXPECT_EQ(plain.substr(22, 2), "45");
  EXPECT_EQ(plain.substr(30, 2), "61");
}

TEST(PersistSettings, ThreeBlockProgressIsExtended) {
  TempConfigDir tmp;
  // A 24-character text holds only three blocks. The fourth level reads as 1, and the stored text
  // is rewritten with kProgressFourthBlock appended.
  StoreValue("lev", Lev("123456051234560912345613"));
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_EQ(f.g.settings.LevelProgress, (LevelProgressArray{5, 9, 13, 1}));
  EXPECT_EQ(PlainLev(), std::string("123456051234560912345613") + std::string(kProgressFourthBlock));
}

TEST(PersistSettings, GameTypeCodes) {
  // The type code is not the type itself: types 0, 1 and 2 are written as 2, 1 and 0, and 3 stays
  // 3.
  const std::pair<int32_t, char> codes[] = {{0, '2'}, {1, '1'}, {2, '0'}, {3, '3'}};
  for (const auto& [type, code] : codes) {
    EXPECT_EQ(GameModeCode(type), code);
    EXPECT_EQ(GameModeFromCode(std::string(1, code)), type);
  }
  // Only the single digits 0 to 3 parse; empty, signed, padded, longer and non-digit texts give
  // nullopt.
  for (const char* bad : {"", "4", "-1", "00", "2 ", "x"}) EXPECT_EQ(GameModeFromCode(bad), std::nullopt) << bad;

  TempConfigDir tmp;
  StoreValue("Gm", "2");
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_EQ(f.g.settings.GameMode, 0);
}

TEST(PersistSettings, DamagedValuesFallBack) {
  struct Case {
    const char* name;
    std::string value;
    std::function<void(const Game&)> check;
    const char* storedAfter;  // nullptr: left as it was
  };
  // One character longer than kMaxValueLength.
  const std::string tooLong(kMaxValueLength + 1, '1');
  // A volume outside 0 to 273 or not a strict decimal falls back to 136 or 273. Lowercase "on" and
  // "yes" read as off, while an empty SoundOn reads as on. A bad Graphic is measured and stored,
  // and a bad dif or Gm keeps the value Settings already had. A bad id is redrawn within range and
  // stored. A bad lev text returns to the default progress, but in an otherwise valid text each
  // level out of range (99, 00, 65) reads as 1 while 13 is kept.
  const Case cases[] = {
      {"Music", "abc", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", "274", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", "-1", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", " 5", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", "99999999999", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", "", [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Music", tooLong, [](const Game& g) { EXPECT_EQ(g.settings.MusicVolume, 136); }, nullptr},
      {"Sound", "1.5", [](const Game& g) { EXPECT_EQ(g.settings.SoundVolume, 273); }, nullptr},
      {"MusicOn", "on", [](const Game& g) { EXPECT_FALSE(g.settings.MusicOn); }, nullptr},
      {"SoundOn", "yes", [](const Game& g) { EXPECT_FALSE(g.settings.SoundOn); }, nullptr},
      {"SoundOn", "", [](const Game& g) { EXPECT_TRUE(g.settings.SoundOn); }, nullptr},
      {"TrueColorOn", "32", [](const Game& g) { EXPECT_FALSE(g.settings.TrueColor); }, nullptr},
      {"Graphic", "5", [](const Game& g) { EXPECT_LE(g.settings.GraphicLevel, 4); }, "measured"},
      {"Graphic", "x", [](const Game& g) { EXPECT_GE(g.settings.GraphicLevel, 0); }, "measured"},
      {"dif", "7", [](const Game& g) { EXPECT_EQ(g.settings.Difficulty, 2); }, nullptr},  // kept
      {"dif", "01", [](const Game& g) { EXPECT_EQ(g.settings.Difficulty, 2); }, nullptr},
      {"Gm", "x", [](const Game& g) { EXPECT_EQ(g.settings.GameMode, 1); }, nullptr},  // kept
      {"id", "abc", [](const Game& g) { EXPECT_LE(g.settings.PlayerId, kMaxPlayerId); }, "id"},
      {"id", "99999999", [](const Game& g) { EXPECT_LE(g.settings.PlayerId, kMaxPlayerId); }, "id"},
      {"id", "-3", [](const Game& g) { EXPECT_GE(g.settings.PlayerId, 0); }, "id"},
      {"lev", "not hex", [](const Game& g) { EXPECT_EQ(g.settings.LevelProgress[0], 1); }, "default lev"},
      {"lev", Lev("1234"), [](const Game& g) { EXPECT_EQ(g.settings.LevelProgress[3], 1); }, "default lev"},
      {"lev", Lev("1111110522222209333333134444441X"),
       [](const Game& g) { EXPECT_EQ(g.settings.LevelProgress[0], 1); }, "default lev"},
      {"lev", EncodeScrambled("11111105222222093333331344444417", kScoreScramble),  // wrong parameters
       [](const Game& g) { EXPECT_EQ(g.settings.LevelProgress, (LevelProgressArray{1, 1, 1, 1})); },
       "default lev"},
      {"lev", Lev("11111199222222003333331344444465"),  // levels out of range read as 1
       [](const Game& g) { EXPECT_EQ(g.settings.LevelProgress, (LevelProgressArray{1, 1, 13, 1})); }, nullptr},
      {"Name", "ELEVENCHARS", [](const Game& g) { EXPECT_EQ(g.settings.PlayerName, "NONE"); }, nullptr},
      {"Name", "A|B", [](const Game& g) { EXPECT_EQ(g.settings.PlayerName, "NONE"); }, nullptr},
      {"Name", "A\nB", [](const Game& g) { EXPECT_EQ(g.settings.PlayerName, "NONE"); }, nullptr},
      {"Name", "", [](const Game& g) { EXPECT_EQ(g.settings.PlayerName, ""); }, nullptr},
      {"ScoreSite", "x\"><script>", [](const Game& g) { EXPECT_EQ(g.settings.ScoreSiteHost, kDefaultScoreSiteHost); },
       nullptr},
      {"ScoreSite", "host:99999", [](const Game& g) { EXPECT_EQ(g.settings.ScoreSiteHost, kDefaultScoreSiteHost); },
       nullptr},
      {"Scores", "zz", [](const Game& g) { EXPECT_EQ(g.scores.ScoreTable[0].Points, 0); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value.substr(0, 40));
    TempConfigDir tmp;
    StoreFullSettings();
    // These match the values already set in Settings, so a rejected dif or Gm, which keeps the
    // field as it was, still reads 2 and 1.
    StoreValue("dif", "2");
    StoreValue("Gm", "1");
    GameFixture f;
    f.g.settings.Difficulty = 2;
    f.g.settings.GameMode = 1;
    // Write the damaged value straight into the file, as an editor would.
    {
      // The key's well-formed line is removed and the damaged one appended, escaped only for the
      // file format, so UpdateP sees exactly the given value.
      SettingsValues values = ParseSettingsFile(kelvarn::testing::ReadWholeFile(tmp.StorePath()));
      std::erase_if(values, [&c](const auto& v) { return v.first == c.name; });
      std::string text = FormatSettingsFile(values);
      text += std::string(c.name) + "=" + EscapeSettingValue(c.value) + "\n";
      std::ofstream(tmp.StorePath(), std::ios::binary | std::ios::trunc) << text;
    }
    UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
    c.check(f.g);
    // Nothing else is lost.
    if (std::string(c.name) != "Sound") { EXPECT_EQ(f.g.settings.SoundVolume, 20); }
    if (std::string(c.name) != "Music") { EXPECT_EQ(f.g.settings.MusicVolume, 10); }
    if (std::string(c.name) != "id") { EXPECT_EQ(f.g.settings.PlayerId, 4242); }
    if (std::string(c.name) != "lev") { EXPECT_EQ(f.g.settings.LevelProgress, (LevelProgressArray{5, 9, 13, 17})); }

    const std::string stored = StoredValue(c.name);
    // A case with nullptr asserts nothing about what is stored afterwards.
    if (!c.storedAfter) continue;
    const std::string what = c.storedAfter;
    if (what == "measured") { EXPECT_EQ(stored, std::to_string(f.g.settings.GraphicLevel)); }
    if (what == "id") { EXPECT_EQ(stored, std::to_string(f.g.settings.PlayerId)); }
    if (what == "default lev") { EXPECT_EQ(PlainLev(), kDefaultProgressText); }
  }
}

TEST(PersistSettings, DamagedSettingIsRewrittenOnTheNextSave) {
  TempConfigDir tmp;
  StoreFullSettings();
  StoreValue("Music", "loud");
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_EQ(StoredValue("Music"), "loud");  // left until the settings are written
  ASSERT_TRUE(WriteSettings(f.g.settings));
  // WriteSettings writes the fallback 136 over the damaged value and leaves Name as stored.
  EXPECT_EQ(StoredValue("Music"), "136");
  EXPECT_EQ(StoredValue("Name"), "ANNA");
}

TEST(PersistSettings, UnusableStoreChangesNothing) {
  TempConfigDir tmp;
  tmp.MakeUnusable();
  GameFixture f;
  Settings& s = f.g.settings;
  s.MusicVolume = 7;
  s.Difficulty = 0;
  s.GraphicLevel = 1;
  s.PlayerName = "KEEP";
  // With the store unusable, UpdateP leaves every field as it was set beforehand.
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_EQ(s.MusicVolume, 7);
  EXPECT_EQ(s.Difficulty, 0);
  EXPECT_EQ(s.GraphicLevel, 1);
  EXPECT_EQ(s.PlayerName, "KEEP");
  // Each writer reports the failure by returning false.
  EXPECT_FALSE(WriteSettings(f.g.settings));
  EXPECT_FALSE(WriteProgress(f.g.settings, f.g.rng));
}

TEST(PersistSettings, TrueColorFromTheDesktop) {
  // The first mode decides: 24 or 32 bits there means true colour whatever the later modes hold,
  // and an empty list means false.
  EXPECT_TRUE(DetectTrueColor({{1920, 1080, 32}}));
  EXPECT_TRUE(DetectTrueColor({{2560, 1440, 24}, {800, 600, 16}}));
  EXPECT_FALSE(DetectTrueColor({{1920, 1080, 16}, {800, 600, 32}}));  // the desktop's own depth counts
  EXPECT_FALSE(DetectTrueColor({}));

  TempConfigDir tmp;
  GameFixture f;
  // A 16-bit desktop turns TrueColor off, and a fresh store records Off at once.
  f.platform.modes = {{1024, 768, 16}};
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_FALSE(f.g.settings.TrueColor);
  EXPECT_EQ(StoredValue("TrueColorOn"), "Off");
}

TEST(PersistSettings, GraphicSliderPlaces) {
  // Places for levels 0 to 4; the steps are 68, 68, 69 and 68, ending at 273.
  const int32_t places[] = {0, 68, 136, 205, 273};
  for (int32_t level = 0; level <= 4; ++level) EXPECT_EQ(GraphicSliderFor(level), places[level]);
}

TEST(PersistSettings, StrictNumbers) {
  // ParseDecimal accepts only an optional minus followed by digits within int32; a plus sign,
  // spaces, hex, an exponent or overflow all give nullopt.
  EXPECT_EQ(ParseDecimal("0"), 0);
  EXPECT_EQ(ParseDecimal("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseDecimal("2147483647"), INT32_MAX);
  for (const char* bad : {"", "-", "+1", "2147483648", "12345678901", "1e3", "0x10", " 1", "1 "})
    EXPECT_EQ(ParseDecimal(bad), std::nullopt) << bad;
  // Both bounds are included.
  EXPECT_EQ(ParseInRange("273", 0, 273), 273);
  EXPECT_EQ(ParseInRange("274", 0, 273), std::nullopt);
}

// Settings files that are large or odd: read whole, line by line, with every
// good value kept; and the S and M keys that save without reading again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/input_handlers.h"
#include "persist/progress.h"
#include "persist/scores.h"
#include "persist/scrambler.h"
#include "persist/settings_io.h"
#include "platform/virtual_keys.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::ReadWholeFile;
using kelvarn::testing::StoredValue;
using kelvarn::testing::StoreValue;
using kelvarn::testing::TempConfigDir;

namespace {

Scores GoodTable() {
  Scores s;
  s.ScoreTable[0] = TScores{"ANNA", 9000, 1, 2};
  s.ScoreTable[1] = TScores{"O'Neil", 800, 3, 0};
  return s;
}

// The lines of a complete store whose values all differ from the defaults.
std::string GoodLines() {
  return FormatSettingsFile({
      {"id", "4242"},
      {"dif", "3"},
      {"Gm", "0"},
      {"lev", EncodeScrambled("11111105222222093333331344444417", kProgressScramble)},
      {"Music", "10"},
      {"MusicOn", "Off"},
      {"Sound", "20"},
      {"SoundOn", "Off"},
      {"Graphic", "3"},
      {"TrueColorOn", "Off"},
      {"Scores", EncodeScrambled(BuildStoredScores(GoodTable(), 4242, 5), kScoreScramble)},
      {"Name", "ANNA"},
  });
}

void ExpectGoodValues(const Game& g) {
  const Settings& s = g.settings;
  EXPECT_EQ(s.PlayerId, 4242);
  EXPECT_EQ(s.Difficulty, 3);
  EXPECT_EQ(s.GameMode, 2);
  EXPECT_EQ(s.LevelProgress, (LevelProgressArray{5, 9, 13, 17}));
  EXPECT_EQ(s.MusicVolume, 10);
  EXPECT_FALSE(s.MusicOn);
  EXPECT_EQ(s.SoundVolume, 20);
  EXPECT_FALSE(s.SoundOn);
  EXPECT_EQ(s.GraphicLevel, 3);
  EXPECT_FALSE(s.TrueColor);
  EXPECT_EQ(s.PlayerName, "ANNA");
  EXPECT_EQ(g.scores.ScoreTable[0].Name, "ANNA");
  EXPECT_EQ(g.scores.ScoreTable[0].Points, 9000);
  EXPECT_EQ(g.scores.ScoreTable[1].Name, "O'Neil");
  EXPECT_EQ(g.scores.ScoreTable[1].Points, 800);
}

void WriteStoreFile(const TempConfigDir& tmp, const std::string& head, const std::string& tail) {
  std::filesystem::create_directories(tmp.Dir());
  std::ofstream out(tmp.StorePath(), std::ios::binary | std::ios::trunc);
  out << head << tail;
}

}  // namespace

// 50 MB of junk in one line before the good values: every value is read, and
// the next save keeps them all and drops only the junk.
TEST(PersistLargeStore, AHugeJunkLineBeforeGoodValuesLosesNothing) {
  TempConfigDir tmp;
  {
    std::filesystem::create_directories(tmp.Dir());
    std::ofstream out(tmp.StorePath(), std::ios::binary | std::ios::trunc);
    const std::string junk(1 << 20, 'j');
    for (int mb = 0; mb < 50; ++mb) out << junk;
    out << "\n" << GoodLines();
  }
  ASSERT_GT(std::filesystem::file_size(tmp.StorePath()), size_t{50} << 20);
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  ExpectGoodValues(f.g);

  f.g.settings.MusicOn = true;
  ASSERT_TRUE(WriteSwitches(f.g.settings));
  EXPECT_LT(std::filesystem::file_size(tmp.StorePath()), 4096u);
  GameFixture again;
  UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, again.g.frame.GameOver);
  again.g.settings.MusicOn = false;  // the one value the save changed
  ExpectGoodValues(again.g);
  EXPECT_EQ(StoredValue("MusicOn"), "On");
}

// A file of more than a quarter megabyte whose values lie on both sides of
// that size: each is read whole, wherever the line falls.
TEST(PersistLargeStore, LinesPastAQuarterMegabyteAreReadWhole) {
  const std::string lines = GoodLines();
  const size_t scoresAt = lines.find("\nScores=") + 1;
  const size_t scoresEnd = lines.find('\n', scoresAt);
  constexpr size_t kQuarter = 256 * 1024;
  for (const size_t cutInLine : {size_t{3}, size_t{7}, size_t{8}, (scoresEnd - scoresAt) / 2, scoresEnd - scoresAt}) {
    SCOPED_TRACE(cutInLine);
    TempConfigDir tmp;
    // A junk line sized so that byte kQuarter falls `cutInLine` bytes into the "Scores" line.
    const size_t junk = kQuarter - scoresAt - cutInLine - 1;
    WriteStoreFile(tmp, std::string(junk, 'x') + "\n", lines);
    GameFixture f;
    UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
    ExpectGoodValues(f.g);
  }
}

TEST(PersistLargeStore, OverlongLinesAreSkippedAndNothingIsCut) {
  TempConfigDir tmp;
  const std::string good = EncodeScrambled(BuildStoredScores(GoodTable(), 4242, 5), kScoreScramble);
  // A later "Scores" line longer than any good line: a cut piece of it would
  // look like a value, the whole of it is damaged.
  const std::string overlong = "Scores=" + good + std::string(kMaxLineLength, 'A') + "\n";
  WriteStoreFile(tmp, "Scores=" + good + "\n", overlong + "Music=5\n" + overlong.substr(0, overlong.size() - 1));
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  ASSERT_NE(key.Read("Scores"), nullptr);
  EXPECT_EQ(*key.Read("Scores"), good);
  ASSERT_NE(key.Read("Music"), nullptr);
  EXPECT_EQ(*key.Read("Music"), "5");

  // The longest good line is read.
  const std::string longest(kMaxValueLength, '\x01');
  const std::string name(kMaxSettingNameLength, 'N');
  const std::string line = name + "=" + EscapeSettingValue(longest) + "\r\n";
  ASSERT_EQ(line.size(), kMaxLineLength + 1);
  WriteStoreFile(tmp, line, "");
  SettingsKey again;
  ASSERT_TRUE(again.Open());
  ASSERT_NE(again.Read(name), nullptr);
  EXPECT_EQ(*again.Read(name), longest);
}

// Pressing S or M saves two values without reading the file again, and saves
// exactly what a fresh read would have saved; a file changed by someone else
// is read afresh.
TEST(PersistLargeStore, TheSAndMKeysSaveWithoutReadingTheFileAgain) {
  TempConfigDir tmp;
  WriteStoreFile(tmp, "# kept apart\nUnknown=kept\n", GoodLines());
  GameFixture f;
  f.app->shell.LoadStage = 0;
  EnterScreen(*f.app, kScreenMainMenu);
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  const int64_t reads = f.g.settings.Store->FileReads();
  EXPECT_EQ(reads, 1);

  // The same presses through a copy of the store that is read every time.
  const std::string other = tmp.Root() + "/other";
  std::filesystem::create_directories(other);
  std::filesystem::copy_file(tmp.StorePath(), other + "/" + kSettingsFileName);
  auto saveUncached = [&] {
    SettingsKey key;
    ASSERT_TRUE(key.Open(other));
    key.Write("MusicOn", f.g.settings.MusicOn ? "On" : "Off");
    key.Write("SoundOn", f.g.settings.SoundOn ? "On" : "Off");
    ASSERT_TRUE(key.Close());
  };
  for (const int32_t press : {kVkS, kVkM, kVkS, kVkS}) {
    OnKeyDown(*f.app, press);
    saveUncached();
  }
  EXPECT_EQ(f.g.settings.Store->FileReads(), reads);
  EXPECT_EQ(ReadWholeFile(tmp.StorePath()), ReadWholeFile(other + "/" + kSettingsFileName));
  EXPECT_EQ(StoredValue("SoundOn"), "On");
  EXPECT_EQ(StoredValue("MusicOn"), "On");
  EXPECT_EQ(StoredValue("Unknown"), "kept");

  StoreValue("Music", "99");  // another program changes the file
  OnKeyDown(*f.app, kVkM);
  EXPECT_EQ(f.g.settings.Store->FileReads(), reads + 1);
  EXPECT_EQ(StoredValue("Music"), "99");
  EXPECT_EQ(StoredValue("MusicOn"), "Off");
}

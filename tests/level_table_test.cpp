// The level table as a designer writes it: every slip is named by its line,
// and the table the game ships reads without a fault.
#include <gtest/gtest.h>

#include <string>

#include "world/level_table.h"

using namespace kelvarn::levels;

namespace {

// A whole table: every game type and level, one plain line each, with `extra` put in at line 1.
std::string TableWith(const std::string& extra, int skipGameType = -1, int skipLevel = -1) {
  std::string text = extra + "\n";
  // The skipped game type and level are left out so that a line in `extra` can stand for them
  // without being reported as given twice.
  for (int gt = 0; gt < 4; ++gt)
    for (int level = 1; level <= 64; ++level)
      if (gt != skipGameType || level != skipLevel)
        text += std::to_string(gt) + " " + std::to_string(level) + " 0x2 34x3 | 96x1\n";
  return text;
}

// Joins every error, one per line, so a failed assertion prints them all.
std::string Errors(const LevelTable& t) {
  std::string all;
  for (const std::string& e : t.Errors) all += e + "\n";
  return all;
}

}  // namespace

TEST(LevelTable, ReadsLevelsWithCommentsAndBlankLines) {
  const LevelTable t = ReadLevelTable(TableWith("# a stage comment\n\n   # indented"), "levels.txt");
  ASSERT_TRUE(t.Errors.empty()) << Errors(t);
  // Comment and blank lines yield no LevelLine: 4 game types × 64 levels give exactly 256.
  ASSERT_EQ(t.Lines.size(), 256u);
  const LevelLine& first = t.Lines.front();
  EXPECT_EQ(first.GameType, 0);
  EXPECT_EQ(first.Level, 1);
  EXPECT_EQ(first.LineNumber, 4);
  ASSERT_EQ(first.Aircraft.size(), 2u);
  EXPECT_EQ(first.Aircraft[1].Type, 34);
  EXPECT_EQ(first.Aircraft[1].Count, 3);
  ASSERT_EQ(first.Bonuses.size(), 1u);
  EXPECT_EQ(first.Bonuses[0].Type, 96);
}

TEST(LevelTable, ALevelMayDropNoBonusesAndEndInAComment) {
  std::string text = TableWith("", 2, 17);
  // This line is appended last, so Lines.back() is it; the doubled spaces and the comment after
  // '|' are accepted.
  text += "2 17  50x4 72x1 |   # only bombers\n";
  const LevelTable t = ReadLevelTable(text, "levels.txt");
  ASSERT_TRUE(t.Errors.empty()) << Errors(t);
  EXPECT_TRUE(t.Lines.back().Bonuses.empty());
}

struct FaultyLine {
  const char* Name;  // of the test case
  const char* Line;
  const char* Message;
};

class LevelTableFault : public ::testing::TestWithParam<FaultyLine> {};

// Each faulty line replaces game type 1's level 20 and must be named as line 1 with what is wrong.
TEST_P(LevelTableFault, IsNamedByItsLine) {
  // Level 20 of game type 1 is skipped, so the faulty line is the only one for it and the first
  // error is its own.
  const LevelTable t = ReadLevelTable(TableWith(GetParam().Line, 1, 20), "data/levels.txt");
  ASSERT_FALSE(t.Errors.empty());
  EXPECT_EQ(t.Errors[0], std::string("data/levels.txt:1: ") + GetParam().Message);
}

// The lambda turns each case's Name into the test's suffix. The last case counts 30 + 30 + 30 + 10
// = 100 aircraft, one more than 99.
INSTANTIATE_TEST_SUITE_P(
    Slips, LevelTableFault,
    ::testing::Values(
        FaultyLine{"NoBar", "1 20 0x2 34x3 96x1", "expected 'GAME_TYPE LEVEL AIRCRAFT | BONUSES', found no '|'"},
        FaultyLine{"TwoBars", "1 20 0x2 | 96x1 | 97x1", "more than one '|'"},
        FaultyLine{"NoLevel", "1 | 0x2", "expected 'GAME_TYPE LEVEL' before the aircraft"},
        FaultyLine{"NoCount", "1 20 0x2 34 | 96x1", "expected TYPExCOUNT, found '34'"},
        FaultyLine{"CountNotANumber", "1 20 0x2 34xten | 96x1", "expected TYPExCOUNT, found '34xten'"},
        FaultyLine{"ShotAsAircraft", "1 20 80x2 | 96x1", "type 80 is not an aircraft type (0..74)"},
        FaultyLine{"CarrierAsAircraft", "1 20 75x1 | 96x1", "type 75 is not an aircraft type (0..74)"},
        FaultyLine{"NegativeType", "1 20 -1x1 | 96x1", "type -1 is not an aircraft type (0..74)"},
        FaultyLine{"AircraftAsBonus", "1 20 0x2 | 34x1", "type 34 is not a bonus type (96..117)"},
        FaultyLine{"MineAsBonus", "1 20 0x2 | 118x1", "type 118 is not a bonus type (96..117)"},
        FaultyLine{"NoneOfAType", "1 20 0x0 34x2 | 96x1", "count 0 of type 0 is out of range (1..30)"},
        FaultyLine{"TooManyOfAType", "1 20 0x31 | 96x1", "count 31 of type 0 is out of range (1..30)"},
        FaultyLine{"TooManyOfABonus", "1 20 0x2 | 96x10", "count 10 of type 96 is out of range (1..9)"},
        FaultyLine{"TypeTwice", "1 20 0x2 1x3 0x4 | 96x1", "type 0 is given twice"},
        FaultyLine{"NoEnemies", "1 20 | 96x1", "the level has no enemies"},
        FaultyLine{"MoreThanTheDisplayShows", "1 20 0x30 1x30 2x30 3x10 | 96x1", "the level has 100 aircraft; the display shows at most 99"}),
    [](const ::testing::TestParamInfo<FaultyLine>& info) { return std::string(info.param.Name); });

TEST(LevelTable, AnUnprintableWordIsShownSafely) {
  // The control byte 0x1B inside the word is reported as the four characters \x1B, in upper-case
  // hex.
  const LevelTable t = ReadLevelTable(TableWith("1 20 0x2 3\x1b[2Jx4 | 96x1", 1, 20), "levels.txt");
  ASSERT_EQ(t.Errors.size(), 1u) << Errors(t);
  EXPECT_EQ(t.Errors[0], "levels.txt:1: expected TYPExCOUNT, found '3\\x1B[2Jx4'");
}

TEST(LevelTable, GameTypeAndLevelMustExist) {
  for (const auto& [line, message] :
       {std::pair{"4 20 0x2 | 96x1", "game type '4' is not 0..3"}, std::pair{"1 65 0x2 | 96x1", "level '65' is not 1..64"},
        std::pair{"1 0 0x2 | 96x1", "level '0' is not 1..64"}, std::pair{"x 20 0x2 | 96x1", "game type 'x' is not 0..3"}}) {
    // None of these lines names an existing game type and level, so no plain line clashes with it
    // and exactly one error comes back.
    const LevelTable t = ReadLevelTable(TableWith(line), "levels.txt");
    ASSERT_EQ(t.Errors.size(), 1u) << Errors(t);
    EXPECT_EQ(t.Errors[0], std::string("levels.txt:1: ") + message);
  }
}

TEST(LevelTable, ALevelGivenTwiceNamesTheFirstLine) {
  const LevelTable t = ReadLevelTable(TableWith("", 3, 64) + "3 64 0x2 | 96x1\n3 64 1x2 | 96x1\n", "levels.txt");
  ASSERT_EQ(t.Errors.size(), 1u) << Errors(t);
  EXPECT_EQ(t.Errors[0], "levels.txt:258: game type 3 level 64 is already on line 257");
}

TEST(LevelTable, MissingLevelsAreListedByGameType) {
  std::string text = TableWith("", 0, 12);
  // Each erase removes one line from its game type and level through its newline; with level 12
  // skipped, three levels are missing.
  text.erase(text.find("2 40 "), text.find('\n', text.find("2 40 ")) - text.find("2 40 ") + 1);
  text.erase(text.find("2 41 "), text.find('\n', text.find("2 41 ")) - text.find("2 41 ") + 1);
  const LevelTable t = ReadLevelTable(text, "levels.txt");
  ASSERT_EQ(t.Errors.size(), 2u) << Errors(t);
  // Missing levels carry no line number and are gathered into one message per game type, with the
  // levels separated by commas.
  EXPECT_EQ(t.Errors[0], "levels.txt: game type 0 has no line for level 12");
  EXPECT_EQ(t.Errors[1], "levels.txt: game type 2 has no line for level 40, 41");
}

TEST(LevelTable, AFaultyLineIsNotAlsoCalledMissing) {
  const LevelTable t = ReadLevelTable(TableWith("0 5 0x2 | 999x1", 0, 5), "levels.txt");
  ASSERT_EQ(t.Errors.size(), 1u) << Errors(t);
  EXPECT_EQ(t.Errors[0], "levels.txt:1: type 999 is not a bonus type (96..117)");
}

TEST(LevelTable, EveryFaultIsReportedNotOnlyTheFirst) {
  const LevelTable t = ReadLevelTable(TableWith("0 1 0x2 | 96x0\n0 2 | 96x1", 0, 1), "levels.txt");
  EXPECT_EQ(t.Errors.size(), 3u) << Errors(t);  // the two lines, and level 2 given twice after them
}

TEST(LevelTable, TheBatteryIsNotGivenBonusesItCannotUse) {
  // Each of these bonus types is rejected in game type 0 but accepted in game type 1.
  for (int bonus : {98, 100, 101, 102, 104, 105, 107, 116}) {
    const std::string line = "0 30 0x2 | 96x1 " + std::to_string(bonus) + "x1";
    const LevelTable t = ReadLevelTable(TableWith(line, 0, 30), "levels.txt");
    ASSERT_EQ(t.Errors.size(), 1u) << Errors(t);
    EXPECT_EQ(t.Errors[0], "levels.txt:1: bonus " + std::to_string(bonus) + " gives nothing in game type 0");
    // A ship can use it.
    const std::string shipLine = "1 30 0x2 | 96x1 " + std::to_string(bonus) + "x1";
    EXPECT_TRUE(ReadLevelTable(TableWith(shipLine, 1, 30), "levels.txt").Errors.empty()) << bonus;
  }
}

/*
 * Tests the score table: where InsertScore places a new score, how UpdateScores builds the entry
 * from the finished game, the pipe-separated stored form and how damaged text parses, loading
 * through the scrambler, and the name entry that follows a game. The name-entry tests drive
 * EditName, NameEntryKeyDown and StepNameEntry with key codes and frame steps. They also check
 * that finishing the entry stores both the name and the table, so that UpdateP in a fresh
 * GameFixture reads them back. TableOf and Names build tables from points and list their names.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/scores_screen.h"
#include "persist/name_entry.h"
#include "persist/scores.h"
#include "persist/scrambler.h"
#include "persist/settings_io.h"
#include "persist_test_support.h"
#include "sim/game_end.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::StoredValue;
using kelvarn::testing::StoreValue;
using kelvarn::testing::TempConfigDir;

namespace {

// The defaults, type 3 and skill 1, let tests pass only a name and points.
TScores Entry(const char* name, int32_t points, uint8_t type = 3, uint8_t skill = 1) {
  return TScores{name, points, type, skill};
}

// Entries with the given points, named "P0", "P1", ... in order.
Scores TableOf(const std::vector<int32_t>& points) {
  Scores s;
  for (size_t i = 0; i < points.size(); ++i)
    s.ScoreTable[i] = Entry(("P" + std::to_string(i)).c_str(), points[i]);
  return s;
}

std::vector<std::string> Names(const Scores& s) {
  std::vector<std::string> names;
  // Walks every slot of ScoreTable, so the slot at index 10 is listed as well.
  for (const TScores& e : s.ScoreTable) names.push_back(e.Name);
  return names;
}

}  // namespace

TEST(PersistScores, InsertionPassesOnlyLowerScores) {
  const std::vector<int32_t> full{1000, 900, 800, 700, 600, 500, 400, 300, 200, 100};
  struct Case {
    std::vector<int32_t> table;
    int32_t points;
    int32_t rank;
  };
  // rank is where NEW must land. 10 means it stays in the slot past the ten places, so a tie never
  // pushes out an older score.
  const Case cases[] = {
      {full, 2000, 0},      // top
      {full, 1000, 1},      // equal to the best: below it
      {full, 850, 2},       // middle
      {full, 800, 3},       // equal in the middle: below it
      {full, 101, 9},       // bottom
      {full, 100, 10},      // equal to the tenth: stays out
      {full, 5, 10},        // off the table
      {{}, 5, 0},           // empty table
      {{300, 200}, 5, 2},   // after the last score, before the empty places
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Scores s = TableOf(c.table);
    InsertScore(s, Entry("NEW", c.points));
    EXPECT_EQ(s.NameRank, c.rank);
    // The caret ends at 3 in every case, which is the length of "NEW".
    EXPECT_EQ(s.NameCursor, 3);
    EXPECT_EQ(s.ScoreTable[c.rank].Name, "NEW");
    // Compares indices 0 to 10, so even the slot past the table may hold no more points than the
    // tenth place.
    for (int i = 0; i < 10; ++i) EXPECT_GE(s.ScoreTable[i].Points, s.ScoreTable[i + 1].Points) << i;
    // Every old entry is still there, in its order, one place down below the new one.
    for (int i = 0; i < static_cast<int>(c.table.size()) && i < 10; ++i) {
      // Old entries above the rank keep their index and the rest move down one. For 850 in the
      // full table, P0 and P1 stay at 0 and 1 while P2 (800) moves to 3; the old tenth may fall to
      // index 10.
      const int at = i < c.rank ? i : i + 1;
      EXPECT_EQ(s.ScoreTable[at].Name, "P" + std::to_string(i));
    }
  }
}

TEST(PersistScores, UpdateScoresTakesTheFinishedGame) {
  GameFixture f;
  f.g.settings.PlayerName = "ZED";
  // Game mode, difficulty and score become GameType, Skill and Points; 1234 lies between 2000 and
  // 1000, so the entry lands at index 1.
  f.g.settings.GameMode = 0;
  f.g.settings.Difficulty = 2;
  f.g.play.Score = 1234;
  f.g.scores = TableOf({2000, 1000});
  UpdateScores(f.g);
  EXPECT_EQ(f.g.scores.NameRank, 1);
  EXPECT_EQ(f.g.scores.NameCursor, 3);
  const TScores& e = f.g.scores.ScoreTable[1];
  EXPECT_EQ(e.Name, "ZED");
  EXPECT_EQ(e.Points, 1234);
  EXPECT_EQ(e.GameType, 0);
  EXPECT_EQ(e.Skill, 2);
}

TEST(PersistScores, StoredFormOfAnEmptyTable) {
  Scores empty;
  // The last argument is written first: (4711, 8) gives "8|4711|". Each entry then takes four
  // fields, and an empty one is written as 2|0||0|.
  const std::string plain = BuildStoredScores(empty, 4711, 8);
  std::string expected = "8|4711|";
  for (int i = 0; i < 10; ++i) expected += "2|0||0|";
  EXPECT_EQ(plain, expected);

  Scores back = TableOf({5, 4, 3});
  // Parsing replaces every slot, so the old points 5, 4 and 3 are all cleared to 0.
  ParseStoredScores(plain, back);
  for (const TScores& e : back.ScoreTable) EXPECT_EQ(e.Points, 0);
}

TEST(PersistScores, StoredFormRoundTrip) {
  Scores s;
  s.ScoreTable[0] = Entry("ANNA", 99999, 0, 3);
  s.ScoreTable[1] = Entry("BO B", 5000, 1, 0);
  // An empty name, a name with a space and a ten-character name must all survive the round trip.
  s.ScoreTable[2] = Entry("", 400, 2, 1);
  s.ScoreTable[3] = Entry("0123456789", 1, 3, 2);
  const std::string plain = BuildStoredScores(s, 12, 0);
  // The 22 characters are the two leading numbers, then ANNA's fields, then BO B's first field.
  // The type field holds a code: GameType 0 is written as 2 and GameType 1 as 1.
  EXPECT_EQ(plain.substr(0, 22), "0|12|2|3|ANNA|99999|1|");
  Scores back;
  ParseStoredScores(plain, back);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(back.ScoreTable[i].Name, s.ScoreTable[i].Name) << i;
    EXPECT_EQ(back.ScoreTable[i].Points, s.ScoreTable[i].Points) << i;
    EXPECT_EQ(back.ScoreTable[i].GameType, s.ScoreTable[i].GameType) << i;
    EXPECT_EQ(back.ScoreTable[i].Skill, s.ScoreTable[i].Skill) << i;
  }
}

TEST(PersistScores, DamagedStoredFormsAreReadSafely) {
  struct Case {
    std::string plain;
    std::vector<int32_t> points;  // entries 0.. expected
    const char* firstName;
  };
  // Eleven entries with points 100 down to 90, to show that parsing stops after ten.
  std::string eleven = "1|5|";
  for (int i = 0; i < 11; ++i) eleven += "3|1|X|" + std::to_string(100 - i) + "|";
  const Case cases[] = {
      {"1|5|3|1|A|10|", {10}, "A"},
      {"1|5|9|7|A|10|", {10}, "A"},                         // type and skill out of range: defaults
      {"1|5|3|1|A|ten|3|1|B|20|", {0, 20}, "A"},            // points not a number: empty entry
      {"1|5|3|1|A|-10|", {0}, "A"},                         // negative points
      {"1|5|3|1|A|99999999999|", {0}, "A"},                 // beyond 32 bits
      {"1|5|3|1|ABCDEFGHIJKLMN|10|", {10}, "ABCDEFGHIJ"},  // over-long name is cut
      {"1|5|3|1|A|10|3|1|B", {10, 0}, "A"},                 // cut short
      {"3|1|A|10|", {0}, "A"},                              // no prefix: fields shift, nothing crashes
      {"", {0}, ""},
      {"|", {0}, ""},
      {eleven, {100, 99, 98, 97, 96, 95, 94, 93, 92, 91}, "X"},  // the eleventh is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    Scores s;
    ParseStoredScores(c.plain, s);
    for (size_t i = 0; i < c.points.size(); ++i) EXPECT_EQ(s.ScoreTable[i].Points, c.points[i]) << i;
    EXPECT_LE(s.ScoreTable[0].Name.size(), kMaxNameLength);
    // Without the prefix the fields shift, so for that case only the length of the first name is
    // checked.
    if (c.plain != "3|1|A|10|") { EXPECT_EQ(s.ScoreTable[0].Name, c.firstName); }
    for (const TScores& e : s.ScoreTable) {
      // Whatever the input, type and skill stay within 0 to 3.
      EXPECT_LE(e.GameType, 3);
      EXPECT_LE(e.Skill, 3);
    }
  }
  Scores s;
  ParseStoredScores("1|5|9|7|A|10|", s);
  // Out-of-range type and skill fall back to 0.
  EXPECT_EQ(s.ScoreTable[0].GameType, 0);
  EXPECT_EQ(s.ScoreTable[0].Skill, 0);
}

TEST(PersistScores, UndecodableScoresLeaveTheTableEmpty) {
  Scores s = TableOf({50, 40});
  // Text that is not hex makes LoadStoredScores return false and empty the table instead of
  // keeping the old scores.
  EXPECT_FALSE(LoadStoredScores("XYZ", s));
  EXPECT_EQ(s.ScoreTable[0].Points, 0);

  s = TableOf({50, 40});
  // Scrambled with the wrong parameters: decodes to bytes that are not text.
  EXPECT_FALSE(LoadStoredScores(EncodeScrambled("1|5|3|1|A|10|", kProgressScramble), s));
  EXPECT_EQ(s.ScoreTable[0].Points, 0);

  // The same text scrambled with kScoreScramble loads and fills the table that the failure had
  // emptied.
  EXPECT_TRUE(LoadStoredScores(EncodeScrambled("1|5|3|1|A|10|", kScoreScramble), s));
  EXPECT_EQ(s.ScoreTable[0].Points, 10);
}

TEST(PersistScores, FinishedNameEntrySurvivesARestart) {
  TempConfigDir tmp;
  GameFixture f;
  // This first UpdateP fills a fresh store; the table is replaced right after it.
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  f.g.scores = TableOf({900, 500});
  f.g.settings.PlayerName = "NONE";
  f.g.play.Score = 700;
  f.g.frame.GameOver = true;
  UpdateScores(f.g);
  // 700 lies between 900 and 500.
  ASSERT_EQ(f.g.scores.NameRank, 1);
  // Erase "NONE" and type "KAI".
  for (int i = 0; i < 4; ++i) NameEntryKeyDown(f.g, 8);
  for (int key : {'K', 'A', 'I'}) NameEntryKeyDown(f.g, key);
  EXPECT_EQ(NameEntryKeyDown(f.g, 13), NameKey::Finished);
  EXPECT_FALSE(f.g.frame.GameOver);
  EXPECT_EQ(f.g.settings.PlayerName, "KAI");
  // Finishing copies the entered name into PlayerName and stores it under Name, together with the
  // table.
  EXPECT_EQ(StoredValue("Name"), "KAI");

  // A fresh fixture reads only what was stored.
  GameFixture again;
  UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, again.g.frame.GameOver);
  EXPECT_EQ(again.g.settings.PlayerName, "KAI");
  EXPECT_EQ(Names(again.g.scores)[0], "P0");
  EXPECT_EQ(again.g.scores.ScoreTable[1].Name, "KAI");
  EXPECT_EQ(again.g.scores.ScoreTable[1].Points, 700);
  EXPECT_EQ(again.g.scores.ScoreTable[2].Points, 500);
  // Only three entries were stored, so index 3 stays empty.
  EXPECT_EQ(again.g.scores.ScoreTable[3].Points, 0);
}

TEST(PersistScores, WriteScoresOutsideANameEntryKeepsTheName) {
  TempConfigDir tmp;
  GameFixture f;
  f.g.scores = TableOf({900});
  f.g.scores.NameRank = 0;
  f.g.settings.PlayerName = "ME";
  // With GameOver false, WriteScores stores the table and returns the code it stored, and it
  // leaves PlayerName as is even though NameRank points at P0.
  const std::string code = WriteScores(f.g.scores, f.g.settings, f.g.rng, f.g.frame.GameOver);
  EXPECT_EQ(f.g.settings.PlayerName, "ME");
  EXPECT_EQ(StoredValue("Scores"), code);
  EXPECT_EQ(StoredValue("Name"), "ME");
}

TEST(PersistScores, WriteScoresEndsTheEntryWithoutAStore) {
  TempConfigDir tmp;
  // Even with the store unusable, EndNameEntry returns a non-empty code, clears GameOver and
  // copies the name at NameRank, P0, into PlayerName.
  tmp.MakeUnusable();
  GameFixture f;
  f.g.frame.GameOver = true;
  f.g.scores = TableOf({900});
  f.g.scores.NameRank = 0;
  EXPECT_FALSE(EndNameEntry(f.g).empty());
  EXPECT_FALSE(f.g.frame.GameOver);
  EXPECT_EQ(f.g.settings.PlayerName, "P0");
}

TEST(PersistScores, RereadDuringANameEntryKeepsTheNewScore) {
  TempConfigDir tmp;
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  f.g.play.Score = 300;
  f.g.frame.GameOver = true;
  UpdateScores(f.g);
  // The display's surfaces were restored meanwhile.
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, f.g.frame.GameOver);
  EXPECT_EQ(f.g.scores.ScoreTable[0].Points, 300);
  EXPECT_EQ(f.g.scores.NameRank, 0);
}

TEST(PersistNameEntry, EditingKeys) {
  // Key codes as EditName receives them. The pad case traces 96 + 5 to '5', 96 to '0' and 105 to
  // '9'.
  constexpr int kBack = 8, kDelete = 46, kHome = 36, kEnd = 35, kLeft = 37, kRight = 39, kSpace = 32;
  struct Case {
    const char* name;
    int32_t cursor;
    std::vector<int32_t> keys;
    const char* nameAfter;
    int32_t cursorAfter;
  };
  const Case cases[] = {
      {"AB", 2, {'C'}, "ABC", 3},
      {"AB", 1, {'Z'}, "AZB", 2},
      {"AB", 2, {96 + 5, 96, 105}, "AB509", 5},  // numeric pad gives digits
      {"AB", 2, {'7', kSpace}, "AB7 ", 4},
      {"AB", 0, {kBack}, "AB", 0},                // nothing before the caret
      {"AB", 2, {kBack}, "A", 1},
      {"AB", 1, {kBack, kBack}, "B", 0},
      {"AB", 0, {kDelete}, "B", 0},
      {"AB", 2, {kDelete}, "AB", 2},              // nothing after the caret
      {"AB", 2, {kHome}, "AB", 0},
      {"AB", 0, {kEnd}, "AB", 2},
      {"AB", 0, {kLeft}, "AB", 0},
      {"AB", 2, {kRight}, "AB", 2},
      {"AB", 2, {kLeft, 'X'}, "AXB", 2},
      {"ABCDEFGHIJ", 5, {'X'}, "ABCDEFGHIJ", 5},  // an eleventh character does nothing
      {"ABCDEFGHI", 9, {'X', 'Y'}, "ABCDEFGHIX", 10},
      {"AB", 99, {kLeft}, "AB", 1},               // a caret beyond the end is brought back first
      {"AB", 2, {112}, "AB", 2},                  // F1: not an editing key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" @") + std::to_string(c.cursor));
    Scores s;
    // NameRank 4 makes EditName edit ScoreTable[4] and move NameCursor within that name.
    s.NameRank = 4;
    s.ScoreTable[4].Name = c.name;
    s.NameCursor = c.cursor;
    for (int32_t key : c.keys) EditName(s, key);
    EXPECT_EQ(s.ScoreTable[4].Name, c.nameAfter);
    EXPECT_EQ(s.NameCursor, c.cursorAfter);
  }
  Scores s;
  // With a default Scores, keys 13 and 27 both finish, 112 is ignored and a letter counts as an
  // edit.
  EXPECT_EQ(EditName(s, 13), NameKey::Finished);
  EXPECT_EQ(EditName(s, 27), NameKey::Finished);
  EXPECT_EQ(EditName(s, 112), NameKey::Ignored);
  EXPECT_EQ(EditName(s, 'A'), NameKey::Edited);
}

TEST(PersistNameEntry, CaretBlinkAndNothingToName) {
  GameFixture f;
  f.g.frame.GameOver = true;
  f.g.play.Score = 10;
  f.g.scores.NameRank = 3;
  std::vector<int> shown;
  // StepNameEntry returns whether the caret shows in that frame: hidden for frames 1 to 12, shown
  // for 13 to 26, hidden again at 27 as the count restarts.
  for (int frame = 1; frame <= 27; ++frame)
    if (StepNameEntry(f.g)) shown.push_back(frame);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 13);
  EXPECT_EQ(shown.back(), 26);  // the counter goes back to 0 after frame 26
  EXPECT_EQ(shown.size(), 14u);
  // While a name is being entered GameOver stays set.
  EXPECT_TRUE(f.g.frame.GameOver);

  f.g.scores.NameRank = Scores::kCandidate;  // the score stayed out of the table
  EXPECT_FALSE(StepNameEntry(f.g));
  // With nothing to name, one step shows no caret and clears GameOver.
  EXPECT_FALSE(f.g.frame.GameOver);

  f.g.frame.GameOver = true;
  f.g.scores.NameRank = 0;
  // A zero score also leaves nothing to name, even at rank 0.
  f.g.play.Score = 0;
  EXPECT_FALSE(StepNameEntry(f.g));
  EXPECT_FALSE(f.g.frame.GameOver);
}

TEST(PersistNameEntry, DrawingCells) {
  // The icons are not in type order: types 0, 1 and 2 step left by 36 from 216, and type 3 sits at
  // 252.
  EXPECT_EQ(GameTypeIconX(0), 216);
  EXPECT_EQ(GameTypeIconX(1), 180);
  EXPECT_EQ(GameTypeIconX(2), 144);
  EXPECT_EQ(GameTypeIconX(3), 252);
  EXPECT_EQ(SkillIconX(2), 72);
  // In the letter strip A to Z are cells 0 to 25, the digits 26 to 35 follow, lower case starts at
  // 36, and the space has no cell (-1).
  EXPECT_EQ(NameCharCell('A'), 0);
  EXPECT_EQ(NameCharCell('Z'), 25);
  EXPECT_EQ(NameCharCell('0'), 26);
  EXPECT_EQ(NameCharCell('9'), 35);
  EXPECT_EQ(NameCharCell(' '), -1);
  EXPECT_EQ(NameCharCell('a'), 36);
  EXPECT_EQ(CaretX(3), 87);
  EXPECT_EQ(CaretY(2), 206);
}

// A stored name shows as it was stored: every character a name may hold but
// the space has a cell of its own in the letter strip.
TEST(PersistNameEntry, EveryStorableCharacterHasItsOwnCell) {
  std::set<int32_t> cells;
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const int32_t cell = NameCharCell(ch);
    // A character that cannot be stored in a name, and the space, must have no cell.
    if (!IsStorableName(std::string(1, ch)) || ch == ' ') {
      EXPECT_EQ(cell, -1) << "character " << c;
      continue;
    }
    EXPECT_GE(cell, 0) << "character " << c;
    // Each cell must exist in the NumberSc picture, whose frame count is the length of the strip.
    EXPECT_LT(cell, FindPicture("NumberSc")->Frames) << "character " << c;
    // insert().second is false on a repeat, which catches two characters that share one cell.
    EXPECT_TRUE(cells.insert(cell).second) << "character " << c << " shares cell " << cell;
  }
}

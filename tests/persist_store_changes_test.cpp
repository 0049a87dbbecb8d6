// How a save's changes meet the values a file holds: plain values replace,
// the progress keeps each game type's higher level, and new games join the
// stored score table.
#include <gtest/gtest.h>

#include "persist/progress.h"
#include "persist/scores.h"
#include "persist/scrambler.h"
#include "persist/store_changes.h"

using namespace kelvarn;

namespace {

// Progress values travel scrambled with the progress key, so any progress text handed to
// MergeChanges goes through this first.
std::string Scrambled(std::string_view plain) { return EncodeScrambled(plain, kProgressScramble); }

// Places the entries in order from slot 0 and scrambles the table with the score key, the form in
// which the store carries it.
std::string StoredTable(std::initializer_list<TScores> entries) {
  Scores s;
  int32_t i = 0;
  for (const TScores& e : entries) s.ScoreTable[i++] = e;
  return EncodeScrambled(BuildStoredScores(s, 77, 3), kScoreScramble);
}

}  // namespace

// Read as eight-character blocks that end in a two-digit level. In the first case 09 beats 05 and
// 13 ties, so blocks one and three come from the incoming text and two and four from the stored
// one. In the second case 65 reads as 1, so the stored 64 stays. A three-block store takes its
// fourth block from the incoming text, and stored text that cannot be read gives no merge.
TEST(PersistStoreChanges, ProgressKeepsEachGameTypesHigherLevel) {
  const struct {
    const char* Stored;
    const char* Incoming;
    std::optional<std::string> Merged;
  } cases[] = {
      {"11111105222222093333331344444417", "55555509666666017777771388888801", "55555509222222097777771344444417"},
      {"11111164222222013333330144444401", "55555565666666027777770088888899", "11111164666666027777770088888899"},
      // levels out of range read as 1, as the store reads them; a tie takes the incoming block
      {"11111199222222003333330044444400", "55555501666666017777770188888801", "55555501666666017777770188888801"},
      // an older store of three game types
      {"111111052222220933333313", "55555501666666017777770188888805", "11111105222222093333331388888805"},
      {"not progress", "55555501666666017777770188888805", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(MergeProgressTexts(c.Stored, c.Incoming), c.Merged) << c.Stored;
}

// With ANNA at 700 and BERT at 300 stored, CLEO's 500 goes between them. A damaged table reads
// like no table at all, so CLEO then stands alone.
TEST(PersistStoreChanges, NewGamesJoinTheStoredTable) {
  const TScores anna{"ANNA", 700, 1, 2}, bert{"BERT", 300, 2, 0}, cleo{"CLEO", 500, 0, 3};
  const struct {
    const char* What;
    std::optional<std::string> Stored;
    std::vector<TScores> Expected;
  } cases[] = {
      {"a stored table", StoredTable({anna, bert}), {anna, cleo, bert}},
      {"no table stored", std::nullopt, {cleo}},
      {"a damaged table", std::string("ZZ"), {cleo}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    SettingsTable table;
    if (c.Stored) table.Set("Scores", *c.Stored);
    table.Set("Music", "10");
    StoreChanges changes;
    changes.Values.Set("Name", "CLEO");
    changes.ScoresChanged = true;
    changes.NewScores = {cleo};
    // This is taken before ApplyChanges, yet it holds the same Scores text the table ends with. So
    // ChangedValues already merges the new games into what the table held before.
    const SettingsTable view = ChangedValues(table, changes);
    ApplyChanges(table, changes);
    EXPECT_EQ(*table.Find("Music"), "10");
    EXPECT_EQ(*table.Find("Name"), "CLEO");
    EXPECT_EQ(*view.Find("Scores"), *table.Find("Scores"));
    EXPECT_EQ(view.Find("Music"), nullptr);  // only what the changes touch
    Scores read;
    ASSERT_TRUE(LoadStoredScores(*table.Find("Scores"), read));
    for (size_t i = 0; i < c.Expected.size(); ++i) EXPECT_EQ(read.ScoreTable[i], c.Expected[i]) << i;
    // The slot after the expected entries is empty, so no game was added twice.
    EXPECT_EQ(read.ScoreTable[c.Expected.size()].Points, 0);
  }
}

// A plain value takes the later change. Progress keeps each block's higher level, so 09 from
// earlier and 05 from later both survive. New games are appended in order, and the prefix digit
// comes from the later change.
TEST(PersistStoreChanges, LaterChangesWinAndGamesAddUp) {
  const TScores anna{"ANNA", 700, 1, 2}, bert{"BERT", 300, 2, 0};
  StoreChanges earlier, later;
  earlier.Values.Set("Music", "1");
  earlier.Values.Set("lev", Scrambled("11111109222222013333330144444401"));
  earlier.ScoresChanged = true;
  earlier.NewScores = {anna};
  later.Values.Set("Music", "2");
  later.Values.Set("lev", Scrambled("11111105222222053333330144444401"));
  later.ScoresChanged = true;
  later.NewScores = {bert};
  later.ScoresPrefixDigit = 4;
  MergeChanges(earlier, later);
  EXPECT_EQ(*earlier.Values.Find("Music"), "2");
  EXPECT_EQ(DecodeScrambled(*earlier.Values.Find("lev"), kProgressScramble), "11111109222222053333330144444401");
  EXPECT_EQ(earlier.NewScores, (std::vector<TScores>{anna, bert}));
  EXPECT_EQ(earlier.ScoresPrefixDigit, 4);
}

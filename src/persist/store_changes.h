#pragma once
// What a save changes in the store, kept until it is written. Plain values
// replace the stored ones; the progress and the score table are merged with
// what the file holds when the save is written, so that two games saving into
// one folder lose nothing of each other's: the higher level of each game type
// is kept, and the games this one added join the stored table.
#include <cstdint>
#include <vector>

#include "persist/scores_state.h"
#include "persist/settings_store.h"

namespace kelvarn {

struct StoreChanges {
  SettingsTable Values;  // "lev" among them, merged level by level
  // The score table is stored: these games join the table the file holds.
  bool ScoresChanged = false;
  std::vector<TScores> NewScores;
  int32_t ScoresPlayerId = 0;
  int32_t ScoresPrefixDigit = 0;

  bool Empty() const { return Values.Values().empty() && !ScoresChanged; }
};

// Adds `later` to `earlier`, which then holds both: a later value replaces an
// earlier one (the progress keeps the higher level of each game type), and the
// new games of both join the table.
void MergeChanges(StoreChanges& earlier, StoreChanges later);

// Applies the changes to the values the file holds.
void ApplyChanges(SettingsTable& table, const StoreChanges& changes);

// The names the changes touch, with their values as ApplyChanges would leave
// them over `table` (which is not changed): what a reader of the store sees
// while the changes wait to be saved.
SettingsTable ChangedValues(const SettingsTable& table, const StoreChanges& changes);

}  // namespace kelvarn

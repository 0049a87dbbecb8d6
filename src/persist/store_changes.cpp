/*
 * Combines pending store changes and applies them to the file's values. SetValue writes plain
 * values but merges the "lev" progress through MergedProgress, which unscrambles both texts and
 * keeps MergeProgressTexts' result. MergedScores loads the stored score table, inserts the new
 * games and re-encodes it. MergeChanges folds a later batch into an earlier one, ApplyChanges
 * writes a batch onto a table, and ChangedValues builds a view of only the names a batch touches.
 */
#include "persist/store_changes.h"

#include <string>
#include <utility>

#include "persist/progress.h"
#include "persist/scores.h"
#include "persist/scrambler.h"

namespace kelvarn {

namespace {

constexpr std::string_view kProgressName = "lev";
constexpr std::string_view kScoresName = "Scores";

// The stored progress merged with an incoming one: each game type's higher
// level. An incoming value that is not progress replaces the stored one, as
// any value would.
std::string MergedProgress(const std::string* stored, const std::string& incoming) {
  // With no stored value, the incoming text is stored as it is.
  if (!stored) return incoming;
  const auto was = DecodeScrambled(*stored, kProgressScramble);
  const auto now = DecodeScrambled(incoming, kProgressScramble);
  // If either side fails to unscramble, the incoming value simply replaces the stored one.
  if (!was || !now) return incoming;
  const auto merged = MergeProgressTexts(*was, *now);
  return merged ? EncodeScrambled(*merged, kProgressScramble) : incoming;
}

void SetValue(SettingsTable& table, std::string_view name, const std::string& value) {
  // Only the progress name is merged; every other name is overwritten.
  if (name == kProgressName)
    table.Set(name, MergedProgress(table.Find(name), value));
  else
    table.Set(name, value);
}

// The stored table (empty when damaged) with the new games put in their places.
std::string MergedScores(const std::string* stored, const StoreChanges& changes) {
  Scores table;
  // Without a stored value, the table starts empty.
  if (stored) LoadStoredScores(*stored, table);
  for (const TScores& entry : changes.NewScores) InsertScore(table, entry);
  // The rebuilt table is written with the player id and prefix digit carried by the changes, then
  // scrambled.
  return EncodeScrambled(BuildStoredScores(table, changes.ScoresPlayerId, changes.ScoresPrefixDigit),
                         kScoreScramble);
}

}  // namespace

void MergeChanges(StoreChanges& earlier, StoreChanges later) {
  // The later values go through SetValue, so progress present in both batches is merged while
  // other names take the later value.
  for (const auto& [name, value] : later.Values.Values()) SetValue(earlier.Values, name, value);
  // When the later batch leaves the scores alone, the earlier batch's score fields stay as they
  // were.
  if (!later.ScoresChanged) return;
  earlier.ScoresChanged = true;
  earlier.ScoresPlayerId = later.ScoresPlayerId;
  earlier.ScoresPrefixDigit = later.ScoresPrefixDigit;
  // Games are appended, so the earlier batch's games come before the later batch's.
  for (TScores& entry : later.NewScores) earlier.NewScores.push_back(std::move(entry));
}

void ApplyChanges(SettingsTable& table, const StoreChanges& changes) {
  for (const auto& [name, value] : changes.Values.Values()) SetValue(table, name, value);
  // Scores are applied after the plain values, so a "Scores" entry among the values becomes the
  // stored table that the new games join.
  if (changes.ScoresChanged) table.Set(kScoresName, MergedScores(table.Find(kScoresName), changes));
}

SettingsTable ChangedValues(const SettingsTable& table, const StoreChanges& changes) {
  SettingsTable view;
  auto keep = [&](std::string_view name) {
    // Only names present in the table are copied; absent names stay absent, so ApplyChanges adds
    // them as new.
    if (const std::string* value = table.Find(name)) view.Set(name, *value);
  };
  for (const auto& entry : changes.Values.Values()) keep(entry.first);
  if (changes.ScoresChanged) keep(kScoresName);
  ApplyChanges(view, changes);
  return view;
}

}  // namespace kelvarn

#pragma once
// The score table: inserting a finished game's score, its stored form, and
// writing it to the settings store.
//
// Stored form (plain text, scrambled with kScoreScramble and stored as
// "Scores"), fields each followed by '|':
//   prefix:          a random digit 0..8 | PlayerId |
//   entries 0 to 9:  game-type code ("Gm" code) | difficulty 0..3 | name | points |
// All ten entries are written, empty ones with points "0".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persist/scores_state.h"

namespace kelvarn {

class Rng;
struct Settings;

inline constexpr size_t kMaxNameLength = 10;

// A name the table can hold and store: at most kMaxNameLength printable ASCII
// characters, none of them the field separator '|'.
bool IsStorableName(std::string_view name);

// Puts `candidate` into entry 10 and moves it up past every strictly lower
// score; NameRank becomes its place (10 when it stayed out of the table) and
// the caret goes to the end of its name.
void InsertScore(Scores& scores, const TScores& candidate);
// The entry of a finished game: the player's name, its score as points, its
// game type and difficulty.
TScores ScoreEntry(const Settings& settings, double score);

// The plain stored form of entries 0..9.
std::string BuildStoredScores(const Scores& scores, int32_t playerId, int32_t prefixDigit);
// Reads a plain stored form into entries 0..9 (emptied first). Fields that
// are not numbers where numbers belong, or out of range, leave the entry's
// default (an empty entry for bad points); names are cut to kMaxNameLength;
// entries after the tenth are ignored.
void ParseStoredScores(std::string_view plain, Scores& scores);
// Decodes a stored "Scores" value into entries 0..9. A value that does not
// decode to printable text leaves the table empty. False in that case.
bool LoadStoredScores(std::string_view stored, Scores& scores);

// The entries 0..9 now count as the stored ones.
void KeepAsStored(Scores& scores);
// The entries of the table that are not among the stored ones: the games
// played since the table was read or last handed to the store.
std::vector<TScores> GamesNotStored(const Scores& scores);

// Stores the table as "Scores" (its first digit drawn from `rng`) and
// PlayerName as "Name"; when a name entry is running, the entered name first
// becomes PlayerName. The table is merged with the stored one: the games
// played since it was read join what the file holds, so that another game's
// scores saved meanwhile stay. Returns the scrambled text of the table in
// memory (also when the store could not be written); the store's outcome
// tells whether the save failed.
std::string WriteScores(Scores& scores, Settings& settings, Rng& rng, bool nameEntryRunning);

}  // namespace kelvarn

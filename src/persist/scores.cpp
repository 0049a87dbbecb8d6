/*
 * Keeps the high-score table: inserting a new game, building and parsing the '|'-separated stored
 * text, and handing changes to the settings store. The stored text is a prefix digit, the player
 * id, then four fields per entry (game-mode code, skill digit, name, points), each ending in '|'.
 * IsStorableName keeps '|' out of names, so the separator cannot appear inside a field.
 * Scores::Stored mirrors what was last handed to the store, and GamesNotStored compares the table
 * with it to find the new games for each save.
 */
#include "persist/scores.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/numeric.h"
#include "base/rng.h"
#include "persist/scrambler.h"
#include "persist/settings_saves.h"
#include "persist/settings_state.h"
#include "persist/settings_store.h"
#include "persist/value_text.h"

namespace kelvarn {

namespace {

void ClearTable(Scores& scores) {
  for (int32_t i = 0; i < Scores::kTableSize; ++i) scores.ScoreTable[i] = TScores{};
}

bool IsPrintableText(std::string_view text) {
  // Only printable ASCII from space to '~' passes; any control or non-ASCII byte fails the whole
  // text.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

int32_t ScorePoints(double score) {
  const double limit = std::numeric_limits<int32_t>::max();
  // Clamping first keeps the conversion within int32_t for huge scores; for example 3e10 becomes
  // 2147483647.
  return static_cast<int32_t>(Round(std::clamp(score, -limit, limit)));
}

}  // namespace

bool IsStorableName(std::string_view name) {
  return name.size() <= kMaxNameLength && IsPrintableText(name) && name.find('|') == std::string_view::npos;
}

// The candidate goes into the extra last slot and moves up while the entry above it has fewer
// points. A tie stops it, so the older score keeps the higher rank: against 500 and 300, a new 300
// stops at rank 2, below the old 300. NameRank follows the candidate, and the caret starts at the
// end of its name.
void InsertScore(Scores& scores, const TScores& candidate) {
  auto& table = scores.ScoreTable;
  table[Scores::kCandidate] = candidate;
  scores.NameCursor = static_cast<int32_t>(candidate.Name.size());
  scores.NameRank = Scores::kCandidate;
  for (int32_t p = Scores::kCandidate; p >= 1; --p) {
    if (table[p - 1].Points >= table[p].Points) break;
    std::swap(table[p - 1], table[p]);
    scores.NameRank = p - 1;
  }
}

TScores ScoreEntry(const Settings& settings, double score) {
  TScores entry;
  entry.Name = settings.PlayerName;
  entry.Points = ScorePoints(score);
  // Out-of-range modes and difficulties are clamped into 0..3, the range the stored fields and
  // icons expect.
  entry.GameType = static_cast<uint8_t>(std::clamp(settings.GameMode, 0, 3));
  entry.Skill = static_cast<uint8_t>(std::clamp(settings.Difficulty, 0, 3));
  return entry;
}

std::string BuildStoredScores(const Scores& scores, int32_t playerId, int32_t prefixDigit) {
  std::string text;
  // The prefix digit is clamped to 0..8, so it always stays one character.
  text += static_cast<char>('0' + std::clamp(prefixDigit, 0, 8));
  text += '|';
  text += std::to_string(playerId);
  text += '|';
  for (int32_t i = 0; i < Scores::kTableSize; ++i) {
    const TScores& e = scores.ScoreTable[i];
    text += GameModeCode(e.GameType);
    text += '|';
    text += static_cast<char>('0' + std::min<int>(e.Skill, 3));
    text += '|';
    text += e.Name;
    text += '|';
    text += std::to_string(e.Points);
    text += '|';
  }
  return text;
}

void ParseStoredScores(std::string_view plain, Scores& scores) {
  ClearTable(scores);
  // The entries start after the first '|' at or after the third character.
  size_t pos = 0;
  // The first character is the prefix and the second its '|', so searching from index 2 finds the
  // bar after the player id and skips both. A text of two characters or less, or one with no such
  // bar, is parsed from its start.
  if (plain.size() > 2) {
    const size_t bar = plain.find('|', 2);
    if (bar != std::string_view::npos) pos = bar + 1;
  }
  int32_t entry = 0;
  int32_t field = 1;
  size_t fieldStart = pos;
  // Text after the last '|' never closes a field and is ignored, and parsing stops once every
  // entry is filled.
  for (; pos < plain.size() && entry < Scores::kTableSize; ++pos) {
    if (plain[pos] != '|') continue;
    const std::string_view text = plain.substr(fieldStart, pos - fieldStart);
    fieldStart = pos + 1;
    TScores& e = scores.ScoreTable[entry];
    switch (field) {
      case 1:
        // A field that does not parse leaves the cleared default in place, so a damaged field
        // loses only itself.
        if (const auto type = GameModeFromCode(text)) e.GameType = static_cast<uint8_t>(*type);
        break;
      case 2:
        if (const auto skill = ParseChoice(text)) e.Skill = static_cast<uint8_t>(*skill);
        break;
      case 3:
        e.Name = std::string(text.substr(0, kMaxNameLength));
        break;
      default:
        // A negative or out-of-range point count reads as 0, which leaves the entry out of the
        // page and of GamesNotStored.
        e.Points = ParseInRange(text, 0, std::numeric_limits<int32_t>::max()).value_or(0);
        break;
    }
    if (++field > 4) {
      field = 1;
      ++entry;
    }
  }
}

bool LoadStoredScores(std::string_view stored, Scores& scores) {
  const auto plain = DecodeScrambled(stored, kScoreScramble);
  // Text that cannot be decoded, or that decodes to non-printable bytes, leaves an empty table and
  // returns false.
  if (!plain || !IsPrintableText(*plain)) {
    ClearTable(scores);
    return false;
  }
  ParseStoredScores(*plain, scores);
  return true;
}

void KeepAsStored(Scores& scores) {
  std::copy_n(scores.ScoreTable.begin(), Scores::kTableSize, scores.Stored.begin());
}

// Each stored entry can match only one table entry. If the table holds two identical games and
// Stored holds one, one of them is reported as new.
std::vector<TScores> GamesNotStored(const Scores& scores) {
  std::array<bool, Scores::kTableSize> matched{};
  std::vector<TScores> games;
  for (int32_t i = 0; i < Scores::kTableSize; ++i) {
    const TScores& entry = scores.ScoreTable[i];
    if (entry.Points == 0) continue;
    bool found = false;
    for (int32_t k = 0; k < Scores::kTableSize && !found; ++k)
      if (!matched[k] && scores.Stored[k] == entry) matched[k] = found = true;
    if (!found) games.push_back(entry);
  }
  return games;
}

std::string WriteScores(Scores& s, Settings& settings, Rng& rng, bool nameEntryRunning) {
  // Drawn once so that the built text and the store's change carry the same prefix digit.
  const int32_t prefixDigit = rng.RandInt(9);
  // The text is built before the name is taken into the settings, and it holds the table's own
  // names.
  const std::string plain = BuildStoredScores(s, settings.PlayerId, prefixDigit);
  // Only a running name entry changes the name; the page command on its own
  // must not take another player's name from the table.
  if (nameEntryRunning) {
    const int32_t rank = std::clamp(s.NameRank, 0, Scores::kCandidate);
    const std::string& name = s.ScoreTable[rank].Name;
    if (IsStorableName(name)) settings.PlayerName = name;
  }
  StoreChanges changes;
  changes.ScoresChanged = true;
  changes.NewScores = GamesNotStored(s);
  changes.ScoresPlayerId = settings.PlayerId;
  changes.ScoresPrefixDigit = prefixDigit;
  changes.Values.Set("Name", settings.PlayerName);
  // Save's outcome is not checked here; Stored is updated whatever it returns.
  settings.Store->Save(ConfigDir(), std::move(changes));
  // Handed over: a failed save keeps them in the store for its next save.
  KeepAsStored(s);
  // The returned code is the scrambled form of the same plain text; the score page sends it with
  // each link.
  return EncodeScrambled(plain, kScoreScramble);
}

}  // namespace kelvarn

// The stored score text: any stored value, and any plain text scrambled as
// the game stores it, loads into a table of entries in range or into an empty
// table; a table that loaded stores and loads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persist/scores.h"
#include "persist/scramble_keys.h"
#include "persist/scrambler.h"

namespace {

using kelvarn::Scores;
using kelvarn::TScores;

void CheckRanges(const Scores& s) {
  for (int32_t i = 0; i < Scores::kTableSize; ++i) {
    const TScores& e = s.ScoreTable[static_cast<size_t>(i)];
    if (e.GameType > 3 || e.Skill > 3 || e.Points < 0) std::abort();
  }
}

void CheckStoresBack(const Scores& s) {
  Scores again;
  const std::string plain = kelvarn::BuildStoredScores(s, 12345, 3);
  if (!kelvarn::LoadStoredScores(kelvarn::EncodeScrambled(plain, kelvarn::kScoreScramble), again)) std::abort();
  for (int32_t i = 0; i < Scores::kTableSize; ++i) {
    const TScores& a = s.ScoreTable[static_cast<size_t>(i)];
    const TScores& b = again.ScoreTable[static_cast<size_t>(i)];
    if (a.Name != b.Name || a.Points != b.Points || a.GameType != b.GameType || a.Skill != b.Skill) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Scores stored;
  if (kelvarn::LoadStoredScores(text, stored)) CheckStoresBack(stored);
  CheckRanges(stored);
  Scores plain;
  if (kelvarn::LoadStoredScores(kelvarn::EncodeScrambled(text, kelvarn::kScoreScramble), plain)) CheckStoresBack(plain);
  CheckRanges(plain);
  return 0;
}

#pragma once
// The table of the best scores and the name entry on the scores screen.
#include <array>
#include <cstdint>
#include <string>

namespace kelvarn {

// One entry of the score table. Points 0 marks an empty entry.
struct TScores {
  std::string Name;     // at most 10 characters when entered in the game
  int32_t Points = 0;   // Round(Score) at the end of the game
  uint8_t GameType = 0; // 0..3
  uint8_t Skill = 0;    // difficulty 0..3
  bool operator==(const TScores&) const = default;
};

// What became of the last request to write the score page.
enum class ScorePageStatus : uint8_t { None, Written, Failed };

struct Scores {
  static constexpr int32_t kTableSize = 10;   // entries 0..9, best first
  static constexpr int32_t kCandidate = 10;   // entry 10: the score being inserted

  std::array<TScores, kTableSize + 1> ScoreTable{};
  int32_t NameRank = kCandidate;  // entry being named; 10: the score stayed out of the table
  int32_t NameCursor = 0;         // caret place in the name, 0..length
  int32_t NameBlink = 0;          // caret blink counter, one step per frame

  // Entries 0..9 as last read from the store or handed to it: the games since
  // are the ones a save adds to the stored table.
  std::array<TScores, kTableSize> Stored{};

  ScorePageStatus PageStatus = ScorePageStatus::None;
  std::string PagePath;           // where the score page was (or should have been) written
};

}  // namespace kelvarn

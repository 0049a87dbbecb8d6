#pragma once
// The stored progress: the checkpoint level reached in each game type.
//
// Plain text (scrambled with kProgressScramble before it is stored as "lev"):
// 32 digits, four blocks of 8, one per game type 0 to 3; each block is six
// digits without meaning (drawn 0 to 8 when written) and the two-digit level.
// Older stores hold three blocks; they are extended with a fourth.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarn {

class Rng;

inline constexpr int32_t kMaxLevel = 64;
inline constexpr size_t kProgressBlockLength = 8;
// Every game type at level 1.
inline constexpr std::string_view kDefaultProgressText = "47136801258304016147250183064201";
// Added for game type 3 to a three-block text: level 1.
inline constexpr std::string_view kProgressFourthBlock = "52718301";

using LevelProgressArray = std::array<int32_t, 4>;

// The plain text for `levels` (each limited to 1..kMaxLevel).
std::string BuildProgressText(const LevelProgressArray& levels, Rng& rng);

// True when `plain` is three blocks of digits, the form to be extended.
bool IsThreeBlockProgress(std::string_view plain);

// The levels of a four-block text of digits; a level outside 1..kMaxLevel
// reads as 1. Empty when the text does not have that form.
std::optional<LevelProgressArray> ParseProgressText(std::string_view plain);

// Two plain texts merged block by block: each game type's block from the text
// whose level is higher (from `incoming` when they are level). A three-block
// text counts with the fourth block added. Empty when either text has
// neither form.
std::optional<std::string> MergeProgressTexts(std::string_view stored, std::string_view incoming);

}  // namespace kelvarn

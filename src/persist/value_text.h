#pragma once
// Strict reading of the numbers and codes kept as text in the settings store.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarn {

// A decimal integer: an optional '-' and 1 to 10 digits, nothing else, within
// the 32-bit range. Empty otherwise.
std::optional<int32_t> ParseDecimal(std::string_view text);

// The value when `text` is a decimal integer within lo..hi.
std::optional<int32_t> ParseInRange(std::string_view text, int32_t lo, int32_t hi);

// One of the texts "0" to "3" exactly (a difficulty, a game-type code).
std::optional<int32_t> ParseChoice(std::string_view text);

// Game types are stored under a code of their own: "2" for type 0, "1" for 1,
// "0" for 2, "3" for 3 (the stored value "Gm" and the score table).
constexpr char GameModeCode(int32_t gameMode) {
  return gameMode == 0 ? '2' : gameMode == 2 ? '0' : gameMode == 1 ? '1' : '3';
}
// The game type of a code "0" to "3"; empty for any other text.
std::optional<int32_t> GameModeFromCode(std::string_view code);

}  // namespace kelvarn

#pragma once
// A line of text in the letters of the scores screen's strip ("NumberSc"):
// the game's own font, which every screen has loaded.
#include <cstdint>
#include <string_view>

#include "game.h"

namespace kelvarn {

inline constexpr int32_t kLetterWidth = 20;   // one cell a character
inline constexpr int32_t kLetterHeight = 24;

// Draws `text` from (x, y); a space, or a character the strip lacks, leaves
// its place empty.
void DrawLetterText(Game& g, int32_t x, int32_t y, std::string_view text);

constexpr int32_t LetterTextWidth(std::string_view text) {
  return kLetterWidth * static_cast<int32_t>(text.size());
}

}  // namespace kelvarn

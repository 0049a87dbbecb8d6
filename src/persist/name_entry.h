#pragma once
// Entering the player's name into the score table on the scores screen.
#include <cstdint>
#include <string_view>

#include "assets/manifest.h"
#include "persist/scores_state.h"

namespace kelvarn {

enum class NameKey : uint8_t {
  Ignored,   // not a name-editing key
  Edited,    // the name or the caret was handled
  Finished,  // Enter or Esc: the entry ends
};

// Applies one key-down (a Windows virtual-key code) to the name of entry
// NameRank and the caret. Letters become capitals, numeric-pad digits plain
// digits; a name holds at most 10 characters. The caret ends within 0..length.
NameKey EditName(Scores& scores, int32_t key);

// Where the scores screen draws things, for the renderer.
inline constexpr int32_t kScoreRowHeight = 44;
// x of the 36x36 game-type icon cell in the picture "Score".
constexpr int32_t GameTypeIconX(int32_t gameType) {
  return gameType == 0 ? 216 : gameType == 1 ? 180 : gameType == 2 ? 144 : 252;
}
// x of the 36x36 difficulty icon cell in the picture "Score".
constexpr int32_t SkillIconX(int32_t skill) { return 36 * skill; }
// Cell of a name character in the picture "NumberSc" (A-Z 0..25, 0-9 26..35,
// then the lower-case letters and punctuation of kScoreStripGlyphs); -1 (the
// space) leaves the place empty.
constexpr int32_t NameCharCell(char c) {
  const size_t cell = kScoreStripGlyphs.find(c);
  return cell == std::string_view::npos ? -1 : static_cast<int32_t>(cell);
}
// Top-left corner of the caret (the 2x36 cell at x 288 of "Score").
constexpr int32_t CaretX(int32_t nameCursor) { return 20 * nameCursor + 27; }
constexpr int32_t CaretY(int32_t nameRank) { return kScoreRowHeight * nameRank + 118; }

}  // namespace kelvarn

/*
 * Builds, checks and merges the plain progress text, in which each game type's checkpoint level
 * sits in the last two digits of an 8-digit block. BuildProgressText writes four blocks with
 * random filler, ParseProgressText reads them back, and MergeProgressTexts uses FourBlocks to
 * bring three-block texts up to four before comparing levels. BlockLevel expects a block of at
 * least 8 digits that has already been checked.
 */
#include "persist/progress.h"

#include <algorithm>

#include "base/rng.h"

namespace kelvarn {

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The level of a block of a checked text, as ParseProgressText reads it.
int32_t BlockLevel(std::string_view block) {
  // For example a block ending in "07" gives 7; "00" or "73" fall outside 1..kMaxLevel and read as
  // 1.
  const int32_t level = (block[6] - '0') * 10 + (block[7] - '0');
  return (level >= 1 && level <= kMaxLevel) ? level : 1;
}

// The text as four blocks; empty when it has neither form.
std::optional<std::string> FourBlocks(std::string_view plain) {
  // A three-block text gains the fixed fourth block; any other text must already pass
  // ParseProgressText.
  if (IsThreeBlockProgress(plain)) return std::string(plain) + std::string(kProgressFourthBlock);
  if (!ParseProgressText(plain)) return std::nullopt;
  return std::string(plain);
}

}  // namespace

std::string BuildProgressText(const LevelProgressArray& levels, Rng& rng) {
  std::string text;
  text.reserve(levels.size() * kProgressBlockLength);
  for (const int32_t raw : levels) {
    // The six filler digits come from the rng and carry no meaning; only the last two digits are
    // read back.
    for (int i = 0; i < 6; ++i) text += static_cast<char>('0' + rng.RandInt(9));
    // Clamping keeps the level two digits long: 0 is written as "01" and 99 as "64".
    const int32_t level = std::clamp(raw, 1, kMaxLevel);
    text += static_cast<char>('0' + level / 10);
    text += static_cast<char>('0' + level % 10);
  }
  return text;
}

bool IsThreeBlockProgress(std::string_view plain) {
  return plain.size() == 3 * kProgressBlockLength && AllDigits(plain);
}

std::optional<LevelProgressArray> ParseProgressText(std::string_view plain) {
  LevelProgressArray levels{};
  if (plain.size() != levels.size() * kProgressBlockLength || !AllDigits(plain)) return std::nullopt;
  for (size_t b = 0; b < levels.size(); ++b) levels[b] = BlockLevel(plain.substr(b * kProgressBlockLength));
  return levels;
}

std::optional<std::string> MergeProgressTexts(std::string_view stored, std::string_view incoming) {
  const auto was = FourBlocks(stored);
  auto merged = FourBlocks(incoming);
  if (!was || !merged) return std::nullopt;
  for (size_t at = 0; at < merged->size(); at += kProgressBlockLength) {
    const std::string_view old = std::string_view(*was).substr(at, kProgressBlockLength);
    // Only a strictly higher stored level keeps the stored block, whole and with its filler
    // digits. For example, with a stored 12 and an incoming 09 the stored block stays, and on a
    // tie the incoming block stays.
    if (BlockLevel(old) > BlockLevel(std::string_view(*merged).substr(at, kProgressBlockLength)))
      merged->replace(at, kProgressBlockLength, old);
  }
  return merged;
}

}  // namespace kelvarn

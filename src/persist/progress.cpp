#include "persist/progress.h"

#include <algorithm>

#include "base/rng.h"

namespace kelvarn {

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string BuildProgressText(const LevelProgressArray& levels, Rng& rng) {
  std::string text;
  text.reserve(levels.size() * kProgressBlockLength);
  for (const int32_t raw : levels) {
    for (int i = 0; i < 6; ++i) text += static_cast<char>('0' + rng.RandInt(9));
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
  for (size_t b = 0; b < levels.size(); ++b) {
    const char* block = plain.data() + b * kProgressBlockLength;
    const int32_t level = (block[6] - '0') * 10 + (block[7] - '0');
    levels[b] = (level >= 1 && level <= kMaxLevel) ? level : 1;
  }
  return levels;
}

}  // namespace kelvarn

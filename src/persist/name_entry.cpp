#include "persist/name_entry.h"

#include <algorithm>
#include <string>

#include "persist/scores.h"

namespace kelvarn {

namespace {

// Windows virtual-key codes of the keys that edit a name.
constexpr int32_t kVkBack = 8;
constexpr int32_t kVkReturn = 13;
constexpr int32_t kVkEscape = 27;
constexpr int32_t kVkSpace = 32;
constexpr int32_t kVkEnd = 35;
constexpr int32_t kVkHome = 36;
constexpr int32_t kVkLeft = 37;
constexpr int32_t kVkRight = 39;
constexpr int32_t kVkDelete = 46;
constexpr int32_t kVk0 = 48, kVk9 = 57;
constexpr int32_t kVkA = 65, kVkZ = 90;
constexpr int32_t kVkNumpad0 = 96, kVkNumpad9 = 105;

// The character a key types into a name; 0 for none.
char TypedChar(int32_t key) {
  if (key >= kVkA && key <= kVkZ) return static_cast<char>(key);  // the codes of the capitals
  if (key >= kVk0 && key <= kVk9) return static_cast<char>(key);
  if (key >= kVkNumpad0 && key <= kVkNumpad9) return static_cast<char>('0' + (key - kVkNumpad0));
  if (key == kVkSpace) return ' ';
  return 0;
}

}  // namespace

NameKey EditName(Scores& scores, int32_t key) {
  const int32_t rank = std::clamp(scores.NameRank, 0, Scores::kCandidate);
  std::string& name = scores.ScoreTable[rank].Name;
  const auto length = [&name] { return static_cast<int32_t>(name.size()); };
  int32_t& c = scores.NameCursor;
  c = std::clamp(c, 0, length());

  NameKey result = NameKey::Edited;
  if (key == kVkBack) {
    if (c > 0) name.erase(static_cast<size_t>(c - 1), 1);
    c -= 1;
  } else if (key == kVkDelete) {
    if (c < length()) name.erase(static_cast<size_t>(c), 1);
  } else if (const char typed = TypedChar(key); typed != 0) {
    if (name.size() < kMaxNameLength) {
      name.insert(static_cast<size_t>(c), 1, typed);
      c += 1;
    }
  } else if (key == kVkHome) {
    c = 0;
  } else if (key == kVkEnd) {
    c = length();
  } else if (key == kVkLeft) {
    c -= 1;
  } else if (key == kVkRight) {
    c += 1;
  } else if (key == kVkReturn || key == kVkEscape) {
    result = NameKey::Finished;
  } else {
    result = NameKey::Ignored;
  }
  c = std::clamp(c, 0, length());
  return result;
}

}  // namespace kelvarn

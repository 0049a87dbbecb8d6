/*
 * Applies one key press to the name being entered in the score table and keeps the caret within
 * the name. Keys are mapped first to the editing keys and then through TypedChar, which turns
 * letter, digit and numeric-pad keys into characters. The caret lives in Scores::NameCursor and
 * the entry's row in Scores::NameRank, both clamped here before use.
 */
#include "persist/name_entry.h"

#include <algorithm>
#include <string>

#include "persist/scores.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

namespace {

// The character a key types into a name; 0 for none.
char TypedChar(int32_t key) {
  if (key >= kVkA && key <= kVkZ) return static_cast<char>(key);  // the codes of the capitals
  if (key >= kVk0 && key <= kVk9) return static_cast<char>(key);
  // For example kVkNumpad0 + 7 becomes '7'.
  if (key >= kVkNumpad0 && key <= kVkNumpad9) return static_cast<char>('0' + (key - kVkNumpad0));
  if (key == kVkSpace) return ' ';
  return 0;
}

}  // namespace

NameKey EditName(Scores& scores, int32_t key) {
  // Clamping keeps a stray NameRank from indexing outside the table.
  const int32_t rank = std::clamp(scores.NameRank, 0, Scores::kCandidate);
  std::string& name = scores.ScoreTable[rank].Name;
  const auto length = [&name] { return static_cast<int32_t>(name.size()); };
  int32_t& c = scores.NameCursor;
  c = std::clamp(c, 0, length());

  NameKey result = NameKey::Edited;
  if (key == kVkBack) {
    if (c > 0) name.erase(static_cast<size_t>(c - 1), 1);
    // At the start this leaves c at -1; the final clamp brings it back to 0.
    c -= 1;
  } else if (key == kVkDelete) {
    if (c < length()) name.erase(static_cast<size_t>(c), 1);
  } else if (const char typed = TypedChar(key); typed != 0) {
    // A full name swallows the character, but the key still counts as Edited.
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
  } else if (key == kVkEnter || key == kVkEscape) {
    result = NameKey::Finished;
  } else {
    result = NameKey::Ignored;
  }
  // Brings Left at 0, Right at the end and Back at 0 back within 0..length.
  c = std::clamp(c, 0, length());
  return result;
}

}  // namespace kelvarn

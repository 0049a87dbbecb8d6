/*
 * Copies printable ASCII bytes 0x20..0x7E unchanged and writes every other byte as \x with two
 * capital hex digits, so a tab becomes \x09.
 */
#include "base/text_excerpt.h"

namespace kelvarn {

std::string TextExcerpt(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string_view shown = text.substr(0, kExcerptLength);
  std::string out;
  out.reserve(shown.size() + 3);
  for (const char ch : shown) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (text.size() > shown.size()) out += "...";
  return out;
}

}  // namespace kelvarn

#pragma once
// A safe excerpt of text that came from outside (a script line, an archive's
// index) for a message: short enough to read, and with no byte that could
// upset a terminal or end a C string early.
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvarn {

inline constexpr std::size_t kExcerptLength = 80;

// At most the first kExcerptLength bytes of `text`, each byte outside
// printable ASCII written as \xNN, and "..." when the text was longer.
std::string TextExcerpt(std::string_view text);

}  // namespace kelvarn

#pragma once
// Lines of text drawn at run time with the letters of "KeyLetters": the names
// of the keys and buttons the player chose, and the controls screen's
// messages. Each letter takes the width of its ink, so the text reads as set
// text; a character the letters lack shows as '?'.
#include <cstdint>
#include <string_view>

#include "assets/manifest.h"
#include "base/surface.h"

namespace kelvarn {

// Draws UTF-8 `text` with its top left at (x, y), cut short with ".." where it
// would pass `maxWidth`. Returns the width drawn.
int32_t DrawKeyText(Surface& back, const Surface& letters, int32_t x, int32_t y, std::string_view text, KeyInk ink,
                    int32_t maxWidth = 800);
// The width the text takes.
int32_t KeyTextWidth(const Surface& letters, std::string_view text);

// The code point at `text[i]`, advancing i past it; a byte that starts no
// character of UTF-8 stands for itself.
uint32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace kelvarn

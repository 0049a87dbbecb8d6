/*
 * Draws non-negative integers as rows of cells cut from a digit strip picture. DigitCellWidth
 * gives the width of one cell, and DrawNumber writes the value in decimal and blits one cell per
 * digit, right-aligned in a field of `width` cells.
 */
#include "render/digit_strips.h"

#include <charconv>

#include "base/numeric.h"

namespace kelvarn {

namespace {

constexpr int32_t kScoreStripCell = 20;
constexpr int32_t kScoreStripFirstDigit = 26;  // cells 0..25 are the letters A..Z

// Cell `cell` spans columns cell*e up to (cell+1)*e of the strip at its full height, and is
// blitted without a colour key.
void DrawCell(Surface& target, const Surface& strip, int32_t cell, int32_t e, int32_t x, int32_t y) {
  target.Blit(x, y, strip, Rect{cell * e, 0, (cell + 1) * e, strip.Height()}, false);
}

}  // namespace

int32_t DigitCellWidth(const Assets& a, uint8_t picture) {
  if (picture == kSlotNumberSc) return kScoreStripCell;
  // Ten digit cells share the picture, so a picture 200 pixels wide gives cells of 20.
  return static_cast<int32_t>(Round(a.PictureSurfaces[picture].Width() * 0.1));
}

void DrawNumber(Surface& target, const Assets& a, int32_t x, int32_t y, int32_t value, int32_t width, uint8_t picture,
                bool centre, bool pad) {
  if (value < 0) return;
  // Any slot outside kSlotNumberSc..kSlotNumberUn draws nothing.
  if (picture < kSlotNumberSc || picture > kSlotNumberUn) return;
  const Surface& strip = a.PictureSurfaces[picture];
  const int32_t e = DigitCellWidth(a, picture);
  const int32_t firstDigit = picture == kSlotNumberSc ? kScoreStripFirstDigit : 0;

  char text[16];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  (void)ec;
  const auto length = static_cast<int32_t>(end - text);
  // The gap is the number of unused cells. With `centre`, the field shifts left by half of them.
  // For example, width 3 and value 7 give a gap of 2 and a shift of e, so the digit lands at x +
  // e.
  const int32_t gap = width - length;
  const int32_t shift = centre ? static_cast<int32_t>(Round(gap * e * 0.5)) : 0;
  for (int32_t i = 1; i <= length; ++i)
    DrawCell(target, strip, firstDigit + (text[i - 1] - '0'), e, x - shift + (gap + i - 1) * e, y);
  // Padding fills the gap cells left of the digits with the zero cell. A gap of zero or less draws
  // no padding.
  if (pad)
    for (int32_t i = 1; i <= gap; ++i) DrawCell(target, strip, firstDigit, e, x - shift + (i - 1) * e, y);
}

}  // namespace kelvarn

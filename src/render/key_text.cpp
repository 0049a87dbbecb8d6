/*
 * Measures and draws text with the key letters sheet. Each code point maps to a cell, the cell's
 * inked columns are found by scanning the sheet, and letters follow one another with a one-pixel
 * gap. DrawKeyText cuts text wider than maxWidth and ends it with two dots.
 */
#include "render/key_text.h"

namespace kelvarn {

namespace {

constexpr int32_t kLetterGap = 1;    // between the inks of two letters
constexpr int32_t kSpaceWidth = 5;   // a space has no ink to measure
constexpr uint32_t kMissing = '?';

struct LetterInk {
  int32_t SrcX = 0, SrcY = 0;  // the ink's first column and the cell's top in the sheet
  int32_t Width = 0;           // of its ink, 0 for none
};

// The inked columns of a letter's cell (in the first ink: the others have the
// same shapes).
LetterInk FindLetterInk(const Surface& letters, uint32_t c, KeyInk ink) {
  int32_t cell = KeyLetterCell(c);
  if (cell < 0) cell = KeyLetterCell(kMissing);
  const int32_t cx = (cell % kKeyLetterColumns) * kKeyLetterCellWidth;
  const int32_t cy = (cell / kKeyLetterColumns) * kKeyLetterCellHeight;
  LetterInk g;
  g.SrcY = cy + static_cast<int32_t>(ink) * kKeyLetterRows * kKeyLetterCellHeight;
  // A cell that falls outside the sheet gives no ink, so it advances like a space.
  if (cx + kKeyLetterCellWidth > letters.Width() || g.SrcY + kKeyLetterCellHeight > letters.Height()) return g;
  int32_t first = kKeyLetterCellWidth, last = -1;
  // A column counts as inked at its first non-zero pixel. The first and last inked columns bound
  // the letter.
  for (int32_t x = 0; x < kKeyLetterCellWidth; ++x)
    for (int32_t y = 0; y < kKeyLetterCellHeight; ++y)
      if (letters.PixelAt(cx + x, cy + y) != 0) {
        if (x < first) first = x;
        last = x;
        break;
      }
  if (last < 0) return g;
  g.SrcX = cx + first;
  g.Width = last - first + 1;
  return g;
}

// A letter with no ink advances by the width of a space.
int32_t Advance(const LetterInk& g) { return g.Width > 0 ? g.Width + kLetterGap : kSpaceWidth; }

}  // namespace

uint32_t NextCodePoint(std::string_view text, size_t& i) {
  const uint8_t lead = static_cast<uint8_t>(text[i++]);
  // more is the number of continuation bytes the lead byte announces. Lead bytes 0x80..0xC1 and
  // 0xF5 or above count as single bytes.
  const int32_t more = lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xF0 && lead < 0xF5 ? 3 : 0;
  uint32_t c = lead & (0x3Fu >> more);
  size_t k = i;
  for (int32_t n = 0; n < more; ++n, ++k) {
    // A missing or malformed continuation byte makes it return the lead byte alone, with i left
    // just past that byte.
    if (k >= text.size() || (static_cast<uint8_t>(text[k]) & 0xC0) != 0x80) return lead;
    c = (c << 6) | (static_cast<uint8_t>(text[k]) & 0x3Fu);
  }
  if (more == 0) return lead;
  i = k;
  return c;
}

int32_t KeyTextWidth(const Surface& letters, std::string_view text) {
  int32_t w = 0;
  for (size_t i = 0; i < text.size();) w += Advance(FindLetterInk(letters, NextCodePoint(text, i), KeyInk::Light));
  // The gap after the last letter is not counted, and empty text measures 0.
  return w > 0 ? w - kLetterGap : 0;
}

int32_t DrawKeyText(Surface& back, const Surface& letters, int32_t x, int32_t y, std::string_view text, KeyInk ink,
                    int32_t maxWidth) {
  // Text too wide for maxWidth is cut short enough to leave room for two dots.
  const int32_t cut = KeyTextWidth(letters, text) > maxWidth
                          ? maxWidth - 2 * Advance(FindLetterInk(letters, '.', ink))
                          : maxWidth;
  int32_t pen = 0;
  for (size_t i = 0; i < text.size();) {
    const LetterInk g = FindLetterInk(letters, NextCodePoint(text, i), ink);
    // The first letter that would pass the cut is replaced by two dots, and nothing after it is
    // drawn.
    if (pen + g.Width > cut) {
      const LetterInk dot = FindLetterInk(letters, '.', ink);
      for (int32_t k = 0; k < 2; ++k, pen += Advance(dot))
        back.Blit(x + pen, y, letters, Rect{dot.SrcX, dot.SrcY, dot.SrcX + dot.Width, dot.SrcY + kKeyLetterCellHeight},
                  true);
      break;
    }
    if (g.Width > 0)
      back.Blit(x + pen, y, letters, Rect{g.SrcX, g.SrcY, g.SrcX + g.Width, g.SrcY + kKeyLetterCellHeight}, true);
    pen += Advance(g);
  }
  // Returns the drawn width without the trailing gap, so the two dots count in full.
  return pen > 0 ? pen - kLetterGap : 0;
}

}  // namespace kelvarn

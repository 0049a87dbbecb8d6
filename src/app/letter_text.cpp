/*
 * Draws text one character cell at a time from the letters strip. Each character takes
 * kLetterWidth columns, so character k starts at x + 20·k.
 */
#include "app/letter_text.h"

#include "assets/picture_loader.h"
#include "persist/name_entry.h"

namespace kelvarn {

void DrawLetterText(Game& g, int32_t x, int32_t y, std::string_view text) {
  const Surface* letters = PictureSurface(g.assets, kSlotNumberSc);
  if (!letters) return;
  for (size_t k = 0; k < text.size(); ++k) {
    const int32_t cell = NameCharCell(text[k]);
    if (cell < 0) continue;
    g.renderer.BackBuffer.Blit(x + kLetterWidth * static_cast<int32_t>(k), y, *letters,
                            Rect{kLetterWidth * cell, 0, kLetterWidth * cell + kLetterWidth, letters->Height()}, false);
  }
}

}  // namespace kelvarn

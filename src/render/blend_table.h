#pragma once
// BlendTable[a][b] = Round(a * b / 255): every blend of the renderer is one
// lookup [destination channel][transparency]. Built once, never changed. It is
// symmetric, so a pixel's three channels may all be read from the row of its
// transparency.
#include <cstdint>

namespace kelvarn {

struct BlendTableData {
  uint8_t Values[256 * 256];
  uint8_t operator()(uint8_t a, uint8_t b) const { return Values[a * 256 + b]; }
  // The row of destination value a: Row(a)[t].
  const uint8_t* Row(uint8_t a) const { return Values + a * 256; }
};

const BlendTableData& BlendTable();

}  // namespace kelvarn

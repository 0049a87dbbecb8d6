#include "render/blend_table.h"

#include "base/numeric.h"

namespace kelvarn {

namespace {

BlendTableData BuildBlendTable() {
  BlendTableData t{};
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b)
      // a * b / 255 is never an exact half (255 is odd), so ties cannot arise.
      t.Values[a * 256 + b] = static_cast<uint8_t>(Round(static_cast<double>(a * (b / 255.0L))));
  return t;
}

}  // namespace

const BlendTableData& BlendTable() {
  static const BlendTableData table = BuildBlendTable();
  return table;
}

}  // namespace kelvarn

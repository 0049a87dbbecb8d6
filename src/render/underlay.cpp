#include "render/underlay.h"

#include <algorithm>

#include "render/pixel_kernels.h"
#include "world/wrap_tables.h"

namespace kelvarn {

void LayUnderlay(Renderer& r, RowBand rows) {
  const PixelKernels& kernels = Kernels();
  for (int32_t y = rows.Top; y < rows.Bottom; ++y)
    for (int32_t x = 0; x < kScreenWidth;) {
      // In pieces along which neither the island strip nor the far layer wraps.
      const int32_t island = Wrap1600[x + r.IslandScroll], far = Wrap800[x + r.FarScroll];
      const int32_t piece = std::min({kScreenWidth - x, 1600 - island, 800 - far});
      kernels.LayUnderlay(UnderlaySpan{&r.FramePixel(y, x), &r.Island(y, island), &r.Far(y, far), piece});
      x += piece;
    }
}

}  // namespace kelvarn

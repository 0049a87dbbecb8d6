#pragma once
// The drawn mask of a renderer as one byte a screen pixel, 1 where drawn:
// for comparing two renderers' masks whole.
#include <cstdint>
#include <vector>

#include "render/renderer_state.h"

namespace kelvarn::testing {

inline std::vector<uint8_t> DrawnMaskOf(const Renderer& r) {
  std::vector<uint8_t> mask;
  mask.reserve(std::size_t{kScreenHeight} * kScreenWidth);
  for (int32_t y = 0; y < kScreenHeight; ++y)
    for (int32_t x = 0; x < kScreenWidth; ++x) mask.push_back(r.IsDrawn(y, x) ? 1 : 0);
  return mask;
}

}  // namespace kelvarn::testing

#pragma once
// World wrap for the renderer: n mod 3200, 1600 and 800 into 0..width-1, the
// same values as the world's wrap tables over their ranges (and beyond them).
// TODO(lead): switch to the shared wrap tables of world/ once they land.
#include <cstdint>

namespace kelvarn::render_wrap {

template <int32_t Width>
inline int32_t WrapTo(int32_t n) {
  const int32_t r = n % Width;
  return r < 0 ? r + Width : r;
}

inline int32_t Wrap3200(int32_t n) { return WrapTo<3200>(n); }
inline int32_t Wrap1600(int32_t n) { return WrapTo<1600>(n); }
inline int32_t Wrap800(int32_t n) { return WrapTo<800>(n); }

}  // namespace kelvarn::render_wrap

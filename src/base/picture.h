#pragma once
// A decoded 24-bit picture: rows top first, 3 bytes per pixel, blue first.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvarn {

struct Picture24 {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Bgr;  // Width * 3 bytes a row, no padding

  uint8_t* Row(int32_t y) { return Bgr.data() + static_cast<std::size_t>(y) * Width * 3; }
  const uint8_t* Row(int32_t y) const { return Bgr.data() + static_cast<std::size_t>(y) * Width * 3; }
};

}  // namespace kelvarn

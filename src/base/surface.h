#pragma once
// Off-screen surfaces: 16-bit (5-6-5) or 32-bit pixels with a pitch, lockable,
// blittable with or without colour key 0. The back buffer is one of them. The
// pictures, the renderer and the platform (which shows the back buffer) share them.
#include <cstdint>
#include <vector>

#include "base/picture.h"

namespace kelvarn {

struct Rect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom exclusive
};

struct LockedPixels {
  uint8_t* First = nullptr;  // address of pixel (0, 0)
  int32_t Pitch = 0;         // bytes from one row to the next
};

class Surface {
 public:
  Surface() = default;
  Surface(int32_t width, int32_t height, int32_t bitsPerPixel) { Create(width, height, bitsPerPixel); }

  void Create(int32_t width, int32_t height, int32_t bitsPerPixel);
  void Free();
  bool Empty() const { return width_ == 0 || height_ == 0; }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t BitsPerPixel() const { return bpp_; }
  int32_t Pitch() const { return pitch_; }
  const uint8_t* Pixels() const { return pixels_.data(); }
  uint8_t* Pixels() { return pixels_.data(); }

  LockedPixels Lock() { locked_ = true; return {pixels_.data(), pitch_}; }
  void Unlock() { locked_ = false; }
  bool Locked() const { return locked_; }

  void Clear(uint32_t colour = 0);
  // Exchanges the pixels with a surface of the same size and depth, in place
  // of a copy where the other's old pixels are not needed; false, and nothing
  // exchanged, where the shapes differ.
  bool SwapPixels(Surface& other);
  // Makes the surface the picture's size and copies it in, converted to this format.
  void Assign(const Picture24& picture);

  // Copies src's rectangle, its top-left corner to (x, y), clipped to both
  // surfaces. With colourKey, source pixels of value 0 (pure black) are
  // skipped. Both surfaces have the same depth (checked builds stop otherwise).
  void Blit(int32_t x, int32_t y, const Surface& src, Rect srcRect, bool colourKey);
  void Blit(int32_t x, int32_t y, const Surface& src, bool colourKey) {
    Blit(x, y, src, Rect{0, 0, src.width_, src.height_}, colourKey);
  }

  // Pixel value of the surface's format for a 24-bit colour.
  uint32_t MapRGB(uint8_t r, uint8_t g, uint8_t b) const;
  uint32_t PixelAt(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, uint32_t value);
  // The pixel as 8-bit red, green, blue (16-bit pixels expanded).
  void ColourAt(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b) const;

 private:
  int32_t width_ = 0, height_ = 0, bpp_ = 32, pitch_ = 0;
  bool locked_ = false;
  std::vector<uint8_t> pixels_;
};

// The picture's fingerprint: FNV-1a over the pixel bytes of each row (the
// pitch's padding left out), the same on every build and machine.
uint64_t PictureHash(const Surface& surface);

inline uint16_t Pack565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace kelvarn

/*
 * Implements Surface over one byte vector whose rows are exactly width times bytes-per-pixel long,
 * so the pitch has no padding after Create. PixelAt and SetPixel copy 2 or 4 bytes with memcpy at
 * y*pitch + x*bytes, and Clear, Assign and ColourAt build on them. Blit clips a source rectangle
 * against both surfaces and hands the overlap to a row copier; PictureHash reads the same rows.
 */
#include "base/surface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/fnv1a.h"

namespace kelvarn {

void Surface::Create(int32_t width, int32_t height, int32_t bitsPerPixel) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Any depth but 16 becomes 32, so bpp_ always holds one of the two values the pixel code
  // branches on.
  bpp_ = bitsPerPixel == 16 ? 16 : 32;
  pitch_ = width_ * (bpp_ / 8);
  pixels_.assign(static_cast<size_t>(pitch_) * height_, 0);
  locked_ = false;
}

void Surface::Free() {
  width_ = height_ = pitch_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

void Surface::Clear(uint32_t colour) {
  for (int32_t y = 0; y < height_; ++y)
    for (int32_t x = 0; x < width_; ++x) SetPixel(x, y, colour);
}

bool Surface::SwapPixels(Surface& other) {
  // Only the byte vectors change hands while sizes and depth stay put, which is why all four must
  // match.
  if (width_ != other.width_ || height_ != other.height_ || bpp_ != other.bpp_ || pitch_ != other.pitch_) return false;
  pixels_.swap(other.pixels_);
  return true;
}

uint32_t Surface::MapRGB(uint8_t r, uint8_t g, uint8_t b) const {
  if (bpp_ == 16) return Pack565(r, g, b);
  // 32-bit pixels are 0x00RRGGBB; 16-bit ones drop low bits, e.g. (255, 128, 0) packs to 31<<11 |
  // 32<<5 = 64512.
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

uint32_t Surface::PixelAt(int32_t x, int32_t y) const {
  // Callers keep x in 0..Width-1 and y in 0..Height-1.
  const uint8_t* p = pixels_.data() + static_cast<size_t>(y) * pitch_;
  if (bpp_ == 16) {
    uint16_t v;
    std::memcpy(&v, p + x * 2, 2);
    return v;
  }
  uint32_t v;
  std::memcpy(&v, p + x * 4, 4);
  return v;
}

void Surface::SetPixel(int32_t x, int32_t y, uint32_t value) {
  uint8_t* p = pixels_.data() + static_cast<size_t>(y) * pitch_;
  if (bpp_ == 16) {
    const uint16_t v = static_cast<uint16_t>(value);
    std::memcpy(p + x * 2, &v, 2);
  } else {
    std::memcpy(p + x * 4, &value, 4);
  }
}

void Surface::ColourAt(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b) const {
  const uint32_t v = PixelAt(x, y);
  if (bpp_ == 16) {
    // Each field widens as value*255/max with truncation: 31 gives 255, and a 6-bit green of 32
    // gives 8160/63 = 129.
    r = static_cast<uint8_t>(((v >> 11) & 31) * 255 / 31);
    g = static_cast<uint8_t>(((v >> 5) & 63) * 255 / 63);
    b = static_cast<uint8_t>((v & 31) * 255 / 31);
  } else {
    r = static_cast<uint8_t>(v >> 16);
    g = static_cast<uint8_t>(v >> 8);
    b = static_cast<uint8_t>(v);
  }
}

void Surface::Assign(const Picture24& picture) {
  // Keeps the current depth; the picture's bytes are blue, green, red, so src[2] is the red.
  Create(picture.Width, picture.Height, bpp_);
  for (int32_t y = 0; y < height_; ++y) {
    const uint8_t* src = picture.Row(y);
    for (int32_t x = 0; x < width_; ++x, src += 3) SetPixel(x, y, MapRGB(src[2], src[1], src[0]));
  }
}

namespace {

template <typename Pixel>
void BlitRows(uint8_t* dst, int32_t dstPitch, const uint8_t* src, int32_t srcPitch, int32_t w, int32_t h,
              bool colourKey) {
  for (int32_t row = 0; row < h; ++row) {
    auto* d = reinterpret_cast<Pixel*>(dst + static_cast<size_t>(row) * dstPitch);
    const auto* s = reinterpret_cast<const Pixel*>(src + static_cast<size_t>(row) * srcPitch);
    // Without a key each row is one memcpy; rows go one at a time because the two pitches may
    // differ.
    if (!colourKey) {
      std::memcpy(d, s, sizeof(Pixel) * static_cast<size_t>(w));
      continue;
    }
    for (int32_t x = 0; x < w; ++x)
      if (s[x] != 0) d[x] = s[x];
  }
}

}  // namespace

void Surface::Blit(int32_t x, int32_t y, const Surface& src, Rect r, bool colourKey) {
  // Unchecked builds copy nothing on a depth mismatch.
  if (src.bpp_ != bpp_) {
    // Every surface of a run has the one depth chosen at start.
#if defined(KELVARN_CHECKED)
    std::fprintf(stderr, "Surface::Blit from %d to %d bits per pixel\n", src.bpp_, bpp_);
    std::abort();
#endif
    return;
  }
  if (Empty() || src.Empty()) return;
  // Clip the source rectangle to the source surface; its corner stays on (x, y).
  if (r.Left < 0) { x -= r.Left; r.Left = 0; }
  // A negative source corner is cut off and the destination moves by the same amount, e.g. Left -3
  // with x 5 becomes Left 0 with x 8.
  if (r.Top < 0) { y -= r.Top; r.Top = 0; }
  r.Right = std::min(r.Right, src.width_);
  r.Bottom = std::min(r.Bottom, src.height_);
  // Then the destination rectangle to this surface.
  if (x < 0) { r.Left -= x; x = 0; }
  // A destination off the left or top edge skips that many source pixels: x -2 turns into Left + 2
  // and x 0.
  if (y < 0) { r.Top -= y; y = 0; }
  const int32_t w = std::min(r.Right - r.Left, width_ - x);
  const int32_t h = std::min(r.Bottom - r.Top, height_ - y);
  // Also covers a rectangle with Right <= Left or one lying wholly outside either surface.
  if (w <= 0 || h <= 0) return;
  const int32_t bytes = bpp_ / 8;
  uint8_t* dst = pixels_.data() + static_cast<size_t>(y) * pitch_ + static_cast<size_t>(x) * bytes;
  const uint8_t* s = src.pixels_.data() + static_cast<size_t>(r.Top) * src.pitch_ + static_cast<size_t>(r.Left) * bytes;
  if (bpp_ == 16)
    BlitRows<uint16_t>(dst, pitch_, s, src.pitch_, w, h, colourKey);
  else
    BlitRows<uint32_t>(dst, pitch_, s, src.pitch_, w, h, colourKey);
}

uint64_t PictureHash(const Surface& surface) {
  Fnv1a h;
  // Only width*bytes of each row is hashed, so bytes past a row's pixels in the pitch never count.
  const auto rowBytes = static_cast<size_t>(surface.Width()) * static_cast<size_t>(surface.BitsPerPixel() / 8);
  for (int32_t y = 0; y < surface.Height(); ++y)
    h.AddBytes(surface.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(surface.Pitch()), rowBytes);
  return h.Value();
}

}  // namespace kelvarn

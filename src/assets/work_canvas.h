#pragma once
// The scratch picture the sprite preparation samples from: 384 x 384 pixels,
// both indices running -128..255, indexed [x][y], with bilinear sampling.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/numeric.h"
#include "base/types.h"

namespace kelvarn {

struct CanvasPixel {
  uint8_t B = 0, G = 0, R = 0, A = 0;  // A: opacity 0..255
};

class WorkCanvas {
 public:
  static constexpr int32_t kLo = -128;
  static constexpr int32_t kHi = 255;
  static constexpr int32_t kSide = kHi - kLo + 1;

  bool Allocated() const { return !pixels_.empty(); }
  // Makes the canvas and sets every pixel to zero.
  void Clear() { pixels_.assign(static_cast<std::size_t>(kSide) * kSide, CanvasPixel{}); }

  CanvasPixel& At(int32_t x, int32_t y) { return pixels_[Index(x, y)]; }
  const CanvasPixel& At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
  // Column x, starting at row kLo: rows are contiguous for one column.
  const CanvasPixel* Column(int32_t x) const { return &pixels_[Index(x, kLo)]; }

 private:
  static std::size_t Index([[maybe_unused]] int32_t x, [[maybe_unused]] int32_t y) {
#if defined(KELVARN_CHECKED)
    if (x < kLo || x > kHi || y < kLo || y > kHi) {
      std::fprintf(stderr, "WorkCanvas index [%d][%d] outside -128..255\n", x, y);
      std::abort();
    }
#endif
    return static_cast<std::size_t>(x - kLo) * kSide + static_cast<std::size_t>(y - kLo);
  }
  std::vector<CanvasPixel> pixels_;
};

// Clears a band five pixels wide centred on each edge of X1..X2 x Y1..Y2.
void ZeroPicrure(WorkCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Where a sample falls: the pixel at its top-left and the fractions toward the next.
struct SampleAxis {
  int32_t Whole = 0;
  float Fraction = 0;
};

// One axis of a sample at coordinate X of a Q-times supersampled grid. A negative
// whole number steps down by one too, so it weighs 0 at Whole and 1 at Whole + 1.
inline SampleAxis SplitSample(int32_t q, float x) {
  const float f = static_cast<float>(static_cast<double>(x) / q);
  int32_t whole = static_cast<int32_t>(Trunc(f));
  if (f < 0) whole -= 1;
  return {whole, f - static_cast<float>(whole)};
}

// The bilinear sample at the two axis positions; the single arithmetic every
// sampling path of the preparation goes through, so all give the same texels.
inline Texel SampleAt(const WorkCanvas& canvas, SampleAxis sx, SampleAxis sy) {
  const double ax = sx.Fraction, ay = sy.Fraction;
  const double weights[4] = {(1 - ax) * (1 - ay), ax * (1 - ay), (1 - ax) * ay, ax * ay};
  const CanvasPixel* left = canvas.Column(sx.Whole) + (sy.Whole - WorkCanvas::kLo);
  const CanvasPixel* right = canvas.Column(sx.Whole + 1) + (sy.Whole - WorkCanvas::kLo);
  const CanvasPixel* pixels[4] = {left, right, left + 1, right + 1};
  double b = 0, g = 0, r = 0, coverage = 0;
  for (int n = 0; n < 4; ++n) {
    const CanvasPixel& p = *pixels[n];
    if (p.A == 0) continue;
    // The coverage constant is 0.00392, a little under 1/255: opaque areas stay below 255.
    const double c = p.A * 0.00392 * weights[n];
    b += p.B * c;
    g += p.G * c;
    r += p.R * c;
    coverage += c;
  }
  Texel t;
  t.B = static_cast<uint8_t>(Trunc(b));
  t.G = static_cast<uint8_t>(Trunc(g));
  t.R = static_cast<uint8_t>(Trunc(r));
  t.T = static_cast<uint8_t>(Trunc((1 - coverage) * 255));
  return t;
}

// The filtered colour of the canvas at (X / Q, Y / Q).
inline Texel SampleBilinear(const WorkCanvas& canvas, int32_t q, float x, float y) {
  return SampleAt(canvas, SplitSample(q, x), SplitSample(q, y));
}

}  // namespace kelvarn

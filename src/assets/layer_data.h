#pragma once
// Backdrop layers prepared once from the picture archive: skies, mountains, the
// sea strips, flame columns and algae tops. Fixed sizes, flat storage; the
// first index of each follows the game's numbering (variants from 1).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/work_canvas.h"
#include "base/types.h"

namespace kelvarn {

namespace layer_detail {
inline std::size_t Checked(long i, long lo, [[maybe_unused]] long hi, [[maybe_unused]] const char* what) {
#if defined(KELVARN_CHECKED)
  if (i < lo || i > hi) {
    std::fprintf(stderr, "%s index %ld outside %ld..%ld\n", what, i, lo, hi);
    std::abort();
  }
#endif
  return static_cast<std::size_t>(i - lo);
}
}  // namespace layer_detail

// SkyLayers[v 1..2][x 0..799][row 0..449]: opaque colours.
struct SkyLayerSet {
  static constexpr int32_t kVariants = 2, kWidth = 800, kRows = 450;
  std::vector<TColor3> Pixels = std::vector<TColor3>(std::size_t{kVariants} * kWidth * kRows);
  TColor3& At(int32_t v, int32_t x, int32_t row) {
    using layer_detail::Checked;
    return Pixels[(Checked(v, 1, kVariants, "SkyLayers") * kWidth + Checked(x, 0, kWidth - 1, "SkyLayers x")) * kRows +
                  Checked(row, 0, kRows - 1, "SkyLayers row")];
  }
  const TColor3& At(int32_t v, int32_t x, int32_t row) const { return const_cast<SkyLayerSet*>(this)->At(v, x, row); }
};

// MountainLayers[v 1..2][x 0..799][row 0..89]: texels.
struct MountainLayerSet {
  static constexpr int32_t kVariants = 2, kWidth = 800, kRows = 90;
  std::vector<Texel> Pixels = std::vector<Texel>(std::size_t{kVariants} * kWidth * kRows);
  Texel& At(int32_t v, int32_t x, int32_t row) {
    using layer_detail::Checked;
    return Pixels[(Checked(v, 1, kVariants, "MountainLayers") * kWidth +
                   Checked(x, 0, kWidth - 1, "MountainLayers x")) * kRows +
                  Checked(row, 0, kRows - 1, "MountainLayers row")];
  }
  const Texel& At(int32_t v, int32_t x, int32_t row) const {
    return const_cast<MountainLayerSet*>(this)->At(v, x, row);
  }
};

// SeaStrips[v 1..3][row 0..67][x 0..799]: texels.
struct SeaStripSet {
  static constexpr int32_t kVariants = 3, kRows = 68, kWidth = 800;
  std::vector<Texel> Pixels = std::vector<Texel>(std::size_t{kVariants} * kRows * kWidth);
  Texel& At(int32_t v, int32_t row, int32_t x) {
    using layer_detail::Checked;
    return Pixels[(Checked(v, 1, kVariants, "SeaStrips") * kRows + Checked(row, 0, kRows - 1, "SeaStrips row")) * kWidth +
                  Checked(x, 0, kWidth - 1, "SeaStrips x")];
  }
  const Texel& At(int32_t v, int32_t row, int32_t x) const { return const_cast<SeaStripSet*>(this)->At(v, row, x); }
};

// Row k (1..n) of a strip resampled to n rows: the pairs (n, k) laid out one after another.
inline std::size_t ResampledRow(int32_t n, int32_t k, int32_t maxN, const char* what) {
  using layer_detail::Checked;
  Checked(n, 1, maxN, what);
  Checked(k, 1, n, what);
  return static_cast<std::size_t>(n) * (n - 1) / 2 + static_cast<std::size_t>(k - 1);
}

// FireColumns[n 1..16][k 1..n][x 0..99][variant 0..2]: colour and opacity, not premultiplied.
struct FireColumnSet {
  static constexpr int32_t kMaxHeight = 16, kWidth = 100, kVariants = 3;
  static constexpr std::size_t kPairs = std::size_t{kMaxHeight} * (kMaxHeight + 1) / 2;
  std::vector<CanvasPixel> Pixels = std::vector<CanvasPixel>(kPairs * kWidth * kVariants);
  CanvasPixel& At(int32_t n, int32_t k, int32_t x, int32_t variant) {
    using layer_detail::Checked;
    return Pixels[(ResampledRow(n, k, kMaxHeight, "FireColumns") * kWidth + Checked(x, 0, kWidth - 1, "FireColumns x")) *
                      kVariants +
                  Checked(variant, 0, kVariants - 1, "FireColumns variant")];
  }
  const CanvasPixel& At(int32_t n, int32_t k, int32_t x, int32_t variant) const {
    return const_cast<FireColumnSet*>(this)->At(n, k, x, variant);
  }
};

// AlgaeTops[n 1..6][k 1..n][x 0..99]: colour and opacity, not premultiplied.
struct AlgaeTopSet {
  static constexpr int32_t kMaxHeight = 6, kWidth = 100;
  static constexpr std::size_t kPairs = std::size_t{kMaxHeight} * (kMaxHeight + 1) / 2;
  std::vector<CanvasPixel> Pixels = std::vector<CanvasPixel>(kPairs * kWidth);
  CanvasPixel& At(int32_t n, int32_t k, int32_t x) {
    using layer_detail::Checked;
    return Pixels[ResampledRow(n, k, kMaxHeight, "AlgaeTops") * kWidth + Checked(x, 0, kWidth - 1, "AlgaeTops x")];
  }
  const CanvasPixel& At(int32_t n, int32_t k, int32_t x) const { return const_cast<AlgaeTopSet*>(this)->At(n, k, x); }
};

}  // namespace kelvarn

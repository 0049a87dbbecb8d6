/*
 * Periodic value noise: the constructor fills a 256 by 256 table with random values from the seed,
 * Lattice looks cells up in it, At blends the four cells around a point with smoothstep weights,
 * and Fbm sums octaves whose x period grows with the frequency so that every octave still wraps at
 * the same picture width. Both At and Fbm wrap x into the period before looking up the table, and
 * y is only masked by the table's size.
 */
#include "noise.h"

#include <cmath>

#include "art.h"

namespace kelvarn::makedata {

Noise::Noise(uint64_t seed, int32_t period) : period_(period), values_(256 * 256) {
  Random rnd(seed);
  for (auto& v : values_) v = rnd.Real();
}

double Noise::Lattice(int64_t x, int64_t y) const {
  // Masking with 255 wraps both coordinates onto the table, and it also maps negative values into
  // 0..255.
  return values_[static_cast<size_t>(((y & 255) << 8) | (x & 255))];
}

double Noise::At(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
  const double tx = x - fx, ty = y - fy;
  // The smoothstep 3t² − 2t³ has zero slope at lattice points, which hides the cell edges; t = 0.5
  // gives 0.5.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  // This wraps negative values too: with a period of 8, -1 becomes 7.
  auto wrap = [this](int64_t v) { return ((v % period_) + period_) % period_; };
  const double a = Lattice(wrap(ix), iy), b = Lattice(wrap(ix + 1), iy);
  const double c = Lattice(wrap(ix), iy + 1), d = Lattice(wrap(ix + 1), iy + 1);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double Noise::Fbm(double x, double y, int octaves, double gain) const {
  double sum = 0, weight = 1, total = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    // Each octave keeps the period by doubling both the coordinate and the period.
    Noise const* self = this;
    const double fx = x * f;
    const double v = [&] {
      // The period grows with the frequency: with f = 4 it is 4 * period_, so the octave still
      // repeats once across the picture width.
      const int32_t p = period_ * static_cast<int32_t>(f);
      const double px = std::fmod(fx, p);
      const double fxx = std::floor(px), fy = std::floor(y * f);
      // Each octave is shifted 37 rows down the table, so the octaves do not sample the same rows.
      const int64_t ix = static_cast<int64_t>(fxx), iy = static_cast<int64_t>(fy) + i * 37;
      const double tx = px - fxx, ty = y * f - fy;
      const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
      auto wrap = [p](int64_t v) { return ((v % p) + p) % p; };
      const double a = self->Lattice(wrap(ix), iy), b = self->Lattice(wrap(ix + 1), iy);
      const double c = self->Lattice(wrap(ix), iy + 1), d = self->Lattice(wrap(ix + 1), iy + 1);
      return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
    }();
    sum += v * weight;
    total += weight;
    weight *= gain;
    f *= 2;
  }
  // Dividing by the total weight keeps the sum in the range of the table values; for example,
  // three octaves with gain 0.5 have a total weight of 1.75.
  return sum / total;
}

}  // namespace kelvarn::makedata

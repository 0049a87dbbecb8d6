#pragma once
// Smooth value noise, periodic in x so that backdrop layers wrap round seamlessly.
#include <cstdint>
#include <vector>

namespace kelvarn::makedata {

class Noise {
 public:
  // `period` lattice cells across x (the picture's width maps to `period` cells at frequency 1).
  Noise(uint64_t seed, int32_t period);
  // Value in [0, 1] at (x, y) in lattice units; x wraps at the period.
  double At(double x, double y) const;
  // Fractal sum of `octaves` layers, each twice the frequency and `gain` the weight.
  double Fbm(double x, double y, int octaves, double gain = 0.5) const;

 private:
  double Lattice(int64_t x, int64_t y) const;
  int32_t period_;
  std::vector<double> values_;  // 256 x 256 table
};

}  // namespace kelvarn::makedata

#pragma once
// How long the game frames take on this machine: each frame's own time (the
// drawing and the simulation, not the wait for the display), gathered into a
// histogram of fixed size so that a long run costs no more than a short one.
// Shown by the hidden frame-rate text and given in the run report; never part
// of the game's state.
#include <array>
#include <cstdint>

namespace kelvarn {

struct FrameTimes {
  // Buckets of 10 microseconds up to 100 ms; longer frames fall in the last.
  static constexpr double kBucketMs = 0.01;
  static constexpr int32_t kBuckets = 10000;

  std::array<uint32_t, kBuckets> Counts{};
  int64_t Frames = 0;
  double MaxMs = 0;
  double LastMs = 0;

  void Add(double ms);
  // The time within which a share p (0..1) of the frames ended, to the
  // bucket's upper edge (the longest frame for the last one); 0 without frames.
  double Percentile(double p) const;
};

}  // namespace kelvarn

#pragma once
// The game's one random generator (xoshiro128**): small, fast, and the same
// sequence on every machine for a given seed, so tests and --seed are repeatable.
#include <cstdint>

namespace kelvarn {

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed) {
    for (auto& s : state_) {  // splitmix64 spreads the seed over the state
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      s = static_cast<uint32_t>(z ^ (z >> 31));
    }
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
  }

  // Uniform in 0..n-1; 0 when n <= 0.
  int32_t RandInt(int32_t n) {
    if (n <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(Next()) * static_cast<uint64_t>(n)) >> 32);
  }

  // Uniform in [0, 1).
  double Random() { return Next() * (1.0 / 4294967296.0); }
  // Random() rounded to the 32-bit real the game computes with.
  float RandomF() { return static_cast<float>(Random()); }

  // A chance of 1 in n: one draw of RandInt(n) that comes out 0.
  bool OneIn(int32_t n) { return RandInt(n) == 0; }
  // -1 or +1 with even chance (a draw of 0 gives -1).
  int32_t RandomSign() { return RandInt(2) == 0 ? -1 : 1; }

  uint32_t Next() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
  }

 private:
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  uint32_t state_[4]{};
};

}  // namespace kelvarn

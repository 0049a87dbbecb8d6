#pragma once
// The fixed parameters of the scrambling of the stored progress and score
// table. Stored data can only be read back with the values it was written
// with: never change these.
#include <cstdint>

namespace kelvarn {

struct ScrambleParams {
  int32_t Key;  // starting key K
  int32_t Mul;  // multiplier A
  int32_t Add;  // addend C
};

// Modulus M of the key sequence, common to every use.
inline constexpr int32_t kScrambleModulus = 2147483543;

// "lev", the progress of the four game types.
inline constexpr ScrambleParams kProgressScramble{93172547, 48271, 11251};
// "Scores", the score table.
inline constexpr ScrambleParams kScoreScramble{-60418237, 1588635695, 40503};

}  // namespace kelvarn

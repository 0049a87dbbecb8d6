#pragma once
// The reversible scrambling of stored values: each byte is XORed with bits of
// a key that runs through a congruential sequence fed by the encoded bytes.
// All arithmetic is 32-bit two's complement (sums and products keep their low
// 32 bits, the remainder takes the sign of the dividend, shifts are logical).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "persist/scramble_keys.h"

namespace kelvarn {

// The key after encoding byte `b`: (add + mul * (key + b)) mod modulus.
int32_t NextScrambleKey(int32_t key, uint8_t b, int32_t mul, int32_t add, int32_t modulus = kScrambleModulus);

// Two upper-case hex digits per character of `text`.
std::string EncodeScrambled(std::string_view text, int32_t key, int32_t mul, int32_t add);
// The text back from hex digits (either case); a last single digit is ignored.
// Empty when a character is not a hex digit.
std::optional<std::string> DecodeScrambled(std::string_view hex, int32_t key, int32_t mul, int32_t add);

inline std::string EncodeScrambled(std::string_view text, const ScrambleParams& p) {
  return EncodeScrambled(text, p.Key, p.Mul, p.Add);
}
inline std::optional<std::string> DecodeScrambled(std::string_view hex, const ScrambleParams& p) {
  return DecodeScrambled(hex, p.Key, p.Mul, p.Add);
}

}  // namespace kelvarn

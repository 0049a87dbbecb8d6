#include "persist/scrambler.h"

namespace kelvarn {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Bits 8..15 of the key's 32-bit pattern (a logical shift right by 8).
uint8_t KeyByte(int32_t key) { return static_cast<uint8_t>(static_cast<uint32_t>(key) >> 8); }

}  // namespace

int32_t NextScrambleKey(int32_t key, uint8_t b, int32_t mul, int32_t add, int32_t modulus) {
  // Unsigned arithmetic wraps like the 32-bit registers it models.
  const uint32_t sum = static_cast<uint32_t>(key) + b;
  const uint32_t value = static_cast<uint32_t>(add) + static_cast<uint32_t>(mul) * sum;
  // C++ % truncates, so the remainder takes the dividend's sign. The modulus is
  // positive, so INT32_MIN % modulus cannot overflow.
  return static_cast<int32_t>(value) % modulus;
}

std::string EncodeScrambled(std::string_view text, int32_t key, int32_t mul, int32_t add) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<uint8_t>(static_cast<uint8_t>(c) ^ KeyByte(key));
    out += kHex[b >> 4];
    out += kHex[b & 15];
    key = NextScrambleKey(key, b, mul, add);
  }
  return out;
}

std::optional<std::string> DecodeScrambled(std::string_view hex, int32_t key, int32_t mul, int32_t add) {
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]);
    const int lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    const auto d = static_cast<uint8_t>(hi * 16 + lo);
    out += static_cast<char>(d ^ KeyByte(key));
    key = NextScrambleKey(key, d, mul, add);
  }
  return out;
}

}  // namespace kelvarn

#pragma once
// FNV-1a, the game's fingerprint of states and pictures: the same bytes give
// the same 64 bits on every build and machine.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "base/offset_array.h"
#include "base/types.h"

namespace kelvarn {

class Fnv1a {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
  }
  template <typename T>
  void Add(T value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    AddBytes(bytes, sizeof(T));
  }
  template <typename... T>
  void AddAll(T... values) {
    (Add(values), ...);
  }
  void Add(TPoint2f p) { AddAll(p.X, p.Y); }
  void Add(TColor3 c) { AddAll(c.B, c.G, c.R); }
  template <typename T, long Lo, long Hi>
  void AddEach(const OffsetArray<T, Lo, Hi>& values) {
    for (const T& v : values.data) Add(v);
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace kelvarn

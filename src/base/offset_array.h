#pragma once
// Fixed array indexed Lo..Hi inclusive, for tables whose first index is not 0
// (the wrap tables, the sea columns with a margin left of column 0, ...).
// The index check is on in debug and sanitizer builds.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace kelvarn {

template <typename T, long Lo, long Hi>
struct OffsetArray {
  static_assert(Hi >= Lo);
  static constexpr long kLo = Lo;
  static constexpr long kHi = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  std::array<T, kSize> data{};

  constexpr T& operator[](long i) {
    Check(i);
    return data[static_cast<std::size_t>(i - Lo)];
  }
  constexpr const T& operator[](long i) const {
    Check(i);
    return data[static_cast<std::size_t>(i - Lo)];
  }
  constexpr void Fill(const T& v) { data.fill(v); }
  static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }

 private:
  static constexpr void Check([[maybe_unused]] long i) {
#if defined(KELVARN_CHECKED)
    if (i < Lo || i > Hi) {
      std::fprintf(stderr, "OffsetArray index %ld outside %ld..%ld\n", i, Lo, Hi);
      std::abort();
    }
#endif
  }
};

}  // namespace kelvarn

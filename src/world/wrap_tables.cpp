/*
 * Fills the wrap tables at compile time. Entry i holds ((i + shift) mod period) - shift, with the
 * C++ signed remainder first brought into 0..period-1.
 */
#include "world/wrap_tables.h"

namespace kelvarn {
namespace {

template <typename Table>
constexpr Table BuildWrapTable(int32_t period, int32_t shift) {
  Table t{};
  for (long i = Table::kLo; i <= Table::kHi; ++i) {
    int32_t r = static_cast<int32_t>((i + shift) % period);
    // For a negative i the remainder lies in -period+1..0. For shift 0, i = -1 gives -1, and
    // adding 3200 makes it 3199.
    if (r < 0) r += period;
    t.data[static_cast<std::size_t>(i - Table::kLo)] = static_cast<int16_t>(r - shift);
  }
  return t;
}

constexpr WrapTable3200 kWrap3200 = BuildWrapTable<WrapTable3200>(3200, 0);
constexpr WrapTable3200 kWrapEdge3200 = BuildWrapTable<WrapTable3200>(3200, 10);
constexpr WrapTable1600 kWrap1600 = BuildWrapTable<WrapTable1600>(1600, 0);
constexpr WrapTable800 kWrap800 = BuildWrapTable<WrapTable800>(800, 0);

}  // namespace

const WrapTable3200 Wrap3200 = kWrap3200;
const WrapTable3200 WrapEdge3200 = kWrapEdge3200;
const WrapTable1600 Wrap1600 = kWrap1600;
const WrapTable800 Wrap800 = kWrap800;

}  // namespace kelvarn

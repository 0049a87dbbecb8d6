#include "render/draw_list.h"

#include <algorithm>

#include "render/sprite_renderer.h"

namespace kelvarn {

namespace {

// The rows the world's sprites reach, between the top bar and the bottom bar.
constexpr int32_t kFirstSpriteRow = kTopClipRow + 1, kSpriteRowsEnd = kBlastBottomRow;
static_assert(kWorkRows == kScreenHeight && kWorkRows % kRowsPerWorkBucket == 0);

}  // namespace

RowBand BandOf(int32_t band, int32_t bands) {
  const int32_t rows = kSpriteRowsEnd - kFirstSpriteRow;
  RowBand b{kFirstSpriteRow + rows * band / bands, kFirstSpriteRow + rows * (band + 1) / bands};
  if (band == 0) b.Top = 0;
  if (band == bands - 1) b.Bottom = kScreenHeight;
  return b;
}

void AddRowWork(DrawList& list, int32_t top, int32_t rows, int32_t width) {
  const int32_t first = std::max(top, 0), end = std::min(top + rows, kWorkRows);
  for (int32_t row = first; row < end;) {
    const int32_t bucket = row / kRowsPerWorkBucket, next = std::min(end, (bucket + 1) * kRowsPerWorkBucket);
    list.RowWork[bucket] += int64_t{width} * (next - row);
    row = next;
  }
}

int64_t ListedWork(const DrawList& list) {
  int64_t total = 0;
  for (const int64_t work : list.RowWork) total += work;
  return total;
}

RowBand BalancedBand(const DrawList& list, int32_t band, int32_t bands) {
  const int64_t total = ListedWork(list);
  if (total == 0) return BandOf(band, bands);
  // The first row of band k: below the bucket where the work above reaches k / bands of it.
  auto start = [&](int32_t k) {
    if (k <= 0) return 0;
    if (k >= bands) return kWorkRows;
    const int64_t above = total * k / bands;
    int64_t sum = 0;
    for (int32_t bucket = 0; bucket < kWorkBuckets; ++bucket)
      if ((sum += list.RowWork[bucket]) >= above) return (bucket + 1) * kRowsPerWorkBucket;
    return kWorkRows;
  };
  return RowBand{start(band), start(band + 1)};
}

}  // namespace kelvarn

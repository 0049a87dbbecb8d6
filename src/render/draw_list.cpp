#include "render/draw_list.h"

#include <algorithm>

#include "render/band_workers.h"
#include "render/sprite_renderer.h"

namespace kelvarn {

namespace {

// The rows the world's sprites reach, between the top bar and the bottom bar.
constexpr int32_t kFirstSpriteRow = kTopClipRow + 1, kSpriteRowsEnd = kBlastBottomRow;
static_assert(kWorkRows == kScreenHeight && kWorkRows % kRowsPerWorkBucket == 0);

}  // namespace

void Feed(ListJob& job, int32_t listed) {
  job.Listed.store(listed);
  if (job.Sleepers.load() == 0) return;
  if ((listed & kListComplete) == 0 && listed - job.WokenAt < kWakeStep) return;
  job.WokenAt = listed & ~kListComplete;
  job.Listed.notify_all();
}

DrawList::~DrawList() {
  if (Job == nullptr || !Job->Fed || Workers == nullptr) return;
  Feed(*Job, Count | kListComplete);
  Workers->Finish();
  Job->Fed = false;
}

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

RowBand BalancedBand(const DrawList& list, int32_t band, int32_t bands, const BandShares& shares) {
  const int64_t total = ListedWork(list);
  if (total == 0) return BandOf(band, bands);
  const bool learned = shares.Bands == bands;
  // The first row of band k: below the bucket where the work above reaches the shares of bands 0..k-1.
  auto start = [&](int32_t k) {
    if (k <= 0) return 0;
    if (k >= bands) return kWorkRows;
    double before = 0;
    for (int32_t i = 0; i < k; ++i) before += learned ? shares.Of[i] : 1.0 / bands;
    const auto above = static_cast<int64_t>(static_cast<double>(total) * before);
    int64_t sum = 0;
    for (int32_t bucket = 0; bucket < kWorkBuckets; ++bucket)
      if ((sum += list.RowWork[bucket]) >= above) return (bucket + 1) * kRowsPerWorkBucket;
    return kWorkRows;
  };
  return RowBand{start(band), start(band + 1)};
}

void LearnBandShares(BandShares& shares, const BandTiming* bands, int32_t count) {
  if (count < 2 || count > kMaxDrawingBands) return;
  if (shares.Bands != count) {
    shares.Bands = count;
    for (int32_t b = 0; b < count; ++b) shares.Of[b] = 1.0f / static_cast<float>(count);
  }
  // Seconds a band takes for all of the list's work, and the total.
  double perWhole[kMaxDrawingBands];
  int64_t total = 0;
  for (int32_t b = 0; b < count; ++b) total += bands[b].Work;
  if (total <= 0) return;
  for (int32_t b = 0; b < count; ++b) {
    const BandTiming& t = bands[b];
    perWhole[b] = t.Work > 0 && t.End > t.Start ? (t.End - t.Start) * static_cast<double>(total) / static_cast<double>(t.Work) : 0;
  }
  // All would end at `end` with share (end - Start) / perWhole of the work;
  // the bands with a speed share what the others leave.
  double known = 0, inverse = 0, startOverSpeed = 0;
  for (int32_t b = 0; b < count; ++b) {
    if (perWhole[b] > 0) {
      known += shares.Of[b];
      inverse += 1 / perWhole[b];
      startOverSpeed += bands[b].Start / perWhole[b];
    }
  }
  if (inverse == 0) return;
  const double end = (known + startOverSpeed) / inverse;
  // Toward the target by a quarter a list, so that one band held up by the
  // system does not swing the cut; no band is left with next to nothing.
  const float least = 0.25f / static_cast<float>(count);
  float sum = 0;
  for (int32_t b = 0; b < count; ++b) {
    if (perWhole[b] > 0) {
      const auto target = static_cast<float>(std::max(0.0, (end - bands[b].Start) / perWhole[b]));
      shares.Of[b] = std::max(least, shares.Of[b] + 0.25f * (target - shares.Of[b]));
    }
    sum += shares.Of[b];
  }
  for (int32_t b = 0; b < count; ++b) shares.Of[b] /= sum;
}

}  // namespace kelvarn

#include "render/band_workers.h"

#include <system_error>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kelvarn {

namespace {

using Clock = std::chrono::steady_clock;

// A pause in a loop that watches memory: leaves the processor's resources to
// the other thread of its core.
inline void PauseWhileWatching() {
#if defined(__x86_64__)
  _mm_pause();
#endif
}

// The clock is read every this many pauses.
constexpr int32_t kPausesPerClockRead = 64;

}  // namespace

BandWorkers::BandWorkers(int32_t threads, int32_t bands) : bands_(bands < 1 ? 1 : bands) {
  threads_.reserve(static_cast<std::size_t>(threads > 1 ? threads - 1 : 0));
  for (int32_t i = 1; i < threads; ++i) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had (a page without workers, a process at its limit): those there are share the bands
    }
  }
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int32_t BandWorkers::TakeBand(uint32_t round) {
  uint64_t next = nextBand_.load();
  for (;;) {
    const auto band = static_cast<int32_t>(next & 0xFFFFFFFFu);
    if (static_cast<uint32_t>(next >> 32) != round || band >= bands_) return -1;
    if (nextBand_.compare_exchange_weak(next, next + 1)) return band;
  }
}

void BandWorkers::FinishBand() {
  if (bandsDone_.fetch_add(1) + 1 != bands_) return;
  std::lock_guard lock(mutex_);  // the caller checks under the lock: the wake-up is not lost
  finished_.notify_one();
}

void BandWorkers::DrawBands(uint32_t round) {
  for (int32_t band; (band = TakeBand(round)) >= 0;) {
    // The round cannot end before this band does, so its work is not replaced meanwhile.
    work_(context_, band);
    FinishBand();
  }
}

uint32_t BandWorkers::WatchForRound(uint32_t seen, Clock::time_point deadline) const {
  for (int32_t pauses = 0;; ++pauses) {
    const auto round = static_cast<uint32_t>(nextBand_.load() >> 32);
    if (round != seen) return round;
    if (pauses % kPausesPerClockRead == 0 && Clock::now() >= deadline) return seen;
    PauseWhileWatching();
  }
}

void BandWorkers::Run(void (*work)(void*, int32_t), void* context) {
  if (threads_.empty()) {
    for (int32_t band = 0; band < bands_; ++band) work(context, band);
    return;
  }
  uint32_t round;
  {
    std::lock_guard lock(mutex_);
    work_ = work;
    context_ = context;
    round = ++round_;
    bandsDone_.store(0);
    nextBand_.store(uint64_t{round} << 32);
  }
  started_.notify_all();
  DrawBands(round);
  // The other bands end soon after this thread's: watch a while, then sleep.
  const auto deadline = Clock::now() + kWatchForLastBand;
  for (int32_t pauses = 0; bandsDone_.load() != bands_; ++pauses) {
    if (pauses % kPausesPerClockRead == 0 && Clock::now() >= deadline) break;
    PauseWhileWatching();
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return bandsDone_.load() == bands_; });
}

void BandWorkers::Rouse() {
  if (threads_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    ++roused_;
  }
  started_.notify_all();
}

void BandWorkers::Serve() {
  uint32_t seen = 0, rousedSeen = 0;
  auto watch = Clock::duration::zero();
  for (;;) {
    if (watch > Clock::duration::zero()) {
      const uint32_t round = WatchForRound(seen, Clock::now() + watch);
      watch = Clock::duration::zero();
      if (round != seen) {
        seen = round;
        DrawBands(seen);
        watch = kWatchAfterCall;
        continue;
      }
    }
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || round_ != seen || roused_ != rousedSeen; });
      if (stopping_) return;
      rousedSeen = roused_;
      if (round_ == seen) {  // roused: a call is coming
        watch = kRousedWatch;
        continue;
      }
      seen = round_;
    }
    DrawBands(seen);
    watch = kWatchAfterCall;
  }
}

}  // namespace kelvarn

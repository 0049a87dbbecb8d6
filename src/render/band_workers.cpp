#include "render/band_workers.h"

#include <system_error>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kelvarn {

namespace {

using Clock = std::chrono::steady_clock;

// The clock is read, and the processor given away, every this many pauses.
constexpr int32_t kPausesPerLook = 64;

}  // namespace

bool Watch::Wait() {
  if (++pauses_ % kPausesPerLook != 0) {
#if defined(__x86_64__)
    _mm_pause();  // leaves the processor's resources to the other thread of its core
#endif
    return true;
  }
  if (Clock::now() >= deadline_) return false;
  std::this_thread::yield();
  return true;
}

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

uint32_t BandWorkers::WatchForRound(uint32_t seen, Clock::duration limit) const {
  for (Watch watch(limit);;) {
    const auto round = static_cast<uint32_t>(nextBand_.load() >> 32);
    if (round != seen || !watch.Wait()) return round;
  }
}

void BandWorkers::Run(void (*work)(void*, int32_t), void* context) {
  Begin(work, context);
  Finish();
}

void BandWorkers::Begin(void (*work)(void*, int32_t), void* context) {
  std::lock_guard lock(mutex_);
  work_ = work;
  context_ = context;
  if (threads_.empty()) return;
  round_ += 1;
  bandsDone_.store(0);
  nextBand_.store(uint64_t{round_} << 32 | 1);  // band 0 is the caller's
  started_.notify_all();
}

void BandWorkers::Finish() {
  if (threads_.empty()) {
    for (int32_t band = 0; band < bands_; ++band) work_(context_, band);
    return;
  }
  work_(context_, 0);
  FinishBand();
  DrawBands(round_);
  // The other bands end soon after this thread's: watch a while, then sleep.
  for (Watch watch(kWatchForLastBand); bandsDone_.load() != bands_ && watch.Wait();) {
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
  auto watchFor = Clock::duration::zero();
  for (;;) {
    if (watchFor > Clock::duration::zero()) {
      const uint32_t round = WatchForRound(seen, watchFor);
      watchFor = Clock::duration::zero();
      if (round != seen) {
        seen = round;
        DrawBands(seen);
        watchFor = kWatchAfterCall;
        continue;
      }
    }
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || round_ != seen || roused_ != rousedSeen; });
      if (stopping_) return;
      rousedSeen = roused_;
      if (round_ == seen) {  // roused: a call is coming
        watchFor = kRousedWatch;
        continue;
      }
      seen = round_;
    }
    DrawBands(seen);
    watchFor = kWatchAfterCall;
  }
}

}  // namespace kelvarn

#include "render/band_workers.h"

#include <system_error>

namespace kelvarn {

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
  for (int32_t band; (band = TakeBand(round)) >= 0;) {
    work(context, band);
    FinishBand();
  }
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return bandsDone_.load() == bands_; });
}

void BandWorkers::Serve() {
  uint32_t seen = 0;
  for (;;) {
    void (*work)(void*, int32_t);
    void* context;
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      work = work_;
      context = context_;
    }
    for (int32_t band; (band = TakeBand(seen)) >= 0;) {
      work(context, band);
      FinishBand();
    }
  }
}

}  // namespace kelvarn

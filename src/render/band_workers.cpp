#include "render/band_workers.h"

namespace kelvarn {

BandWorkers::BandWorkers(int32_t bands) : bands_(bands < 1 ? 1 : bands) {
  threads_.reserve(static_cast<std::size_t>(bands_ - 1));
  for (int32_t band = 1; band < bands_; ++band) threads_.emplace_back([this, band] { Serve(band); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandWorkers::Run(void (*work)(void*, int32_t), void* context) {
  if (bands_ == 1) {
    work(context, 0);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    work_ = work;
    context_ = context;
    unfinished_ = bands_ - 1;
    ++round_;
  }
  started_.notify_all();
  work(context, 0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void BandWorkers::Serve(int32_t band) {
  uint64_t seen = 0;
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
    work(context, band);
    bool last;
    {
      std::lock_guard lock(mutex_);
      last = --unfinished_ == 0;
    }
    if (last) finished_.notify_one();
  }
}

}  // namespace kelvarn

#pragma once
// Threads that share the drawing of a frame by horizontal bands: started once,
// they wait between frames, and each call hands every one of them its band.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvarn {

class BandWorkers {
 public:
  // `bands` bands: the calling thread draws the first, a thread of its own each other.
  explicit BandWorkers(int32_t bands);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int32_t Bands() const { return bands_; }

  // Calls work(context, band) for every band 0..Bands()-1 at once, band 0 on
  // the calling thread, and returns when all of them have returned.
  void Run(void (*work)(void* context, int32_t band), void* context);

 private:
  void Serve(int32_t band);

  int32_t bands_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  uint64_t round_ = 0;     // counts the calls of Run; a worker starts when it moves
  int32_t unfinished_ = 0;  // workers still drawing this round
  bool stopping_ = false;
  void (*work_)(void*, int32_t) = nullptr;
  void* context_ = nullptr;
  std::vector<std::thread> threads_;
};

}  // namespace kelvarn

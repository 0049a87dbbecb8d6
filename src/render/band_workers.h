#pragma once
// Threads that share the drawing of a frame by horizontal bands: started once,
// they wait between frames, and each call has every band drawn once. A band
// is taken by whichever thread asks for it first, the calling thread among
// them: on a busy machine a worker that has not woken yet holds up nothing,
// its band is drawn by a thread that is running.
//
// Waking a sleeping thread takes a tenth of a millisecond and sometimes a
// whole one, and the lists of a busy frame follow each other closely: so a
// worker watches for the next call a short while before it sleeps, the
// caller watches for the last band to end before it sleeps, and a worker
// roused ahead of a frame's lists watches for the first of them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace kelvarn {

class BandWorkers {
 public:
  // `bands` bands shared by `threads` threads: the calling thread and threads - 1 workers.
  BandWorkers(int32_t threads, int32_t bands);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int32_t Threads() const { return static_cast<int32_t>(threads_.size()) + 1; }
  int32_t Bands() const { return bands_; }

  // Calls work(context, band) once for every band 0..Bands()-1, on the
  // calling thread or a worker, and returns when all of them have returned.
  void Run(void (*work)(void* context, int32_t band), void* context);
  // Wakes the sleeping workers to watch for a call coming soon (kRousedWatch).
  void Rouse();

  // How long a worker watches for the next call after a call, and after
  // Rouse; how long the caller watches for the last band to end.
  static constexpr std::chrono::microseconds kWatchAfterCall{300}, kRousedWatch{2000}, kWatchForLastBand{5000};

 private:
  void Serve();
  // Draws the bands of round `round` there are left to take.
  void DrawBands(uint32_t round);
  // The next band of round `round` nobody has taken yet, now taken; -1 when
  // all are taken or another round has begun.
  int32_t TakeBand(uint32_t round);
  void FinishBand();
  // Watches for a round after `seen` until `deadline`: the round, or `seen` when none began.
  uint32_t WatchForRound(uint32_t seen, std::chrono::steady_clock::time_point deadline) const;

  int32_t bands_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  uint32_t round_ = 0;   // counts the calls of Run
  uint32_t roused_ = 0;  // counts the calls of Rouse
  // The round in the high half, the next band to take in the low half.
  std::atomic<uint64_t> nextBand_{0};
  std::atomic<int32_t> bandsDone_{0};
  bool stopping_ = false;
  void (*work_)(void*, int32_t) = nullptr;
  void* context_ = nullptr;
  std::vector<std::thread> threads_;
};

}  // namespace kelvarn

#pragma once
// Threads that share the drawing of a frame by horizontal bands: started once,
// they wait between frames, and each call has every band drawn once. The
// calling thread draws the first band and the workers the others, each taken
// by whichever worker asks first; on a busy machine a worker that has not
// woken yet holds up nothing: once done with its own, the calling thread
// draws the bands nobody has taken.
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

// Watching memory another thread writes, for a while at most: a pause
// between looks, and every so often the processor given away, in case the
// thread watched for waits for it (more threads than free processors).
class Watch {
 public:
  explicit Watch(std::chrono::steady_clock::duration limit) : deadline_(std::chrono::steady_clock::now() + limit) {}
  // Waits a moment before the next look; false once the while is over.
  bool Wait();

 private:
  std::chrono::steady_clock::time_point deadline_;
  int32_t pauses_ = 0;
};

class BandWorkers {
 public:
  // `bands` bands shared by `threads` threads: the calling thread and threads - 1 workers.
  BandWorkers(int32_t threads, int32_t bands);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  int32_t Threads() const { return static_cast<int32_t>(threads_.size()) + 1; }
  int32_t Bands() const { return bands_; }

  // Calls work(context, band) once for every band 0..Bands()-1, band 0 on
  // the calling thread, the others on a worker or, where none has taken
  // them by then, on the calling thread, and returns when all have returned.
  void Run(void (*work)(void* context, int32_t band), void* context);
  // Run in two halves: Begin hands bands 1.. to the workers and returns at
  // once; Finish draws band 0 and returns when all have returned. Between
  // the two the caller may go on with other work, which the workers' bands
  // may wait for (a list drawn while it is listed). A begun call must be
  // finished before another begins.
  void Begin(void (*work)(void* context, int32_t band), void* context);
  void Finish();
  // Wakes the sleeping workers to watch for a call coming soon (kRousedWatch).
  void Rouse();

  // How long a worker watches for the next call after a call, and after
  // Rouse; how long the caller watches for the last band to end.
  static constexpr std::chrono::microseconds kWatchAfterCall{200}, kRousedWatch{1000}, kWatchForLastBand{200};

 private:
  void Serve();
  // Draws the bands of round `round` there are left to take.
  void DrawBands(uint32_t round);
  // The next band of round `round` nobody has taken yet, now taken; -1 when
  // all are taken or another round has begun.
  int32_t TakeBand(uint32_t round);
  void FinishBand();
  // Watches for a round after `seen` for `limit` at most: the round, or `seen` when none began.
  uint32_t WatchForRound(uint32_t seen, std::chrono::steady_clock::duration limit) const;

  int32_t bands_;
  std::mutex mutex_;
  std::condition_variable started_, finished_;
  uint32_t round_ = 0;   // counts the calls of Begin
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

/*
 * Implements the platform without a window. PollEvent hands back events queued with Push, oldest
 * first, Present only counts frames, and audio is mixed only when PullAudio runs the stored
 * callback. With the fake clock each WaitForNextFrame adds 20000 microsecond ticks; otherwise the
 * steady clock is read. DefaultDataDir is defined here as well, and the constructor sets dataDir
 * from it.
 */
#include "platform/headless_platform.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>

namespace kelvarn {

HeadlessPlatform::HeadlessPlatform(bool fakeClock) : dataDir(DefaultDataDir()), fakeClock_(fakeClock) {}

bool HeadlessPlatform::PollEvent(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessPlatform::Present(const Surface&) { ++framesPresented; }

void HeadlessPlatform::WaitForNextFrame() {
  // E.g. three waits from zero read 60000 ticks, 60 ms.
  if (fakeClock_) fakeTicks_ += kFrequency / 50;
}

uint64_t HeadlessPlatform::ClockTicks() const {
  if (fakeClock_) return fakeTicks_;
  using namespace std::chrono;
  // Microseconds since the steady clock's epoch, matching kFrequency.
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

bool HeadlessPlatform::OpenAudio(int32_t, AudioCallback callback, void* user) {
  // Unless a test sets audioDevice, the game is told there is no device and no callback is kept.
  if (!audioDevice) return false;
  audioCallback_ = callback;
  audioUser_ = user;
  return true;
}

void HeadlessPlatform::CloseAudio() {
  audioCallback_ = nullptr;
  audioUser_ = nullptr;
}

bool HeadlessPlatform::PullAudio(int16_t* stream, int32_t frames) {
  // With no device open, stream is left untouched.
  if (!audioCallback_) return false;
  audioCallback_(audioUser_, stream, frames);
  return true;
}

std::string DefaultDataDir() {
  // A set, non-empty KELVARN_DATA_DIR is returned as it stands, without checking its contents.
  if (const char* dir = std::getenv("KELVARN_DATA_DIR"); dir && *dir) return dir;
  char buf[PATH_MAX];
  // One byte is kept spare and n bounds the string, since readlink writes no terminator; failure
  // gives ".".
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  // For /opt/kelvarn/game the folder is /opt/kelvarn; for /game the slash at 0 leaves an empty
  // string.
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace kelvarn

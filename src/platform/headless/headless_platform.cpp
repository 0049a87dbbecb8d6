/*
 * Implements the platform without a window. Events come from a queue the caller fills with Push,
 * and PollEvent drains it oldest first. Frames are only counted, and audio is mixed only when a
 * test pulls it. The clock is either a fake counter moved by WaitForNextFrame and AdvanceClock, or
 * the steady clock in microseconds. The data folder is looked up once, at construction.
 */
#include "platform/headless/headless_platform.h"

#include <chrono>
#include <utility>

#include "platform/data_dir.h"

namespace kelvarn {

HeadlessPlatform::HeadlessPlatform(bool fakeClock) : fakeClock_(fakeClock) {
  DataLocation data = DefaultDataLocation();
  dataDir = std::move(data.Dir);
  dataInstalled = data.Installed;
}

bool HeadlessPlatform::PollEvent(InputEvent& event) {
  // On an empty queue nothing is written to event.
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessPlatform::OpenWindow(const WindowPlace& kept, Scaling scaling) {
  windowOpened = true;
  windowScaling = scaling;
  windowPlace = kept;
}

void HeadlessPlatform::Present(const Surface&) { ++framesPresented; }

void HeadlessPlatform::WaitForNextFrame() {
  // With the real clock this returns at once, so frames are not paced.
  if (fakeClock_) fakeTicks_ += kFrequency / 50;
}

uint64_t HeadlessPlatform::ClockTicks() const {
  if (fakeClock_) return fakeTicks_;
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

bool HeadlessPlatform::OpenAudio(int32_t, AudioCallback callback, void* user) {
  // Unless a test sets audioDevice, no callback is stored and the game sees no device.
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
  // After CloseAudio, or an OpenAudio that failed, nothing is mixed and stream is left as it was.
  if (!audioCallback_) return false;
  audioCallback_(audioUser_, stream, frames);
  return true;
}

}  // namespace kelvarn

#pragma once
// The platform without a window or audio device. Events are queued by the
// caller (tests, input scripts); the clock is a fake one the caller advances,
// or the real steady clock.
#include <deque>

#include "platform/platform.h"

namespace kelvarn {

class HeadlessPlatform : public Platform {
 public:
  // With a fake clock, ClockTicks only moves when AdvanceClock is called
  // (WaitForNextFrame advances it by one 20 ms frame).
  explicit HeadlessPlatform(bool fakeClock = true);

  bool PollEvent(InputEvent& event) override;
  bool SteerLeft() const override { return steerLeft; }
  bool SteerRight() const override { return steerRight; }
  void UseControls(const Controls& c) override { controls = c; }
  // A fixed name: the key's name on a US layout.
  std::string KeyName(int32_t scancode) const override { return UsKeyName(scancode); }
  void ToggleFullscreen() override { ++fullscreenToggles; }
  void OpenWindow(const WindowPlace& kept, Scaling scaling) override;
  WindowPlace CurrentWindowPlace() const override { return windowPlace; }
  bool CanDraw() const override { return canDraw; }
  void Present(const Surface& backBuffer) override;
  void WaitForNextFrame() override;
  // Headless frames keep the fixed clock whatever the pacing, so runs repeat.
  void SetFramePacing(FramePacing pacing) override { framePacing = pacing; }
  uint64_t ClockTicks() const override;
  uint64_t ClockFrequency() const override { return kFrequency; }
  std::vector<DisplayMode> DisplayModes() const override { return modes; }
  bool OpenAudio(int32_t frequency, AudioCallback callback, void* user) override;
  void CloseAudio() override;
  std::string DataDir() const override { return dataDir; }
  bool DataInstalled() const override { return dataInstalled; }

  void Push(const InputEvent& event) { events_.push_back(event); }
  void AdvanceClock(uint64_t ticks) { fakeTicks_ += ticks; }
  // Runs the open audio device's callback for `frames` interleaved stereo
  // frames, as the sound card would; false when no device is open.
  bool PullAudio(int16_t* stream, int32_t frames);

  static constexpr uint64_t kFrequency = 1000000;  // microseconds

  // The steering states as the controls make them; a test sets them.
  bool steerLeft = false, steerRight = false;
  Controls controls = DefaultControls();  // as the game last gave them
  int32_t fullscreenToggles = 0;
  bool canDraw = true;
  int64_t framesPresented = 0;
  FramePacing framePacing = FramePacing::Display;  // as the game asked
  std::vector<DisplayMode> modes{{800, 600, 32}, {800, 600, 16}};
  std::string dataDir;
  bool dataInstalled = false;
  bool audioDevice = false;  // OpenAudio succeeds (the mixed audio is then pulled with PullAudio)
  // What the game asked of the window, and the place a test lets it report.
  bool windowOpened = false;
  Scaling windowScaling = Scaling::Smooth;
  WindowPlace windowPlace;

 private:
  bool fakeClock_;
  uint64_t fakeTicks_ = 0;
  std::deque<InputEvent> events_;
  AudioCallback audioCallback_ = nullptr;
  void* audioUser_ = nullptr;
};

}  // namespace kelvarn

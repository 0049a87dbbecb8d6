#pragma once
// A platform whose clock advances one 20 ms frame at every WaitForNextFrame,
// whatever the real time, as the headless one's does: a run in a window (or
// a browser) with a seed shows the headless run's frames and ends in its
// state. Everything else is the wrapped platform's, its pacing too.
#include <memory>

#include "platform/platform.h"

namespace kelvarn {

class FixedClockPlatform : public Platform {
 public:
  explicit FixedClockPlatform(std::unique_ptr<Platform> inner) : inner_(std::move(inner)) {}

  bool PollEvent(InputEvent& event) override { return inner_->PollEvent(event); }
  bool SteerLeft() const override { return inner_->SteerLeft(); }
  bool SteerRight() const override { return inner_->SteerRight(); }
  void UseControls(const Controls& controls) override { inner_->UseControls(controls); }
  std::string KeyName(int32_t scancode) const override { return inner_->KeyName(scancode); }
  void ToggleFullscreen() override { inner_->ToggleFullscreen(); }
  void OpenWindow(const WindowPlace& kept, Scaling scaling) override { inner_->OpenWindow(kept, scaling); }
  WindowPlace CurrentWindowPlace() const override { return inner_->CurrentWindowPlace(); }
  bool CanDraw() const override { return inner_->CanDraw(); }
  void Present(const Surface& backBuffer) override { inner_->Present(backBuffer); }
  void WaitForNextFrame() override;
  void SetFramePacing(FramePacing pacing) override { inner_->SetFramePacing(pacing); }
  uint64_t ClockTicks() const override { return ticks_; }
  uint64_t ClockFrequency() const override { return kFrequency; }
  std::vector<DisplayMode> DisplayModes() const override { return inner_->DisplayModes(); }
  bool OpenAudio(int32_t frequency, AudioCallback callback, void* user) override {
    return inner_->OpenAudio(frequency, callback, user);
  }
  void CloseAudio() override { inner_->CloseAudio(); }
  std::string DataDir() const override { return inner_->DataDir(); }
  bool DataInstalled() const override { return inner_->DataInstalled(); }

  static constexpr uint64_t kFrequency = 1000000;  // microseconds, as headless

 private:
  std::unique_ptr<Platform> inner_;
  uint64_t ticks_ = 0;
};

}  // namespace kelvarn

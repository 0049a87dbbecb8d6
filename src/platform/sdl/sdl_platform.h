#pragma once
// The platform on SDL2: one window, the back buffer presented through a
// streaming texture scaled with its aspect kept, keyboard, mouse, audio, clock.
#include <SDL.h>

#include "platform/platform.h"

namespace kelvarn {

class SdlPlatform : public Platform {
 public:
  // Throws std::runtime_error when SDL or the window cannot start.
  explicit SdlPlatform(bool windowed);
  ~SdlPlatform() override;

  bool PollEvent(InputEvent& event) override;
  bool SteerLeft() const override;
  bool SteerRight() const override;
  bool CanDraw() const override;
  void Present(const Surface& backBuffer) override;
  void WaitForNextFrame() override;
  uint64_t ClockTicks() const override { return SDL_GetPerformanceCounter(); }
  uint64_t ClockFrequency() const override { return SDL_GetPerformanceFrequency(); }
  std::vector<DisplayMode> DisplayModes() const override;
  bool OpenAudio(int32_t frequency, AudioCallback callback, void* user) override;
  void CloseAudio() override;
  std::string DataDir() const override;

 private:
  void ToggleFullscreen();
  bool EnsureTexture(int32_t bitsPerPixel);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int32_t textureBits_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  AudioCallback audioCallback_ = nullptr;
  void* audioUser_ = nullptr;
  uint64_t nextFrameAt_ = 0;
};

// The Windows virtual-key code of an SDL key, 0 for keys the game ignores.
int32_t VirtualKeyOf(SDL_Keycode key);

}  // namespace kelvarn

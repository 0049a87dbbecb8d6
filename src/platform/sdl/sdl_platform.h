#pragma once
// The platform on SDL2: one window, the back buffer presented through a
// streaming texture scaled as the player chose, keyboard, mouse, game
// controllers, audio, clock.
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/platform.h"
#include "platform/sdl/sdl_controllers.h"
#include "platform/sdl/sdl_pad_script.h"

namespace kelvarn {

// What the command line chose for the window.
struct SdlWindowOptions {
  bool Windowed = false;
  int32_t Display = -1;                 // the monitor, -1 for the one kept from the last run
  std::optional<Scaling> ScalingChoice;  // over the scaling kept in the settings
};

class SdlPlatform : public Platform {
 public:
  // Starts SDL; the window opens with OpenWindow. Throws std::runtime_error
  // when SDL cannot start.
  explicit SdlPlatform(const SdlWindowOptions& options);
  ~SdlPlatform() override;

  bool PollEvent(InputEvent& event) override;
  bool SteerLeft() const override;
  bool SteerRight() const override;
  void UseControls(const Controls& controls) override;
  std::string KeyName(int32_t scancode) const override;
  void ToggleFullscreen() override;
  // Throws std::runtime_error when the window cannot open.
  void OpenWindow(const WindowPlace& kept, Scaling scaling) override;
  WindowPlace CurrentWindowPlace() const override;
  bool CanDraw() const override;
  void Present(const Surface& backBuffer) override;
  void WaitForNextFrame() override;
  void SetFramePacing(FramePacing pacing) override;
  uint64_t ClockTicks() const override { return SDL_GetPerformanceCounter(); }
  uint64_t ClockFrequency() const override { return SDL_GetPerformanceFrequency(); }
  std::vector<DisplayMode> DisplayModes() const override;
  bool OpenAudio(int32_t frequency, AudioCallback callback, void* user) override;
  void CloseAudio() override;
  std::string DataDir() const override { return dataDir_; }
  bool DataInstalled() const override { return dataInstalled_; }

  Scaling CurrentScaling() const { return scaling_; }
  // Where the picture lies in the window, in window coordinates.
  ScreenRect PictureInWindow() const;
  int32_t ControllerCount() const { return controllers_.Count(); }

 private:
  bool KeyHeld(Action side) const;
  // Asks the renderer to present on the vertical blank when the pacing
  // follows the display, and notes whether it does.
  void ApplyVsync();
  bool EnsureTexture(int32_t bitsPerPixel);
  // Notes the window's place while it is a window, and keeps the mouse on
  // the picture while it fills the screen.
  void WindowChanged();
  // The window's place now, when it is a plain window (not full screen,
  // maximised or minimised); else `place` keeps what was noted.
  void PlaceAsWindow(WindowPlace& place) const;
  // A mouse position of the window in picture pixels; false for the echo of
  // a warp of our own.
  bool MouseToPicture(int32_t wx, int32_t wy, int32_t& x, int32_t& y);
  bool TranslateEvent(const SDL_Event& e, InputEvent& out);
  // The right stick's move of the pointer since the last frame.
  bool MovePointerByStick(InputEvent& out);

  SdlWindowOptions options_;
  std::string dataDir_;
  bool dataInstalled_ = false;
  Scaling scaling_ = Scaling::Smooth;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int32_t textureBits_ = 0;
  SDL_AudioDeviceID audio_ = 0;
  AudioCallback audioCallback_ = nullptr;
  void* audioUser_ = nullptr;
  uint64_t nextFrameAt_ = 0;
  uint64_t frameStartedAt_ = 0;  // clock when the last wait ended
  FramePacing pacing_ = FramePacing::Display;
  bool vsync_ = false;       // the present waits for the vertical blank
  int32_t refreshHz_ = 0;    // the window's display, 0 when it does not say

  WindowPlace windowed_;  // the place as a window, kept when it goes full screen
  SdlControllers controllers_;
  std::unique_ptr<PadScript> padScript_;  // KELVARN_TEST_PAD's controller, when it is set
  ActionKeys steerLeftKeys_ = kDefaultKeys[ActionIndex(Action::SteerLeft)];
  ActionKeys steerRightKeys_ = kDefaultKeys[ActionIndex(Action::SteerRight)];
  float pointerX_ = kPictureWidth / 2, pointerY_ = kPictureHeight / 2;  // in picture pixels
  bool warped_ = false;  // the mouse was set to warpX_, warpY_ (window) by the stick
  int32_t warpX_ = 0, warpY_ = 0;
  bool stickMovedThisFrame_ = false;
  uint64_t stickAt_ = 0;  // clock of the stick's last move
};

// The Windows virtual-key code of an SDL key, 0 for keys the game ignores.
int32_t VirtualKeyOf(SDL_Keycode key);

}  // namespace kelvarn

#pragma once
// Everything the game asks of the machine. Two implementations: SDL2
// (platform/sdl/) and headless (for tests and --headless).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/pad_buttons.h"
#include "platform/frame_pacing.h"
#include "platform/window_place.h"

namespace kelvarn {

class Surface;

enum class MouseButton : uint8_t { Left, Right };

struct InputEvent {
  enum class Type : uint8_t {
    MouseMove,    // X, Y in 800x600 logical pixels
    MouseDown,    // Button at X, Y
    MouseUp,      // Button at X, Y
    KeyDown,      // Scancode is the key's place, Key its Windows virtual-key code on the layout (0 for none)
    KeyUp,        // Scancode went up
    PadDown,      // a controller's button Pad went down (the first of every controller holding it)
    PadUp,        // ... and up (the last to let go)
    Quit,         // the window was closed
    FocusLost,    // frames stop while the window is not active
    FocusGained,
    SurfacesLost  // the presentation target was reset; surfaces must be restored
  };
  Type Kind = Type::MouseMove;
  MouseButton Button = MouseButton::Left;
  int32_t X = 0, Y = 0;
  int32_t Key = 0;
  int32_t Scancode = 0;
  bool Repeat = false;  // KeyDown: the key's own repeat while it is held
  PadButton Pad = PadButton::None;
};

struct DisplayMode {
  int32_t Width = 0, Height = 0, BitsPerPixel = 0;
};

// Fills `stream` with interleaved signed 16-bit stereo samples; runs on the audio thread.
using AudioCallback = void (*)(void* user, int16_t* stream, int32_t frames);

class Platform {
 public:
  virtual ~Platform() = default;

  // Next pending event; false when there is none.
  virtual bool PollEvent(InputEvent& event) = 0;
  // The steering states: a key or controller button of the steering actions
  // held down (the controls last given to UseControls).
  virtual bool SteerLeft() const = 0;
  virtual bool SteerRight() const = 0;
  // The player's controls: the steering keys and buttons, and how the
  // controller's sticks answer.
  virtual void UseControls(const Controls& controls) = 0;
  // The name of the key at `scancode` on the player's own keyboard layout, in
  // characters of Latin-1 (UTF-8 encoded); a key whose name on the layout has
  // others is named by its place.
  virtual std::string KeyName(int32_t scancode) const = 0;
  // Full screen or window.
  virtual void ToggleFullscreen() = 0;

  // Opens the window (none is shown before) with the place and the scaling
  // kept in the settings; the command line may have chosen otherwise.
  virtual void OpenWindow(const WindowPlace& kept, Scaling scaling) = 0;
  // The window's place to keep for the next run; not Known without a window.
  virtual WindowPlace CurrentWindowPlace() const = 0;

  // Whether a frame can be drawn and shown now (window present, not minimised).
  virtual bool CanDraw() const = 0;
  // Shows the 800x600 back buffer (16 or 32 bits per pixel).
  virtual void Present(const Surface& backBuffer) = 0;
  // Waits until the next frame is due (platform/frame_pacing.h).
  virtual void WaitForNextFrame() = 0;
  // Paces the frames from now on: on the display's refresh, or every 20 ms.
  virtual void SetFramePacing(FramePacing pacing) = 0;

  // Monotonic high-resolution clock.
  virtual uint64_t ClockTicks() const = 0;
  virtual uint64_t ClockFrequency() const = 0;

  virtual std::vector<DisplayMode> DisplayModes() const = 0;

  // Opens the audio device (44100 Hz stereo 16-bit); false when there is none.
  virtual bool OpenAudio(int32_t frequency, AudioCallback callback, void* user) = 0;
  virtual void CloseAudio() = 0;

  // Folder of the data files (KELVARN_DATA_DIR, beside the executable, or
  // the installed shared data folder; platform/data_dir.h).
  virtual std::string DataDir() const = 0;
  // The data folder is the installed one, which the player cannot write to.
  virtual bool DataInstalled() const = 0;
};

}  // namespace kelvarn

#pragma once
// A controller played from a text file, for trying the game with a
// controller where none is plugged in (a virtual display, a machine without
// one). With KELVARN_TEST_PAD=FILE in the environment the SDL platform plugs
// in one of SDL's virtual controllers at start and plays FILE's lines onto
// it, one line a frame, as they come: FILE may be written while the game
// runs (a named pipe or a growing file), so that a person or a script can
// play along with what the window shows. The presses reach the game as a
// real controller's do, through SDL's controller events. It is meant for
// testing; players never need it.
//
//   down BUTTON       a button goes down (SDL's names: a b x y back guide
//   up BUTTON         start leftstick rightstick leftshoulder rightshoulder
//   tap BUTTON        dpup dpdown dpleft dpright misc1 paddle1..4 touchpad);
//                     tap: down, and up the next frame
//   axis AXIS VALUE   leftx lefty rightx righty: -32768..32767;
//                     lefttrigger righttrigger: 0..32767
//   wait FRAMES       nothing for so many frames (1..100000)
//   unplug, plug      the controller goes out or comes in again
//   # ...             a comment; an empty line does nothing either
//
// A line that is none of these is named on standard error and skipped;
// comments and such lines take no frame.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/sdl_virtual_pad.h"

namespace kelvarn {

class PadScript {
 public:
  // Opens FILE and plugs the controller in; throws std::runtime_error naming
  // FILE and the reason when it cannot.
  explicit PadScript(const std::string& path);
  ~PadScript();
  PadScript(const PadScript&) = delete;
  PadScript& operator=(const PadScript&) = delete;

  // Plays the next line; once a frame.
  void Step();

 private:
  bool NextLine(std::string& line);
  // True when the line did something (and so took its frame).
  bool Play(const std::string& line);
  void Complain(int32_t number, const std::string& line, const char* why) const;

  std::string path_;
  int fd_ = -1;
  std::string pending_;  // read, not yet played
  bool overlong_ = false;  // dropping the rest of a line too long to be one
  int32_t lineNumber_ = 0;
  int32_t waitFrames_ = 0;
  SDL_GameControllerButton tapped_ = SDL_CONTROLLER_BUTTON_INVALID;  // let go on the next frame
  VirtualPad pad_;
};

}  // namespace kelvarn

#pragma once
// Timed input events read from a text file, so the game can be played
// without a person. One event a line, '#' starts a comment:
//   F move X Y            the pointer moves to (X, Y)
//   F down left|right     a mouse button goes down at the pointer
//   F up left|right       a mouse button goes up at the pointer
//   F click X Y           move, left down, left up and the click
//   F key VK              key down (and up) of a Windows virtual-key code
//   F hold VK / F release VK   a key stays down from frame F until released
//   F bindkey SC          the controls screen, waiting for a key, is given the key at scancode SC
//   F bindbutton NAME     ... or the controller button NAME (pad_buttons.h)
// Events are applied at the start of frame F (frames count from 1) in file order.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/pad_buttons.h"

namespace kelvarn {

struct ScriptEvent {
  enum class Type : uint8_t { Move, Down, Up, Click, Key, Hold, Release, BindKey, BindButton };
  int64_t Frame = 0;
  Type Kind = Type::Move;
  bool Right = false;  // Down/Up: the right button
  int32_t X = 0, Y = 0;
  int32_t Key = 0;                     // a virtual-key code; BindKey: a scancode
  PadButton Pad = PadButton::None;     // BindButton
};

struct InputScript {
  std::vector<ScriptEvent> Events;  // in frame order, file order within a frame
  size_t Next = 0;                  // first event not yet applied
};

// Parses the script; false with `error` naming the line when a line is malformed.
bool ParseInputScript(std::istream& in, InputScript& script, std::string& error);
bool LoadInputScript(const std::string& path, InputScript& script, std::string& error);

}  // namespace kelvarn

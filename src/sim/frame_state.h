#pragma once
// What a game frame reads of the moment: its time step, whether the game is
// held still or over, and the pointer, buttons and keys as the player left
// them. The application fills it from its clock and input before each game
// frame; the game changes only what it uses up (a right click, a held button
// at a new level) and the end of the game, and asks to leave its screen.
#include <array>
#include <cstdint>

namespace kelvarn {

// What the game asks of the application when it is over.
enum class GameExit : uint8_t {
  None,
  ToScores,  // a score to name
  ToSetup,   // nothing scored: back to the game setup
};

struct FrameState {
  float Fps = 10;          // frames a second, from the clock
  float FrameFactor = 0;   // this frame's time step, 1 at 25 frames a second
  bool Paused = false;     // held still: the pause key, the exit box, a level's banner
  bool ExitConfirm = false;  // the exit box is open (over the game it also pauses it)
  bool GameOver = false;   // won or lost; the after-game sequence runs
  bool InGame = false;     // the game's screen shows
  GameExit Exit = GameExit::None;

  int32_t MouseX = 0, MouseY = 0;  // the pointer, on the 800x600 picture
  bool LeftHeld = false;           // the fire button is down
  bool RightPressed = false;       // the bomb button went down since the last game frame
  float GunSoundTimer = 0;         // the guns' sound is due when it runs out; a new press starts it
  std::array<bool, 256> KeysHeld{};  // keys an input script or recording holds down
  // The keyboard's own steering keys count; not while the computer plays or a
  // recording plays back, which hold their keys as events.
  bool DeviceSteering = true;
};

}  // namespace kelvarn

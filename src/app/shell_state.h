#pragma once
// State of the application shell: the current screen, the frame clock and the
// pointer. Plain data; the frame loop and the input handlers change it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_state.h"
#include "app/run_record.h"
#include "base/surface.h"
#include "persist/scores_state.h"
#include "persist/settings_saves.h"
#include "persist/settings_state.h"

namespace kelvarn {

enum Screen : uint8_t {
  kScreenMainMenu = 0,
  kScreenGameSetup = 1,
  kScreenHelp = 2,
  kScreenGame = 3,
  kScreenSettings = 4,
  kScreenScores = 5,
};

// The main menu's demonstration (app/attract_mode.h).
struct AttractMode {
  bool Running = false;
  float IdleSeconds = 0;  // on the main menu without input
  float Seconds = 0;      // the demonstration has run
  int32_t Shown = 0;      // demonstrations so far; each shows the next game type
  // The person's settings and scores, put aside while the computer plays.
  std::optional<Settings> Kept;
  std::optional<Scores> KeptScores;
};

// What the player was last told of the settings store (app/save_notice.h).
struct SaveNotice {
  SaveOutcome Seen;        // the store's outcome as last taken
  std::string Text;        // what the screen says of it
  int32_t GameFrames = 0;  // frames the game still shows a failed save
};

struct Shell {
  uint8_t GameScreen = kScreenMainMenu;
  uint8_t PreviousScreen = kScreenMainMenu;
  float Fps = 10;
  float FrameFactor = 0;
  int64_t PerfFrequency = 0;
  int64_t ThisTick = 0, LastTick = 0;
  bool DisplayStarted = false;
  bool TablesBuilt = false;
  int32_t LoadStage = 7;
  bool Paused = false;
  bool ExitConfirm = false;
  bool GameOver = false;
  bool ShowFps = false;
  bool Clicked = false;
  int32_t MouseX = 0, MouseY = 0;
  bool LeftHeld = false;
  bool RightPressed = false;
  float GunSoundTimer = 0;
  int32_t HiddenSequence = 0;  // the hidden key sequence under way, 0 for none
  int32_t HiddenPosition = 0;  // keys of it matched so far

  float SettingsClock = 0;      // time units since the sound slider last played its sample
  bool ScoresFromMenu = false;  // the scores screen was opened from the main menu

  std::array<bool, 256> KeysHeld{};  // keys an input script holds down
  // The keyboard's own steering keys count; not while the computer plays or a
  // recording plays back, which hold their keys as events.
  bool DeviceSteering = true;

  AutoplayState Autoplay;  // the computer player, when it plays
  AttractMode Attract;

  Surface BackBuffer;           // what the player sees, presented each frame
  bool QuitRequested = false;   // the program ends after this frame
  bool Active = true;           // the window has the focus; frames run only then

  RunRecord Record;  // frames and level results, for the run report
  SaveNotice Saves;
};

// Moves to another screen. The exit box belongs to the visit of the screen
// that opened it, the freeze to the game, the ended game to the game and the
// name entry that follows it: none outlives its screen.
inline void EnterScreen(Shell& s, uint8_t screen) {
  if (screen != s.GameScreen) s.ExitConfirm = false;
  if (screen != kScreenGame) s.Paused = false;
  if (screen != kScreenGame && screen != kScreenScores) s.GameOver = false;
  s.GameScreen = screen;
}

}  // namespace kelvarn

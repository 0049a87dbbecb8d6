#pragma once
// State of the application shell: the current screen, the clock's readings,
// the staged loading, the computer player and the run's record. Plain data;
// the frame loop and the input handlers change it. The game's own frame
// state (time step, pause, pointer, buttons) is the game's: `Game::frame`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_state.h"
#include "app/control_input.h"
#include "app/frame_times.h"
#include "app/run_record.h"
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
  kScreenControls = 6,
};

// The controls screen (app/controls_screen.h).
struct ControlsScreenState {
  int32_t Waiting = -1;   // the action waiting for a key or a button, -1 for none
  float WaitLeft = 0;     // seconds until the wait gives up
  std::string Message;    // what the status line says; empty: how to use the screen
  bool SlidersMoved = false;  // not stored yet
};

// The names of the player's keys and buttons as the screens show them, made
// again when the controls change (app/control_names.h).
struct ControlNames {
  bool Valid = false;
  Controls For;  // the controls they name
  std::array<std::string, kActionCount> Keys, Buttons;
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
  int64_t PerfFrequency = 0;
  int64_t ThisTick = 0, LastTick = 0;
  bool DisplayStarted = false;
  bool TablesBuilt = false;
  int32_t LoadStage = 7;
  bool ShowFps = false;
  bool Clicked = false;
  int32_t HiddenSequence = 0;  // the hidden key sequence under way, 0 for none
  int32_t HiddenPosition = 0;  // keys of it matched so far

  // The menu button the keyboard or the controller moved to (menu_focus.h),
  // -1 while the pointer leads; and that Enter or A chose it this frame.
  int32_t Focus = -1;
  bool FocusPressed = false;
  ControlInput Input;  // the keys and buttons held (control_input.h)
  ControlsScreenState ControlsScreen;
  ControlNames Names;

  float SettingsClock = 0;      // time units since the sound slider last played its sample
  bool ScoresFromMenu = false;  // the scores screen was opened from the main menu

  AutoplayState Autoplay;  // the computer player, when it plays
  AttractMode Attract;

  bool QuitRequested = false;   // the program ends after this frame
  bool Active = true;           // the window has the focus; frames run only then

  RunRecord Record;  // frames and level results, for the run report
  SaveNotice Saves;
  FrameTimes GameFrameTimes;  // the game frames' own times (app/frame_times.h)
};

}  // namespace kelvarn

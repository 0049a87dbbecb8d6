#pragma once
// State of the application shell: the current screen, the clock's readings,
// the staged loading, the computer player and the run's record. Plain data;
// the frame loop and the input handlers change it. The game's own frame
// state (time step, pause, pointer, buttons) is the game's: `Game::frame`.
#include <array>
#include <cstdint>
#include <optional>

#include "app/autoplay/autoplay_state.h"
#include "app/run_record.h"
#include "persist/scores_state.h"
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

  float SettingsClock = 0;      // time units since the sound slider last played its sample
  bool ScoresFromMenu = false;  // the scores screen was opened from the main menu

  AutoplayState Autoplay;  // the computer player, when it plays
  AttractMode Attract;

  bool QuitRequested = false;   // the program ends after this frame
  bool Active = true;           // the window has the focus; frames run only then

  RunRecord Record;  // frames and level results, for the run report
};

}  // namespace kelvarn

#pragma once
// The menu buttons: one table, one routine that draws a button and performs
// its action when it is clicked.
#include <array>
#include <cstdint>

#include "app/app.h"

namespace kelvarn {

struct TButtonRec {
  int32_t Left = 0, Top = 0;
  int32_t Width = 150, Height = 50;  // the hover area
  int32_t SheetRow = 0;              // 1-based row of 48 pixels in "Button_demo"
  uint8_t TargetScreen = 0;          // entered after a click, ids 0..20 only
};

constexpr int32_t kButtonCount = 41;
constexpr int32_t kControlsButton = 39;  // the settings' way to the controls screen
constexpr int32_t kDefaultsButton = 40;  // the controls screen's "Defaults"
const std::array<TButtonRec, kButtonCount>& ButtonTable();

// The checkpoint level a level button (ids 5..20) starts.
int32_t LevelOfButton(int32_t id);

// Starts a new game as the game setup's buttons do: the difficulty's, the
// game type's, then the button of checkpoint `level` (1, 5, 9, ..., 61).
// Any other level (1..64) starts the same way at that level, with the
// equipment a game started there would have: the playtests begin levels
// that no button starts. Finishes the staged loading first when it still runs.
void StartGameFromSetup(App& app, int32_t gameType, int32_t difficulty, int32_t level);

// Draws picture `slot` at (x, y) with its transparent colour, if it is loaded.
void DrawPicture(Game& g, int32_t slot, int32_t x, int32_t y);

// Draws button `id` of the current screen and performs its action when
// clicked this frame, or when it has the focus and Enter or A chose it.
void DrawButton(App& app, int32_t id);

// The sliders (ids 28 music, 29 sound, 30 detail) set to a knob place 0..273,
// as a drag sets them.
void SetSlider(App& app, int32_t id, int32_t value);
int32_t SliderPlace(const Settings& settings, int32_t id);

// The box that asks whether to leave (the game, or on the main menu the
// program) with its buttons Yes and No.
void DrawExitBox(App& app);

// The screens drawn from buttons.
void DrawMainMenuButtons(App& app);
void DrawGameSetupButtons(App& app);
void DrawHelpButtons(App& app);
void DrawSettingsButtons(App& app);

}  // namespace kelvarn

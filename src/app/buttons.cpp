/*
 * Keeps one table of where each menu button sits, how large its hover area is, which sheet row it
 * is drawn from and which screen a click enters, and draws and runs the buttons from it each
 * frame. DrawButton picks a highlight state from the pointer or the focus, draws that cell or
 * picture, drags sliders while the left button is held, and on a click or focused press plays a
 * click, runs PerformAction and, for ids 0..20, enters the target screen. The screen routines call
 * DrawButton for the ids they show. StartGameFromSetup runs the same actions without any pointer.
 */
#include "app/buttons.h"
#include "app/game_screen.h"

#include <algorithm>

#include "app/control_hints.h"
#include "app/controls_screen.h"
#include "app/menu_focus.h"
#include "app/scores_screen.h"
#include "app/staged_loading.h"
#include "assets/picture_loader.h"
#include "audio/music.h"
#include "base/numeric.h"
#include "persist/settings_io.h"
#include "render/banners.h"
#include "sim/game_end.h"
#include "sim/sound_play.h"
#include "sim/create_level.h"

namespace kelvarn {

namespace {

// One sheet cell is 148 pixels wide and one sheet row 48 high. Highlight state h uses columns
// 148*(h-1) to 148*h; the level buttons use only half a cell.
constexpr int32_t kCell = 148, kHalfCell = 74, kRow = 48;

// Any id not set here keeps TButtonRec's defaults: position 0,0, a 150 by 50 hover area, sheet row
// 0 and target 0. Ids that share a position, such as 2 and 24, or 25, 39 and 40, are shown on
// different screens.
std::array<TButtonRec, kButtonCount> BuildButtonTable() {
  std::array<TButtonRec, kButtonCount> t{};
  auto set = [&](int32_t id, int32_t left, int32_t top, int32_t row, uint8_t target) {
    t[id].Left = left;
    t[id].Top = top;
    t[id].SheetRow = row;
    t[id].TargetScreen = target;
  };
  set(0, 631, 261, 12, kScreenGameSetup);
  set(4, 631, 315, 14, kScreenScores);
  set(3, 631, 369, 15, kScreenSettings);
  set(1, 631, 423, 13, kScreenHelp);
  set(24, 631, 531, 17, 0);
  set(23, 240, 315, 18, 0);
  set(22, 412, 315, 19, 0);
  set(2, 631, 531, 11, kScreenMainMenu);
  set(25, 631, 477, 16, 0);  // the scores screen's command that writes the score page
  set(kControlsButton, 631, 477, 26, 0);
  set(kDefaultsButton, 631, 477, 27, 0);
  // Difficulty buttons 31..34 stand at y 100, 154, 208 and 262 and use sheet rows 5..8.
  for (int32_t d = 0; d < 4; ++d) set(31 + d, 21, 100 + 54 * d, 5 + d, 0);
  set(36, 21, 344, 1, 0);
  set(35, 21, 398, 2, 0);
  set(37, 21, 452, 3, 0);
  set(38, 21, 506, 4, 0);
  // Level buttons: eight rows 58 pixels apart, the left column at x 256 and the
  // right at 330; rows 1 and 2 of the sheet are rows 9 and 10, the later rows
  // follow after the exit box's row 19.
  for (int32_t row = 0; row < 8; ++row) {
    // Row 0 gives sheet row 9, row 1 gives 10, row 2 gives 20 and row 7 gives 25.
    const int32_t sheetRow = row < 2 ? 9 + row : 18 + row;
    set(5 + row, 256, 100 + 58 * row, sheetRow, kScreenGame);
    set(13 + row, 330, 100 + 58 * row, sheetRow, kScreenGame);
    // Hover spans are strict, so the left column takes x 257..330 and the right x 331..404, and
    // the two never both claim a pointer.
    t[5 + row].Width = t[13 + row].Width = 75;
  }
  set(26, 41, 232, 0, 0);
  set(27, 41, 342, 0, 0);
  // The check boxes keep sheet row 0 because they are drawn as a picture, not from the sheet.
  t[26].Width = t[26].Height = t[27].Width = t[27].Height = 25;
  set(28, 70, 219, 0, 0);
  set(29, 70, 330, 0, 0);
  set(30, 70, 450, 0, 0);
  // The three sliders get wide, shallow hover areas, so a drag acts anywhere along the track.
  for (int32_t id : {28, 29, 30}) {
    t[id].Width = 330;
    t[id].Height = 49;
  }
  return t;
}

// Copies columns left..right of the 1-based sheet row; row 12 covers y 528..576. Nothing is drawn
// if the sheet is not loaded.
void DrawSheetPart(Game& g, int32_t x, int32_t y, int32_t left, int32_t right, int32_t sheetRow) {
  if (const Surface* sheet = PictureSurface(g.assets, kSlotButton))
    g.renderer.BackBuffer.Blit(x, y, *sheet, Rect{left, kRow * sheetRow - kRow, right, kRow * sheetRow}, true);
}

// Maps game mode 0..3 to button ids 38, 37, 35 and 36, the reverse of cases 35..38 in
// PerformAction. Out-of-range modes are clamped.
int32_t GameModeButton(int32_t gameMode) {
  constexpr int32_t kButtons[4] = {38, 37, 35, 36};
  return kButtons[std::clamp(gameMode, 0, 3)];
}

// Knob place from the pointer: x 200 gives 104, and x at or left of 96 gives 0.
int32_t SliderValue(const Game& g) { return std::clamp(g.frame.MouseX - 96, 0, 273); }

// Changes only state. The screen change that follows a button is made by the caller, DrawButton or
// StartGameFromSetup.
void PerformAction(App& app, int32_t id) {
  Game& g = app.game;
  Shell& s = app.shell;
  Settings& st = g.settings;
  switch (id) {
    // Back: settings are saved when leaving the settings screen, and name entry ends when a
    // finished game's scores are shown.
    case 2:
      if (s.GameScreen == kScreenSettings) WriteSettings(st);
      if (s.GameScreen == kScreenScores && g.frame.GameOver) EndNameEntry(g);
      if (s.GameScreen == kScreenControls) {  // back to the settings, not the main menu
        LeaveControlsScreen(app);
        return;
      }
      break;
    case kControlsButton:
      WriteSettings(st);
      EnterScreen(app, kScreenControls);
      break;
    case kDefaultsButton: PutBackDefaultControls(app); break;
    // Only marks the way in; DrawButton enters the scores screen from the table.
    case 4: s.ScoresFromMenu = true; break;
    case 25: SaveScorePage(g); break;
    // No in the exit box: closes the box and drops the focus.
    case 22:
      // The level banner keeps the game frozen until it has shown its time.
      if (s.GameScreen == kScreenGame && !(g.play.LevelBannerTime > 0)) g.frame.Paused = false;
      g.frame.ExitConfirm = false;
      s.Focus = -1;
      break;
    // Yes in the exit box.
    case 23:
      if (s.GameScreen == kScreenGame)
        LeaveGameAtOnce(app);
      else
        s.QuitRequested = true;  // Yes on the main menu closes the program
      break;
    // Opens the exit box; DrawMainMenuButtons then shows it instead of the menu.
    case 24:
      g.frame.ExitConfirm = true;
      s.Focus = -1;
      break;
    // Music is paused and resumed, not restarted.
    case 26:
      st.MusicOn = !st.MusicOn;
      if (st.MusicOn)
        ResumeMusic(g.audio);
      else
        PauseMusic(g.audio);
      break;
    case 27: st.SoundOn = !st.SoundOn; break;
    // Id 31 gives difficulty 0, up to id 34 giving 3.
    case 31: case 32: case 33: case 34: st.Difficulty = id - 31; break;
    case 35: st.GameMode = 2; break;
    case 36: st.GameMode = 3; break;
    case 37: st.GameMode = 1; break;
    case 38: st.GameMode = 0; break;
    default:
      // Level buttons start a game at their checkpoint level; DrawButton then enters kScreenGame.
      if (id >= 5 && id <= 20) StartNewGame(app, LevelOfButton(id));
      break;
  }
}

}  // namespace

void DrawPicture(Game& g, int32_t slot, int32_t x, int32_t y) {
  if (const Surface* pic = PictureSurface(g.assets, slot)) g.renderer.BackBuffer.Blit(x, y, *pic, true);
}

// Built once, on the first call.
const std::array<TButtonRec, kButtonCount>& ButtonTable() {
  static const std::array<TButtonRec, kButtonCount> table = BuildButtonTable();
  return table;
}

// The left column, ids 5..12, gives levels 1, 9, ..., 57. The right column, ids 13..20, gives 5,
// 13, ..., 61. For example, id 14 gives 13. Any other id gives 0.
int32_t LevelOfButton(int32_t id) {
  if (id >= 5 && id <= 12) return 1 + 8 * (id - 5);
  if (id >= 13 && id <= 20) return 5 + 8 * (id - 13);
  return 0;
}

void StartGameFromSetup(App& app, int32_t gameType, int32_t difficulty, int32_t level) {
  // Runs the remaining loading steps one by one until LoadStage reaches 0.
  for (; app.shell.LoadStage > 0; --app.shell.LoadStage) RunLoadingStep(app);
  // Goes through PerformAction rather than DrawButton, so no click sound plays and WriteDifficulty
  // and WriteGameMode are not called here.
  PerformAction(app, 31 + std::clamp(difficulty, 0, 3));
  PerformAction(app, GameModeButton(gameType));
  level = std::clamp(level, 1, 64);
  // Only levels 1, 5, 9, ... have a button; every other level starts directly.
  if ((level - 1) % 4 != 0) {
    StartNewGame(app, level);
    return;
  }
  const int32_t checkpoint = (level - 1) / 4;  // 0 for level 1, 1 for level 5, ...
  // Even checkpoints are in the left column and odd ones in the right. Level 13 gives checkpoint
  // 3, hence id 13 + 1 = 14, and LevelOfButton(14) is 13.
  const int32_t id = (checkpoint % 2 == 0 ? 5 : 13) + checkpoint / 2;
  PerformAction(app, id);
  // PerformAction does not change the screen, so the button's target screen is entered here, as
  // after a click.
  EnterScreen(app, ButtonTable()[id].TargetScreen);
}

// Any id other than 28 or 29 reads the detail slider.
int32_t SliderPlace(const Settings& st, int32_t id) {
  return id == 28 ? st.MusicVolume : id == 29 ? st.SoundVolume : st.GraphicSlider;
}

void SetSlider(App& app, int32_t id, int32_t value) {
  Game& g = app.game;
  Shell& s = app.shell;
  Settings& st = g.settings;
  value = std::clamp(value, 0, kMaxVolume);
  if (id == 28) {
    st.MusicVolume = value;
    // Music volume takes effect at once.
    RestoreMusicVolume(g.audio, g.settings.MusicVolume);
  } else if (id == 29) {
    st.SoundVolume = value;
    // SettingsClock keeps the test sound from playing on every frame of a drag; the clock is reset
    // each time the sound plays.
    if (s.SettingsClock > 5) {
      s.SettingsClock = 0;
      SoundPlay(g, -1000, "HitUnit1", static_cast<float>(g.renderer.CameraLeft + 400));
    }
  } else if (id == 30) {
    st.GraphicSlider = value;
    // The detail slider snaps to a level. A value of 150 gives 150/68 ≈ 2.2, so level 2, and the
    // knob is set to 2*68.2 ≈ 136.
    st.GraphicLevel = static_cast<int32_t>(Round(st.GraphicSlider / 68.0));
    st.GraphicSlider = static_cast<int32_t>(Round(st.GraphicLevel * 68.2));
  }
}

void DrawButton(App& app, int32_t id) {
  Game& g = app.game;
  const TButtonRec& b = ButtonTable()[id];
  Shell& s = app.shell;
  Settings& st = g.settings;
  const int32_t difficultyBefore = st.Difficulty, gameModeBefore = st.GameMode;

  // The test is strict, so a pointer on the rim does not count.
  const bool pointed = b.Left < g.frame.MouseX && g.frame.MouseX < b.Left + b.Width && b.Top < g.frame.MouseY &&
                       g.frame.MouseY < b.Top + b.Height;
  const bool focused = s.Focus >= 0 && FocusedButton(app) == id;
  // Difficulty and game-mode buttons are left undrawn (h 0) unless they are lit or chosen; all
  // other buttons show state 1.
  int32_t h = (id >= 31 && id <= 38) ? 0 : 1;
  // The pointer shows where it is while it leads; the focus, once the keys or the controller took over.
  if (s.Focus < 0 ? pointed : focused) h = 2;
  // The current choice always shows: lit when focused, otherwise normal, even under the pointer.
  if (id == 31 + st.Difficulty || id == GameModeButton(st.GameMode)) h = focused ? 2 : 1;
  constexpr int32_t kSliderKnobTop[3] = {228, 339, 459};

  // Left-column level buttons draw the left half of the state's cell and right-column ones the
  // right half.
  if (h > 0) {
    if (id >= 5 && id <= 12)
      DrawSheetPart(g, b.Left, b.Top, kCell * h - kCell, kCell * h - kHalfCell, b.SheetRow);
    else if (id >= 13 && id <= 20)
      DrawSheetPart(g, b.Left, b.Top, kCell * h - kHalfCell, kCell * h, b.SheetRow);
    else if (id == 26 || id == 27) {
      // The check mark appears only when the option is on.
      if (id == 26 ? st.MusicOn : st.SoundOn) DrawPicture(g, kSlotButtonCh, b.Left, b.Top);
    } else if (id == 28)
      DrawPicture(g, kSlotButtonMo, st.MusicVolume + 86, 228);
    else if (id == 29)
      DrawPicture(g, kSlotButtonMo, st.SoundVolume + 86, 339);
    else if (id == 30)
      DrawPicture(g, kSlotButtonMo, st.GraphicSlider + 86, 459);
    else
      DrawSheetPart(g, b.Left, b.Top, kCell * h - kCell, kCell * h, b.SheetRow);
  }

  if (focused && (id == 26 || id == 27)) DrawCheckBoxRim(app, b.Left, b.Top);
  if (focused && id >= 28 && id <= 30) DrawSliderRim(app, kSliderKnobTop[id - 28]);

  // While the left button is held over a slider, it follows the pointer on every frame, not only
  // on a click.
  if (pointed && g.frame.LeftHeld && (id == 28 || id == 29 || id == 30)) SetSlider(app, id, SliderValue(g));

  // A choice already made is no button to press again.
  const bool chosen = id == 31 + st.Difficulty || id == GameModeButton(st.GameMode);
  // Clicking or pressing the already chosen difficulty or game mode does nothing.
  if (((pointed && s.Clicked) || (focused && s.FocusPressed)) && !chosen) {
    // Sliders make no click sound; the sound slider plays its own test sound instead.
    if (id != 28 && id != 29 && id != 30) SoundPlay(g, -500, "Klick", static_cast<float>(g.renderer.CameraLeft + 400));
    PerformAction(app, id);
    // Only ids 0..20 carry a target screen.
    if (id <= 20) EnterScreen(app, b.TargetScreen);
  }

  // The values are compared with those at entry, so only a change made during this draw is
  // written.
  const bool difficultyChanged = st.Difficulty != difficultyBefore, gameModeChanged = st.GameMode != gameModeBefore;
  if (difficultyChanged) WriteDifficulty(st);
  if (gameModeChanged) WriteGameMode(st);
}

void DrawExitBox(App& app) {
  Game& g = app.game;
  DrawExitBoxPicture(g.renderer.BackBuffer, g.assets);
  DrawButton(app, 23);
  DrawButton(app, 22);
}

void DrawMainMenuButtons(App& app) {
  Game& g = app.game;
  // While the exit box is open, it replaces the main menu's buttons.
  if (g.frame.ExitConfirm) {
    DrawExitBox(app);
    return;
  }
  for (int32_t id : {0, 3, 4, 1, 24}) DrawButton(app, id);
}

void DrawGameSetupButtons(App& app) {
  Game& g = app.game;
  for (int32_t id : {31, 32, 33, 34, 36, 35, 37, 38}) DrawButton(app, id);
  // Level buttons appear up to the level reached in the current game mode, with the mode clamped
  // to 0..3 for the index.
  const int32_t reached = g.settings.LevelProgress[static_cast<size_t>(std::clamp(g.settings.GameMode, 0, 3))];
  for (int32_t id = 5; id <= 20; ++id)
    if (reached >= LevelOfButton(id)) DrawButton(app, id);
  DrawButton(app, 2);
}

void DrawHelpButtons(App& app) {
  DrawHelpControls(app);
  DrawButton(app, 2);
}

void DrawSettingsButtons(App& app) {
  Game& g = app.game;
  DrawSettingsKeyHints(app);
  for (int32_t id : {26, 27, 28, 29, 30, kControlsButton}) DrawButton(app, id);
  // The clock grows by the frame factor each frame. Past 1000 it is set to 20, which stays above
  // the test sound's threshold of 5.
  app.shell.SettingsClock += g.frame.FrameFactor;
  if (app.shell.SettingsClock > 1000) app.shell.SettingsClock = 20;
  DrawButton(app, 2);
}

}  // namespace kelvarn

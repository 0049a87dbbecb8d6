/*
 * Keeps a keyboard focus over the current screen's buttons. OrderOf rebuilds, on each call, the
 * list of button ids the focus walks for the screen shown, and Shell::Focus is an index into that
 * list, with -1 meaning nothing has the focus. MenuFocusKey moves that index or marks the focused
 * button as pressed, and FocusedButton maps it back to a button id; the controls screen answers
 * through its own function instead. The rim functions draw the focus frame from the rims picture.
 */
#include "app/menu_focus.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/buttons.h"
#include "app/controls_screen.h"
#include "assets/controls_layout.h"
#include "assets/picture_loader.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

namespace {

// The capacity of a FocusOrder. Add writes with no bound check, so no screen may list more ids
// than this.
constexpr int32_t kMaxFocusable = 32;

// The buttons of the current screen in the order the focus visits them, and
// the one it comes to first.
struct FocusOrder {
  std::array<int32_t, kMaxFocusable> Ids{};
  int32_t Count = 0;
  int32_t First = 0;
  void Add(int32_t id) { Ids[static_cast<size_t>(Count++)] = id; }
  void Add(std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) Add(id);
  }
};

FocusOrder OrderOf(const App& app) {
  const Shell& s = app.shell;
  const Game& g = app.game;
  FocusOrder o;
  // While LoadStage is above zero the order is empty, so MenuFocusKey uses no key.
  if (s.LoadStage > 0) return o;
  if (g.frame.ExitConfirm && (s.GameScreen == kScreenMainMenu || s.GameScreen == kScreenGame)) {
    o.Add({23, 22});
    o.First = 1;  // "No": a stray Enter leaves nothing
    return o;
  }
  switch (s.GameScreen) {
    case kScreenMainMenu: o.Add({0, 4, 3, 1, 24}); break;
    case kScreenGameSetup: {
      o.Add({31, 32, 33, 34, 36, 35, 37, 38});
      // GameMode is clamped to 0..3 before it indexes the four progress entries. The level
      // buttons, 5+row then 13+row for each row, are listed only up to the level reached in that
      // game type.
      const int32_t reached = g.settings.LevelProgress[static_cast<size_t>(std::clamp(g.settings.GameMode, 0, 3))];
      for (int32_t row = 0; row < 8; ++row)
        for (const int32_t id : {5 + row, 13 + row})
          if (reached >= LevelOfButton(id)) o.Add(id);
      o.Add(2);
      break;
    }
    case kScreenHelp: o.Add(2); break;
    case kScreenSettings: o.Add({26, 28, 27, 29, 30, kControlsButton, 2}); break;
    case kScreenScores:
      if (!g.frame.GameOver) o.Add({25, 2});  // while a name is entered the keys type it
      break;
    default: break;
  }
  return o;
}

bool IsSlider(int32_t id) { return id >= 28 && id <= 30; }

void DrawRim(App& app, int32_t x, int32_t y, Rect part) {
  if (const Surface* rims = PictureSurface(app.game.assets, kSlotFocusRims))
    app.game.renderer.BackBuffer.Blit(x, y, *rims, part, true);
}

}  // namespace

int32_t FocusedButton(const App& app) {
  if (app.shell.Focus < 0) return -1;
  if (app.shell.GameScreen == kScreenControls && !app.game.frame.ExitConfirm) return ControlsFocusedButton(app);
  const FocusOrder o = OrderOf(app);
  return app.shell.Focus < o.Count ? o.Ids[static_cast<size_t>(app.shell.Focus)] : -1;
}

bool MenuFocusKey(App& app, int32_t key) {
  Shell& s = app.shell;
  const FocusOrder o = OrderOf(app);
  if (o.Count == 0) return false;
  if (s.Focus >= o.Count) s.Focus = o.Count - 1;  // the screen has fewer buttons now
  const int32_t id = s.Focus >= 0 ? o.Ids[static_cast<size_t>(s.Focus)] : -1;
  switch (key) {
    case kVkLeft:
    case kVkRight:
      if (IsSlider(id)) {
        // Music and sound in sixteen steps, the detail a level at a time.
        const int32_t step = id == 30 ? 68 : 17;
        SetSlider(app, id, SliderPlace(app.game.settings, id) + (key == kVkRight ? step : -step));
        return true;
      }
      [[fallthrough]];
    case kVkUp:
    case kVkDown: {
      const bool back = key == kVkUp || key == kVkLeft;
      // The first arrow puts the focus on First, and later ones wrap. Going back adds Count - 1:
      // with 5 buttons and the focus at 0, Up gives (0 + 4) % 5 = 4.
      s.Focus = s.Focus < 0 ? o.First : (s.Focus + (back ? o.Count - 1 : 1)) % o.Count;
      return true;
    }
    case kVkEnter:
      // Enter with nothing focused is left to the screen's usual handling.
      if (s.Focus < 0) return false;
      s.FocusPressed = true;  // the button acts as it is drawn
      return true;
    default: return false;
  }
}

void DrawSliderRim(App& app, int32_t knobTop) {
  // The rim is drawn at column 80, starting 6 pixels above the knob's top row.
  DrawRim(app, 80, knobTop - 6, Rect{0, kRimSliderY, kRimSliderWidth, kRimSliderY + kRimSliderHeight});
}

void DrawCheckBoxRim(App& app, int32_t x, int32_t y) {
  DrawRim(app, x - 5, y - 5, Rect{kRimBoxX, kRimSliderY, kRimBoxX + kRimBoxSize, kRimSliderY + kRimBoxSize});
}

}  // namespace kelvarn

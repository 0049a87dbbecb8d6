/*
 * Runs the controls screen: one row per action with its key and controller button names, a
 * mouse-swap check box, dead zone and aim speed sliders, a status line, and the Defaults and Back
 * buttons. Each frame DrawControlsScreen counts down any wait for a new control, follows the
 * pointer, then draws. Choosing a row starts a wait, which BindWaitingKey or BindWaitingButton
 * completes and a timeout, click or Esc cancels. Binds, the swap and the defaults are applied and
 * written at once; slider moves are only applied and are written on leaving.
 */
#include "app/controls_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/buttons.h"
#include "app/control_input.h"
#include "app/control_names.h"
#include "app/menu_focus.h"
#include "assets/controls_layout.h"
#include "assets/picture_loader.h"
#include "base/numeric.h"
#include "persist/control_settings.h"
#include "render/key_text.h"
#include "platform/virtual_keys.h"
#include "sim/sound_play.h"

namespace kelvarn {

namespace {

// Knob places use the same 0..273 range as the settings' sliders.
constexpr int32_t kSliderRange = 273;                 // knob places 0..273, as the settings' sliders
constexpr int32_t kSliderHoverLeft = 70, kSliderHoverWidth = 330, kSliderHoverAbove = 9, kSliderHoverHeight = 49;
constexpr int32_t kCheckBoxSize = 25;
constexpr int32_t kDeadZoneStep = 3, kAimSpeedStep = 10;  // a press of Left or Right
constexpr const char* kHint = "ARROWS OR D-PAD: CHOOSE     ENTER OR A: CHANGE     ESC OR B: BACK";

struct ControlSlider {
  int32_t Item, KnobTop, Lo, Hi;
  // Points at the Controls field that the slider sets.
  int32_t Controls::*Value;
};
constexpr ControlSlider kSliders[2] = {
    {kControlsDeadZoneItem, kControlsDeadZoneY, kMinDeadZone, kMaxDeadZone, &Controls::DeadZone},
    {kControlsAimSpeedItem, kControlsAimSpeedY, kMinAimSpeed, kMaxAimSpeed, &Controls::AimSpeed},
};

// Maps Lo to place 0 and Hi to place 273 in a straight line.
int32_t KnobPlace(const ControlSlider& s, int32_t value) {
  return static_cast<int32_t>(Round(static_cast<double>(value - s.Lo) * kSliderRange / (s.Hi - s.Lo)));
}
// The inverse of KnobPlace; the place is clamped first, so the result stays within Lo..Hi.
int32_t ValueAt(const ControlSlider& s, int32_t place) {
  return s.Lo + static_cast<int32_t>(Round(static_cast<double>(std::clamp(place, 0, kSliderRange)) * (s.Hi - s.Lo) /
                                           kSliderRange));
}

bool Inside(const Game& g, int32_t left, int32_t top, int32_t width, int32_t height) {
  const int32_t x = g.frame.MouseX, y = g.frame.MouseY;
  return left < x && x < left + width && top < y && y < top + height;
}

int32_t RowUnderPointer(const Game& g) {
  for (int32_t row = 0; row < kActionCount; ++row)
    if (Inside(g, kControlsRowLeft, ControlsRowY(row), kControlsRowWidth, kControlsRowHeight)) return row;
  return -1;
}

bool SwapBoxUnderPointer(const Game& g) {
  return Inside(g, kControlsSwapBoxX, kControlsSwapBoxY, kCheckBoxSize, kCheckBoxSize);
}

bool SliderUnderPointer(const Game& g, const ControlSlider& s) {
  return Inside(g, kSliderHoverLeft, s.KnobTop - kSliderHoverAbove, kSliderHoverWidth, kSliderHoverHeight);
}

std::string Label(int32_t action) { return kActionLabels[static_cast<size_t>(action)]; }

void Klick(Game& g) { SoundPlay(g, -500, "Klick", static_cast<float>(g.renderer.CameraLeft + 400)); }

// The controls changed: in use at once, and stored.
void Changed(App& app) {
  UseControls(app);
  WriteControlSettings(app.game.settings);
}

void StartWaiting(App& app, int32_t action) {
  ControlsScreenState& cs = app.shell.ControlsScreen;
  cs.Waiting = action;
  cs.WaitLeft = kControlWaitSeconds;
  Klick(app.game);
}

// Does nothing when no wait is running. Otherwise it leaves a message such as "CANCELLED: <action>
// IS AS IT WAS".
void GiveUpWaiting(App& app, const char* why) {
  ControlsScreenState& cs = app.shell.ControlsScreen;
  if (cs.Waiting < 0) return;
  cs.Message = std::string(why) + ": " + Label(cs.Waiting) + " IS AS IT WAS";
  cs.Waiting = -1;
}

void ToggleSwap(App& app) {
  Controls& c = app.game.settings.PlayerControls;
  c.MouseSwapped = !c.MouseSwapped;
  app.shell.ControlsScreen.Message = c.MouseSwapped ? "LEFT HAND: THE RIGHT MOUSE BUTTON FIRES, THE LEFT DROPS BOMBS"
                                                    : "RIGHT HAND: THE LEFT MOUSE BUTTON FIRES, THE RIGHT DROPS BOMBS";
  Klick(app.game);
  Changed(app);
}

// Returns early for an unchanged value, so SlidersMoved marks only real changes; the value is
// applied but not written here.
void MoveSlider(App& app, const ControlSlider& s, int32_t value) {
  Controls& c = app.game.settings.PlayerControls;
  value = std::clamp(value, s.Lo, s.Hi);
  if (c.*s.Value == value) return;
  c.*s.Value = value;
  app.shell.ControlsScreen.SlidersMoved = true;
  UseControls(app);
}

const ControlSlider* SliderOfItem(int32_t item) {
  for (const ControlSlider& s : kSliders)
    if (s.Item == item) return &s;
  return nullptr;
}

// A click during a wait cancels it rather than choosing a row. Otherwise a row starts a wait, or
// the swap box toggles. Drags use the same x - 96 knob place as the settings' sliders.
void FollowPointer(App& app) {
  Game& g = app.game;
  Shell& s = app.shell;
  if (s.Clicked) {
    if (s.ControlsScreen.Waiting >= 0) {
      GiveUpWaiting(app, "CLICKED");
    } else if (const int32_t row = RowUnderPointer(g); row >= 0) {
      StartWaiting(app, row);
    } else if (SwapBoxUnderPointer(g)) {
      ToggleSwap(app);
    }
  }
  if (g.frame.LeftHeld && s.ControlsScreen.Waiting < 0)
    for (const ControlSlider& slider : kSliders)
      if (SliderUnderPointer(g, slider)) MoveSlider(app, slider, ValueAt(slider, g.frame.MouseX - 96));
}

void DrawRowRim(App& app, int32_t row, bool waiting) {
  if (const Surface* rims = PictureSurface(app.game.assets, kSlotFocusRims)) {
    const int32_t top = waiting ? kRimWaitingRowY : kRimRowY;
    app.game.renderer.BackBuffer.Blit(kControlsRowLeft, ControlsRowY(row), *rims,
                                      Rect{0, top, kControlsRowWidth, top + kControlsRowHeight}, true);
  }
}

void DrawRows(App& app, const Surface& letters) {
  const Game& g = app.game;
  const Shell& s = app.shell;
  const ControlNames& names = CurrentControlNames(app);
  // The pointer lights a row only when nothing has the focus and no wait is running.
  const int32_t pointed = s.Focus < 0 && s.ControlsScreen.Waiting < 0 ? RowUnderPointer(g) : -1;
  Surface& back = app.game.renderer.BackBuffer;
  const int32_t textWidth = kControlsWellWidth - 2 * kControlsTextInset;
  // Centres the letters vertically in the row.
  const int32_t textTop = (kControlsRowHeight - kKeyLetterCellHeight) / 2;
  for (int32_t row = 0; row < kActionCount; ++row) {
    const bool waiting = s.ControlsScreen.Waiting == row;
    const bool chosen = waiting || s.Focus == row || pointed == row;
    if (chosen) DrawRowRim(app, row, waiting);
    const KeyInk ink = chosen ? KeyInk::Amber : KeyInk::Light;
    const int32_t y = ControlsRowY(row) + textTop;
    const size_t a = static_cast<size_t>(row);
    DrawKeyText(back, letters, kControlsKeyWellX + kControlsTextInset, y, names.Keys[a], ink, textWidth);
    if (names.Buttons[a].empty())
      DrawKeyText(back, letters, kControlsPadWellX + kControlsTextInset, y, "NONE", KeyInk::Dim, textWidth);
    else
      DrawKeyText(back, letters, kControlsPadWellX + kControlsTextInset, y, names.Buttons[a], ink, textWidth);
  }
}

void DrawMouseAndSticks(App& app, const Surface& letters) {
  Game& g = app.game;
  const Controls& c = g.settings.PlayerControls;
  if (c.MouseSwapped) DrawPicture(g, kSlotButtonCh, kControlsSwapBoxX, kControlsSwapBoxY);
  if (app.shell.Focus == kControlsSwapItem) DrawCheckBoxRim(app, kControlsSwapBoxX, kControlsSwapBoxY);
  for (const ControlSlider& s : kSliders) {
    const int32_t value = c.*s.Value;
    DrawPicture(g, kSlotButtonMo, KnobPlace(s, value) + 86, s.KnobTop);
    if (app.shell.Focus == s.Item) DrawSliderRim(app, s.KnobTop);
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(value));
    DrawKeyText(g.renderer.BackBuffer, letters, kControlsSliderValueX, s.KnobTop + 6, text, KeyInk::Light);
  }
}

void DrawStatus(App& app, const Surface& letters) {
  const ControlsScreenState& cs = app.shell.ControlsScreen;
  Surface& back = app.game.renderer.BackBuffer;
  const int32_t x = kControlsStatusX + 10, y = kControlsStatusY + (kControlsStatusHeight - kKeyLetterCellHeight) / 2;
  const int32_t width = kControlsStatusWidth - 20;
  if (cs.Waiting >= 0) {
    char text[160];
    std::snprintf(text, sizeof text, "PRESS A KEY OR A CONTROLLER BUTTON FOR %s     ESC OR BACK: CANCEL (%d)",
                  kActionLabels[static_cast<size_t>(cs.Waiting)], static_cast<int>(std::ceil(cs.WaitLeft)));
    DrawKeyText(back, letters, x, y, text, KeyInk::Amber, width);
  } else if (!cs.Message.empty()) {
    DrawKeyText(back, letters, x, y, cs.Message, KeyInk::Light, width);
  } else {
    DrawKeyText(back, letters, x, y, kHint, KeyInk::Dim, width);
  }
}

}  // namespace

// Only the Defaults and Back items map to buttons, 40 and 2; every other item gives -1.
int32_t ControlsFocusedButton(const App& app) {
  if (app.shell.Focus == kControlsDefaultsItem) return kDefaultsButton;
  if (app.shell.Focus == kControlsBackItem) return 2;
  return -1;
}

void DrawControlsScreen(App& app) {
  Game& g = app.game;
  ControlsScreenState& cs = app.shell.ControlsScreen;
  if (cs.Waiting >= 0) {
    // Each frame subtracts its own length, so the wait lasts kControlWaitSeconds whatever the
    // frame rate.
    cs.WaitLeft -= 1 / g.frame.Fps;
    if (cs.WaitLeft <= 0) GiveUpWaiting(app, "NOTHING PRESSED");
  }
  FollowPointer(app);
  if (const Surface* letters = PictureSurface(g.assets, kSlotKeyLetters)) {
    DrawRows(app, *letters);
    DrawMouseAndSticks(app, *letters);
    DrawStatus(app, *letters);
  }
  // Defaults and Back are DrawButton's, so FocusPressed set by Enter is acted on there.
  DrawButton(app, kDefaultsButton);
  DrawButton(app, 2);
}

// Returns true when the screen used the key.
bool ControlsScreenKey(App& app, int32_t key) {
  Shell& s = app.shell;
  ControlsScreenState& cs = s.ControlsScreen;
  if (cs.Waiting >= 0) {
    if (key == kVkEscape) GiveUpWaiting(app, "CANCELLED");
    // During a wait every key is used up here and only Esc cancels; the new binding arrives
    // separately.
    return true;  // the key it waits for comes as itself (BindWaitingKey)
  }
  switch (key) {
    case kVkUp:
    case kVkDown:
      // Item 0 is picked when there is no focus. Otherwise the focus wraps: Up from item 0 goes to
      // the last item.
      s.Focus = s.Focus < 0 ? 0 : (s.Focus + (key == kVkUp ? kControlsItems - 1 : 1)) % kControlsItems;
      return true;
    case kVkLeft:
    case kVkRight:
      if (const ControlSlider* slider = SliderOfItem(s.Focus)) {
        const int32_t step = slider->Item == kControlsDeadZoneItem ? kDeadZoneStep : kAimSpeedStep;
        MoveSlider(app, *slider, app.game.settings.PlayerControls.*slider->Value + (key == kVkRight ? step : -step));
      } else if (s.Focus < 0) {
        s.Focus = 0;
      }
      return true;
    case kVkEnter:
      if (s.Focus < 0) {
        // The row the pointer lights up, as A (a click at the pointer) would.
        if (const int32_t row = RowUnderPointer(app.game); row >= 0) StartWaiting(app, row);
        return true;
      }
      // Items below kActionCount are the action rows, followed by the swap box.
      if (s.Focus < kActionCount)
        StartWaiting(app, s.Focus);
      else if (s.Focus == kControlsSwapItem)
        ToggleSwap(app);
      else
        s.FocusPressed = true;  // Defaults and Back act as they are drawn
      return true;
    case kVkEscape: LeaveControlsScreen(app); return true;
    default: return false;
  }
}

void BindWaitingKey(App& app, int32_t scancode) {
  ControlsScreenState& cs = app.shell.ControlsScreen;
  // Does nothing unless this screen is waiting and the scancode is valid.
  if (app.shell.GameScreen != kScreenControls || cs.Waiting < 0 || !IsScancode(scancode)) return;
  const Action action = static_cast<Action>(cs.Waiting);
  const Platform& p = app.game.platform;
  const Rebinding r = BindKey(app.game.settings.PlayerControls, action, scancode);
  cs.Message = Label(cs.Waiting) + ": " + ShownKeyName(p, scancode);
  // When the key belonged to another action, the message also names that action and the key it now
  // has.
  if (r.Other >= 0)
    cs.Message += ".  " + Label(r.Other) + " HAD IT AND NOW HAS " + ShownKeyName(p, r.OtherGotKey);
  cs.Waiting = -1;
  Changed(app);
}

void BindWaitingButton(App& app, PadButton button) {
  ControlsScreenState& cs = app.shell.ControlsScreen;
  if (app.shell.GameScreen != kScreenControls || cs.Waiting < 0 || !IsPadButton(button)) return;
  const Action action = static_cast<Action>(cs.Waiting);
  const Rebinding r = BindButton(app.game.settings.PlayerControls, action, button);
  cs.Message = Label(cs.Waiting) + ": " + PadButtonLabel(button);
  if (r.Other >= 0)
    cs.Message += ".  " + Label(r.Other) + " HAD IT AND NOW HAS " +
                  (r.OtherGotButton == PadButton::None ? std::string("NONE") : PadButtonLabel(r.OtherGotButton));
  cs.Waiting = -1;
  Changed(app);
}

void PutBackDefaultControls(App& app) {
  app.game.settings.PlayerControls = DefaultControls();
  app.shell.ControlsScreen.Message = "EVERY CONTROL IS AS IT WAS AT FIRST";
  // The flag is cleared because Changed writes every control anyway.
  app.shell.ControlsScreen.SlidersMoved = false;
  Changed(app);
}

void LeaveControlsScreen(App& app) {
  // Only slider moves can still be unwritten; every other change was written when it was made.
  if (app.shell.ControlsScreen.SlidersMoved) WriteControlSettings(app.game.settings);
  EnterScreen(app, kScreenSettings);
}

}  // namespace kelvarn

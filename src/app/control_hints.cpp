/*
 * Writes the player's key and controller button names onto the help and settings screens using the
 * key-letters picture; both routines draw nothing if that picture is not loaded. The help table
 * has one row per action, with the mouse button first in amber for fire and bomb, then the keys,
 * then the controller buttons or a dim NONE. The settings screen shows the Music and Sound keys
 * beside their headings. All names come from the CurrentControlNames cache.
 */
#include "app/control_hints.h"

#include <string>

#include "app/control_names.h"
#include "assets/controls_layout.h"
#include "assets/picture_loader.h"
#include "render/key_text.h"

namespace kelvarn {

namespace {

// The mouse button an action has, in front of its keys.
const char* MouseButtonOf(const Controls& c, Action a) {
  // MouseSwapped trades which mouse button fires and which drops bombs.
  if (a == Action::Fire) return c.MouseSwapped ? "RIGHT BUTTON" : "LEFT BUTTON";
  if (a == Action::Bomb) return c.MouseSwapped ? "LEFT BUTTON" : "RIGHT BUTTON";
  return nullptr;
}

}  // namespace

void DrawHelpControls(App& app) {
  Game& g = app.game;
  const Surface* letters = PictureSurface(g.assets, kSlotKeyLetters);
  if (!letters) return;
  const ControlNames& names = CurrentControlNames(app);
  Surface& back = g.renderer.BackBuffer;
  for (int32_t a = 0; a < kActionCount; ++a) {
    const size_t i = static_cast<size_t>(a);
    const int32_t y = kHelpRowTop + kHelpRowPitch * a;
    int32_t x = kHelpKeyX;
    if (const char* mouse = MouseButtonOf(g.settings.PlayerControls, static_cast<Action>(a))) {
      // DrawKeyText returns the width it drew, which moves x past the mouse text and the comma.
      x += DrawKeyText(back, *letters, x, y, mouse, KeyInk::Amber, kHelpColumnWidth);
      x += DrawKeyText(back, *letters, x, y, ", ", KeyInk::Light, kHelpColumnWidth);
    }
    // The keys get only the column width left after the mouse text.
    DrawKeyText(back, *letters, x, y, names.Keys[i], KeyInk::Light, kHelpKeyX + kHelpColumnWidth - x);
    if (names.Buttons[i].empty())
      DrawKeyText(back, *letters, kHelpPadX, y, "NONE", KeyInk::Dim, kHelpColumnWidth);
    else
      DrawKeyText(back, *letters, kHelpPadX, y, names.Buttons[i], KeyInk::Light, kHelpColumnWidth);
  }
}

void DrawSettingsKeyHints(App& app) {
  Game& g = app.game;
  const Surface* letters = PictureSurface(g.assets, kSlotKeyLetters);
  if (!letters) return;
  const ControlNames& names = CurrentControlNames(app);
  // Beside the headings "MUSIC" and "SOUND", on their baselines.
  struct Hint {
    Action Of;
    int32_t Y;
  };
  for (const Hint h : {Hint{Action::Music, 198}, Hint{Action::Sound, 309}}) {
    const int32_t x = 118;
    // The dim "KEY " label is followed by a 4-pixel gap, then the amber key names, cut to 200
    // pixels.
    const int32_t w = DrawKeyText(g.renderer.BackBuffer, *letters, x, h.Y, "KEY ", KeyInk::Dim);
    DrawKeyText(g.renderer.BackBuffer, *letters, x + w + 4, h.Y, names.Keys[ActionIndex(h.Of)], KeyInk::Amber, 200);
  }
}

}  // namespace kelvarn

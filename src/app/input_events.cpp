/*
 * Turns each script event into calls on the mouse and key handlers, keeps the held-key table for
 * holds and releases, and passes binding events to the controls screen.
 */
#include "app/input_events.h"

#include "app/controls_screen.h"
#include "app/input_handlers.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

void ApplyInputEvent(App& app, const ScriptEvent& e) {
  Game& g = app.game;
  using T = ScriptEvent::Type;
  switch (e.Kind) {
    case T::Move: OnMouseMove(app, e.X, e.Y); break;
    // A press or release acts at the pointer's current place; only move and click events carry a
    // position.
    case T::Down: OnMouseDown(app, e.Right, g.frame.MouseX, g.frame.MouseY); break;
    case T::Up:
      OnMouseUp(app, e.Right, g.frame.MouseX, g.frame.MouseY);
      if (!e.Right) OnClick(app);  // a click is a left press released over the window
      break;
    case T::Click:
      // The click moves the pointer, then presses, releases and clicks the left button, in the
      // window's order.
      OnMouseMove(app, e.X, e.Y);
      OnMouseDown(app, false, g.frame.MouseX, g.frame.MouseY);
      OnMouseUp(app, false, g.frame.MouseX, g.frame.MouseY);
      OnClick(app);
      break;
    case T::Key: OnKeyDown(app, e.Key); break;
    case T::Hold:
      if (e.Key == kVkLButton || e.Key == kVkRButton) {  // a mouse button held by a key: no click follows
        OnMouseDown(app, e.Key == kVkRButton, g.frame.MouseX, g.frame.MouseY);
        break;
      }
      // A held key is marked in KeysHeld and also counts as one key press; its release only clears
      // the mark.
      g.frame.KeysHeld[static_cast<size_t>(e.Key)] = true;
      OnKeyDown(app, e.Key);
      break;
    case T::Release:
      if (e.Key == kVkLButton || e.Key == kVkRButton) {
        OnMouseUp(app, e.Key == kVkRButton, g.frame.MouseX, g.frame.MouseY);
        break;
      }
      g.frame.KeysHeld[static_cast<size_t>(e.Key)] = false;
      break;
    case T::BindKey: BindWaitingKey(app, e.Key); break;
    case T::BindButton: BindWaitingButton(app, e.Pad); break;
  }
}

bool IsSteeringKey(int32_t key, int32_t side) {
  if (side == 0) return key == kVkH || key == kVkLeft || key == kVkNumpad4;
  return key == kVkL || key == kVkRight || key == kVkNumpad6;
}

}  // namespace kelvarn

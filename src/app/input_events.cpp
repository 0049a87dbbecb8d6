#include "app/input_events.h"

#include "app/input_handlers.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

void ApplyInputEvent(App& app, const ScriptEvent& e) {
  Game& g = app.game;
  using T = ScriptEvent::Type;
  Shell& s = app.shell;
  switch (e.Kind) {
    case T::Move: OnMouseMove(app, e.X, e.Y); break;
    case T::Down: OnMouseDown(app, e.Right, g.frame.MouseX, g.frame.MouseY); break;
    case T::Up:
      OnMouseUp(app, e.Right, g.frame.MouseX, g.frame.MouseY);
      if (!e.Right) OnClick(app);  // a click is a left press released over the window
      break;
    case T::Click:
      OnMouseMove(app, e.X, e.Y);
      OnMouseDown(app, false, g.frame.MouseX, g.frame.MouseY);
      OnMouseUp(app, false, g.frame.MouseX, g.frame.MouseY);
      OnClick(app);
      break;
    case T::Key: OnKeyDown(app, e.Key); break;
    case T::Hold:
      g.frame.KeysHeld[static_cast<size_t>(e.Key)] = true;
      OnKeyDown(app, e.Key);
      break;
    case T::Release: g.frame.KeysHeld[static_cast<size_t>(e.Key)] = false; break;
  }
}

int32_t ScriptEventsOf(const InputEvent& e, ScriptEvent out[2]) {
  using I = InputEvent::Type;
  using T = ScriptEvent::Type;
  out[0] = ScriptEvent{};
  out[0].X = e.X;
  out[0].Y = e.Y;
  switch (e.Kind) {
    case I::MouseMove: out[0].Kind = T::Move; return 1;
    case I::MouseDown:
    case I::MouseUp:
      out[0].Kind = T::Move;
      out[1] = ScriptEvent{};
      out[1].Kind = e.Kind == I::MouseDown ? T::Down : T::Up;
      out[1].Right = e.Button == MouseButton::Right;
      return 2;
    case I::KeyDown:
      if (e.Key < 1 || e.Key > 254) return 0;  // not a key the game knows
      out[0].Kind = T::Key;
      out[0].Key = e.Key;
      return 1;
    default: return 0;
  }
}

bool IsSteeringKey(int32_t key, int32_t side) {
  if (side == 0) return key == kVkH || key == kVkLeft || key == kVkNumpad4;
  return key == kVkL || key == kVkRight || key == kVkNumpad6;
}

}  // namespace kelvarn

#include "app/input_events.h"

#include "app/input_handlers.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

void ApplyInputEvent(Game& g, const ScriptEvent& e) {
  using T = ScriptEvent::Type;
  Shell& s = g.shell;
  switch (e.Kind) {
    case T::Move: OnMouseMove(g, e.X, e.Y); break;
    case T::Down: OnMouseDown(g, e.Right, s.MouseX, s.MouseY); break;
    case T::Up:
      OnMouseUp(g, e.Right, s.MouseX, s.MouseY);
      if (!e.Right) OnClick(g);  // a click is a left press released over the window
      break;
    case T::Click:
      OnMouseMove(g, e.X, e.Y);
      OnMouseDown(g, false, s.MouseX, s.MouseY);
      OnMouseUp(g, false, s.MouseX, s.MouseY);
      OnClick(g);
      break;
    case T::Key: OnKeyDown(g, e.Key); break;
    case T::Hold:
      s.KeysHeld[static_cast<size_t>(e.Key)] = true;
      OnKeyDown(g, e.Key);
      break;
    case T::Release: s.KeysHeld[static_cast<size_t>(e.Key)] = false; break;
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

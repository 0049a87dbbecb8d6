#include "app/control_input.h"

#include "app/app.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

namespace {

using T = ScriptEvent::Type;

struct Events {
  std::array<ScriptEvent, kMaxControlEvents>& Out;
  int32_t Count = 0;

  ScriptEvent* Add(T kind, int32_t key = 0) {
    if (Count == kMaxControlEvents) return nullptr;
    ScriptEvent& e = Out[static_cast<size_t>(Count++)];
    e = ScriptEvent{};
    e.Kind = kind;
    e.Key = key;
    return &e;
  }
  // A key, once however many ways lead to it.
  void Key(int32_t key) {
    for (int32_t i = 0; i < Count; ++i)
      if (Out[static_cast<size_t>(i)].Kind == T::Key && Out[static_cast<size_t>(i)].Key == key) return;
    Add(T::Key, key);
  }
  void Mouse(bool down, bool right) {
    if (ScriptEvent* e = Add(down ? T::Down : T::Up)) e->Right = right;
  }
};

// The key codes the game gives a meaning of its own (the steering, pause,
// exit box, sound and music keys it always had). A key that carries one on
// the layout reaches the game by its action only, so that a key the player
// took from an action does it no more.
bool IsActionCode(int32_t vk) {
  switch (vk) {
    case kVkPause: case kVkEscape: case kVkLeft: case kVkRight: case kVkH: case kVkL: case kVkM: case kVkP:
    case kVkS: case kVkNumpad4: case kVkNumpad6: return true;
    default: return false;
  }
}

// The keys that move about the menus, whatever the controls say.
bool IsMenuKey(int32_t vk) {
  return vk == kVkEnter || vk == kVkEscape || (vk >= kVkLeft && vk <= kVkDown);
}

// The controller's buttons that move about the menus, as the arrows.
int32_t MenuKeyOfButton(PadButton b) {
  switch (b) {
    case PadButton::DPadUp: case PadButton::LeftStickUp: return kVkUp;
    case PadButton::DPadDown: case PadButton::LeftStickDown: return kVkDown;
    case PadButton::DPadLeft: case PadButton::LeftStickLeft: return kVkLeft;
    case PadButton::DPadRight: case PadButton::LeftStickRight: return kVkRight;
    case PadButton::B: return kVkEscape;
    default: return 0;
  }
}

// A game is being played: not a menu, nor the exit box over the game.
bool InPlay(const App& app) { return app.shell.GameScreen == kScreenGame && !app.game.frame.ExitConfirm; }

bool EnteringName(const App& app) { return app.shell.GameScreen == kScreenScores && app.game.frame.GameOver; }

bool WaitingForControl(const App& app) {
  return app.shell.GameScreen == kScreenControls && app.shell.ControlsScreen.Waiting >= 0;
}

bool ActionHeld(const App& app, Action a) {
  const Controls& c = app.game.settings.PlayerControls;
  const ControlInput& in = app.shell.Input;
  for (const int16_t k : c.Keys[ActionIndex(a)])
    if (IsScancode(k) && in.KeysDown[static_cast<size_t>(k)]) return true;
  for (const PadButton b : c.Buttons[ActionIndex(a)])
    if (IsPadButton(b) && in.ButtonsDown[static_cast<size_t>(PadIndex(b))]) return true;
  return false;
}

// Holds the guns and the bomb as long as a key or button of theirs is held.
// They start only in play, and stop wherever their last key is let go.
void FollowWeapons(App& app, Events& out) {
  ControlInput& in = app.shell.Input;
  const bool play = InPlay(app);
  auto follow = [&](Action a, bool& held, int32_t code) {
    const bool want = ActionHeld(app, a);
    if (want && !held && play) {
      out.Add(T::Hold, code);
      held = true;
    } else if (!want && held) {
      out.Add(T::Release, code);
      held = false;
    }
  };
  follow(Action::Fire, in.GunsHeld, kVkLButton);
  follow(Action::Bomb, in.BombHeld, kVkRButton);
}

// The event of an action pressed (the weapons follow their held state).
void Act(App& app, int32_t action, Events& out) {
  const bool play = InPlay(app);
  switch (static_cast<Action>(action)) {
    case Action::SteerLeft: if (play) out.Key(kVkLeft); break;
    case Action::SteerRight: if (play) out.Key(kVkRight); break;
    case Action::Pause: if (play) out.Key(kVkPause); break;
    case Action::ExitBox: out.Key(kVkEscape); break;
    case Action::Sound: out.Key(kVkS); break;
    case Action::Music: out.Key(kVkM); break;
    case Action::FullScreen: app.game.platform.ToggleFullscreen(); break;
    case Action::Fire: case Action::Bomb: break;
  }
}

// A key without a place (scancode 0) has no action; it still moves about the
// menus and types.
void KeyDown(App& app, const InputEvent& e, Events& out) {
  const bool placed = IsScancode(e.Scancode);
  if (WaitingForControl(app)) {
    if (e.Repeat) return;
    if (e.Scancode == kScanEscape || (!placed && e.Key == kVkEscape))
      out.Key(kVkEscape);  // Esc gives up the wait
    else if (placed)
      out.Add(T::BindKey, e.Scancode);
    return;
  }
  const bool known = e.Key >= 1 && e.Key <= 254;
  if (placed && !e.Repeat) app.shell.Input.KeysDown[static_cast<size_t>(e.Scancode)] = true;
  if (EnteringName(app)) {
    if (known) out.Key(e.Key);
    return;
  }
  if (!InPlay(app) && IsMenuKey(e.Key)) out.Key(e.Key);
  const int32_t action = ActionOfKey(app.game.settings.PlayerControls, e.Scancode);
  if (action >= 0 && !e.Repeat) Act(app, action, out);
  // The rest of the keys as they always were: Enter, the letters of the hidden commands, ...
  if (known && !IsActionCode(e.Key)) out.Key(e.Key);
  FollowWeapons(app, out);
}

void PadDown(App& app, PadButton b, Events& out) {
  if (WaitingForControl(app)) {
    if (b == PadButton::Back)
      out.Key(kVkEscape);  // gives up the wait, as Esc does on the keyboard
    else if (ScriptEvent* bind = out.Add(T::BindButton))
      bind->Pad = b;
    return;
  }
  ControlInput& in = app.shell.Input;
  in.ButtonsDown[static_cast<size_t>(PadIndex(b))] = true;
  const int32_t action = ActionOfButton(app.game.settings.PlayerControls, b);
  if (InPlay(app)) {
    if (action >= 0) Act(app, action, out);
  } else if (b == PadButton::A && app.shell.Focus >= 0) {
    out.Key(kVkEnter);  // the focused button
  } else if (const int32_t key = MenuKeyOfButton(b)) {
    out.Key(key);
  } else if (b == PadButton::A || action == static_cast<int32_t>(Action::Fire)) {
    if (in.MenuLeftBy == PadButton::None) {
      in.MenuLeftBy = b;
      out.Mouse(true, false);
    }
  } else if (action == static_cast<int32_t>(Action::Bomb)) {
    if (in.MenuRightBy == PadButton::None) {
      in.MenuRightBy = b;
      out.Mouse(true, true);
    }
  } else if (action >= 0) {
    Act(app, action, out);
  }
  FollowWeapons(app, out);
}

void PadUp(App& app, PadButton b, Events& out) {
  ControlInput& in = app.shell.Input;
  in.ButtonsDown[static_cast<size_t>(PadIndex(b))] = false;
  if (in.MenuLeftBy == b) {
    in.MenuLeftBy = PadButton::None;
    out.Mouse(false, false);
  }
  if (in.MenuRightBy == b) {
    in.MenuRightBy = PadButton::None;
    out.Mouse(false, true);
  }
  FollowWeapons(app, out);
}

}  // namespace

void UseControls(App& app) { app.game.platform.UseControls(app.game.settings.PlayerControls); }

int32_t ControlEvents(App& app, const InputEvent& e, std::array<ScriptEvent, kMaxControlEvents>& events) {
  using I = InputEvent::Type;
  Events out{events};
  switch (e.Kind) {
    case I::MouseMove:
      if (ScriptEvent* m = out.Add(T::Move)) m->X = e.X, m->Y = e.Y;
      break;
    case I::MouseDown:
    case I::MouseUp: {
      // A press or release also moves the pointer to where it happened.
      if (ScriptEvent* m = out.Add(T::Move)) m->X = e.X, m->Y = e.Y;
      const bool right = (e.Button == MouseButton::Right) != app.game.settings.PlayerControls.MouseSwapped;
      out.Mouse(e.Kind == I::MouseDown, right);
      break;
    }
    case I::KeyDown: KeyDown(app, e, out); break;
    case I::KeyUp:
      if (IsScancode(e.Scancode)) {
        app.shell.Input.KeysDown[static_cast<size_t>(e.Scancode)] = false;
        FollowWeapons(app, out);
      }
      break;
    case I::PadDown:
      if (IsPadButton(e.Pad)) PadDown(app, e.Pad, out);
      break;
    case I::PadUp:
      if (IsPadButton(e.Pad)) PadUp(app, e.Pad, out);
      break;
    default: break;
  }
  return out.Count;
}

}  // namespace kelvarn

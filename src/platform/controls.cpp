/*
 * Maps keyboard keys and pad buttons to actions, and rebinds them. Each action holds key slots
 * where 0 means empty and button slots where PadButton::None means empty. The lookups scan actions
 * in index order and return the first match. BindKey and BindButton give an action the new input
 * alone, handing that action's previous first input to whichever other action held the new one.
 * ControlsAreSound checks that every action has a first key, that no key slot is followed by a
 * filled one after a gap, and that each key and button is used at most once.
 */
#include "platform/controls.h"

#include <algorithm>

namespace kelvarn {

int32_t ActionOfKey(const Controls& c, int32_t scancode) {
  if (!IsScancode(scancode)) return -1;
  // When an input appears under several actions, the lowest action index wins.
  for (int32_t a = 0; a < kActionCount; ++a)
    for (const int16_t k : c.Keys[static_cast<size_t>(a)])
      if (k == scancode) return a;
  return -1;
}

int32_t ActionOfButton(const Controls& c, PadButton button) {
  if (!IsPadButton(button)) return -1;
  for (int32_t a = 0; a < kActionCount; ++a)
    for (const PadButton b : c.Buttons[static_cast<size_t>(a)])
      if (b == button) return a;
  return -1;
}

int32_t KeyCount(const ActionKeys& keys) {
  // Slots holding 0 are empty and are not counted.
  return static_cast<int32_t>(std::count_if(keys.begin(), keys.end(), [](int16_t k) { return k != 0; }));
}

int32_t ButtonCount(const ActionButtons& buttons) {
  return static_cast<int32_t>(
      std::count_if(buttons.begin(), buttons.end(), [](PadButton b) { return b != PadButton::None; }));
}

Rebinding BindKey(Controls& c, Action action, int32_t scancode) {
  Rebinding r;
  // An invalid scancode returns an empty Rebinding and changes nothing.
  if (!IsScancode(scancode)) return r;
  ActionKeys& mine = c.Keys[ActionIndex(action)];
  const int32_t other = ActionOfKey(c, scancode);
  // Rebinding an action to a key it already holds needs no swap.
  if (other >= 0 && other != static_cast<int32_t>(action)) {
    for (int16_t& k : c.Keys[static_cast<size_t>(other)])
      if (k == scancode) k = mine[0];
    r.Other = other;
    r.OtherGotKey = mine[0];
  }
  // All of this action's other keys are dropped.
  mine = {static_cast<int16_t>(scancode), 0, 0};
  return r;
}

Rebinding BindButton(Controls& c, Action action, PadButton button) {
  Rebinding r;
  if (!IsPadButton(button)) return r;
  ActionButtons& mine = c.Buttons[ActionIndex(action)];
  const int32_t other = ActionOfButton(c, button);
  if (other >= 0 && other != static_cast<int32_t>(action)) {
    ActionButtons& theirs = c.Buttons[static_cast<size_t>(other)];
    for (PadButton& b : theirs)
      if (b == button) b = mine[0];
    // What is left stands first.
    std::stable_partition(theirs.begin(), theirs.end(), [](PadButton b) { return b != PadButton::None; });
    r.Other = other;
    r.OtherGotButton = mine[0];
  }
  // The action keeps only the new button.
  mine = {button, PadButton::None};
  return r;
}

bool ControlsAreSound(const Controls& c) {
  std::array<bool, kScancodeCount> keyUsed{};
  std::array<bool, kPadButtonCount> buttonUsed{};
  for (int32_t a = 0; a < kActionCount; ++a) {
    const ActionKeys& keys = c.Keys[static_cast<size_t>(a)];
    // An action without a first key makes the controls unsound.
    if (keys[0] == 0) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
      const int16_t k = keys[i];
      if (k == 0) {
        // Keys {5,0,7} fail because a filled slot follows an empty one.
        if (i + 1 < keys.size() && keys[i + 1] != 0) return false;  // a gap
        continue;
      }
      // A key repeated anywhere, within one action or across actions, fails. The IsScancode test
      // runs before keyUsed is indexed.
      if (!IsScancode(k) || keyUsed[static_cast<size_t>(k)]) return false;
      keyUsed[static_cast<size_t>(k)] = true;
    }
    for (const PadButton b : c.Buttons[static_cast<size_t>(a)]) {
      // Empty button slots are skipped, so only invalid or repeated buttons fail.
      if (b == PadButton::None) continue;
      if (!IsPadButton(b) || buttonUsed[static_cast<size_t>(PadIndex(b))]) return false;
      buttonUsed[static_cast<size_t>(PadIndex(b))] = true;
    }
  }
  return true;
}

}  // namespace kelvarn

#pragma once
// The names of the player's keys and controller buttons as the screens show
// them: in capitals, the keys by their names on the player's own layout.
#include <string>
#include <string_view>

#include "app/app.h"

namespace kelvarn {

// "LEFT, H, KEYPAD 4" for an action's keys.
std::string KeysText(const Platform& platform, const ActionKeys& keys);
// "RT, A"; empty for none.
std::string ButtonsText(const ActionButtons& buttons);
// A key's name in capitals (Latin-1's small letters made capitals too).
std::string ShownKeyName(const Platform& platform, int32_t scancode);
std::string InCapitals(std::string_view utf8);

// The names of every action's keys and buttons, made again when the
// controls changed or another screen was entered.
const ControlNames& CurrentControlNames(App& app);

}  // namespace kelvarn

/*
 * Turns the player's controls into text in capitals and keeps it cached in the shell. InCapitals
 * reads code points with NextCodePoint, raises ASCII and Latin-1 small letters, and writes them
 * back as UTF-8. KeysText and ButtonsText join an action's non-empty slots with ", ".
 * CurrentControlNames rebuilds every action's text only when the cache is invalid or its stored
 * copy of the controls differs.
 */
#include "app/control_names.h"

#include "render/key_text.h"

namespace kelvarn {

namespace {

// Encodes one code point in 1 to 4 UTF-8 bytes by range; 0xC9 becomes the bytes 0xC3 0x89.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string InCapitals(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    uint32_t c = NextCodePoint(text, i);
    // ASCII's and Latin-1's small letters (but the sharp s, the division sign and y with diaeresis).
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
    AppendUtf8(out, c);
  }
  return out;
}

std::string ShownKeyName(const Platform& platform, int32_t scancode) {
  return InCapitals(platform.KeyName(scancode));
}

std::string KeysText(const Platform& platform, const ActionKeys& keys) {
  std::string text;
  for (const int16_t k : keys)
    if (k != 0) text += (text.empty() ? "" : ", ") + ShownKeyName(platform, k);
  return text;
}

std::string ButtonsText(const ActionButtons& buttons) {
  std::string text;
  for (const PadButton b : buttons)
    if (b != PadButton::None) text += (text.empty() ? "" : ", ") + std::string(PadButtonLabel(b));
  return text;
}

const ControlNames& CurrentControlNames(App& app) {
  ControlNames& n = app.shell.Names;
  const Controls& c = app.game.settings.PlayerControls;
  // The whole Controls value is compared, so any rebind, swap or slider change rebuilds the names.
  if (n.Valid && n.For == c) return n;
  for (size_t a = 0; a < static_cast<size_t>(kActionCount); ++a) {
    n.Keys[a] = KeysText(app.game.platform, c.Keys[a]);
    n.Buttons[a] = ButtonsText(c.Buttons[a]);
  }
  n.For = c;
  n.Valid = true;
  return n;
}

}  // namespace kelvarn

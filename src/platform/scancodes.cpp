/*
 * Names a key by its scancode as it reads on a US layout, for a platform with no layout of its own
 * to ask. Letters, digits, F keys and keypad digits are worked out from their number ranges. The
 * other named keys come from a table searched in order. A number with no name gets "Key" and its
 * number.
 */
#include "platform/scancodes.h"

namespace kelvarn {

namespace {

struct NamedKey {
  int32_t Scancode;
  const char* Name;
};

// The keys beyond the letters, digits and F keys, as SDL names them on a US layout.
constexpr NamedKey kNamedKeys[] = {
    {40, "Return"},       {41, "Escape"},      {42, "Backspace"},   {43, "Tab"},          {44, "Space"},
    {45, "-"},            {46, "="},           {47, "["},           {48, "]"},            {49, "\\"},
    {51, ";"},            {52, "'"},           {53, "`"},           {54, ","},            {55, "."},
    {56, "/"},            {57, "CapsLock"},    {70, "PrintScreen"}, {71, "ScrollLock"},   {72, "Pause"},
    {73, "Insert"},       {74, "Home"},        {75, "PageUp"},      {76, "Delete"},       {77, "End"},
    {78, "PageDown"},     {79, "Right"},       {80, "Left"},        {81, "Down"},         {82, "Up"},
    {83, "Numlock"},      {84, "Keypad /"},    {85, "Keypad *"},    {86, "Keypad -"},     {87, "Keypad +"},
    {88, "Keypad Enter"}, {98, "Keypad 0"},    {99, "Keypad ."},    {100, "\\"},          {101, "Menu"},
    {224, "Left Ctrl"},   {225, "Left Shift"}, {226, "Left Alt"},   {227, "Left GUI"},    {228, "Right Ctrl"},
    {229, "Right Shift"}, {230, "Right Alt"},  {231, "Right GUI"},
};

}  // namespace

std::string UsKeyName(int32_t sc) {
  // Scancodes 4..29 are A..Z: 11 gives 'A' + 7, which is H.
  if (sc >= 4 && sc <= 29) return std::string(1, static_cast<char>('A' + (sc - 4)));
  // 30..38 are 1..9, and 39 is 0, coming after 9 as on the keyboard's top row.
  if (sc >= 30 && sc <= 38) return std::string(1, static_cast<char>('1' + (sc - 30)));
  if (sc == 39) return "0";
  // 58..69 are F1..F12: 68 gives "F" + "11", which is F11.
  if (sc >= 58 && sc <= 69) return "F" + std::to_string(sc - 57);
  // 89..97 are Keypad 1..9; Keypad 0 and Keypad . are in the table, at 98 and 99.
  if (sc >= 89 && sc <= 97) return "Keypad " + std::to_string(sc - 88);
  for (const NamedKey& k : kNamedKeys)
    if (k.Scancode == sc) return k.Name;
  // E.g. 300 gives "Key 300"; 0 and negative numbers also end here.
  return "Key " + std::to_string(sc);
}

}  // namespace kelvarn

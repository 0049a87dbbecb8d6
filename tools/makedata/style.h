#pragma once
// The shared look of the game's interface: colours and the button plate, used by
// the interface pictures and by the screen backgrounds that show dimmed buttons.
#include "art.h"

namespace kelvarn::makedata::style {

const Rgb kPanel = Hex(0x16222f);      // panel steel
const Rgb kPanelLight = Hex(0x2c3e52);
const Rgb kWindow = Hex(0x0b131c);     // number windows of the head-up panel
const Rgb kTopBar = Hex(0x1a2633);     // behind the top-bar digits
const Rgb kScoreRow = Hex(0x0e1826);   // behind the score table's letters and icons
const Rgb kAccent = Hex(0x3fb4ff);     // cyan: the player's side
const Rgb kAmber = Hex(0xffb43a);
const Rgb kText = Hex(0xeef4fa);

enum class ButtonLook { Dim, Normal, Highlight };
// A menu button plate with its label inside (x, y, w, h).
void ButtonPlate(cairo_t* cr, double x, double y, double w, double h, ButtonLook look);
void ButtonLabel(cairo_t* cr, const char* text, double cx, double y, double h, ButtonLook look, double size);

// The well of a controls row that holds the names of keys or buttons, and the
// colour the key letters are set on (their edges blend into it).
const Rgb kKeyWell = Hex(0x0d1722);
// A recessed window (number displays, bar troughs).
void Recess(cairo_t* cr, double x, double y, double w, double h, Rgb fill);
// A brushed-steel panel with a light top edge.
void SteelPanel(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace kelvarn::makedata::style

namespace kelvarn::makedata::style {
// Labels of the rows of "Button_demo" (1-based), "" for rows without a full-width
// button; rows 9, 10 and 20..25 hold two level buttons (LevelButtonRowLevels).
const char* ButtonRowLabel(int row);
// The checkpoint levels of a level-button row (left half, right half), or {0, 0}.
struct LevelPair {
  int Left = 0, Right = 0;
};
LevelPair LevelButtonRowLevels(int row);
constexpr int kButtonRows = 27;
}  // namespace kelvarn::makedata::style

/*
 * Draws the interface's menu buttons and panels with cairo from the colours in style.h, and maps
 * rows of the button picture to their labels and checkpoint levels. ButtonPlate paints the
 * gradient plate, rim and gloss for one of three looks, and ButtonLabel then sets text on it with
 * the same look and box, so a plate goes down before its label. Recess and SteelPanel paint
 * windows and panels, each consuming its path as it fills or strokes.
 */
#include "style.h"

namespace kelvarn::makedata::style {

void ButtonPlate(cairo_t* cr, double x, double y, double w, double h, ButtonLook look) {
  // Each look picks its own gradient top, bottom and rim colour; Dim is the fallback at the end of
  // every chain.
  const Rgb top = look == ButtonLook::Highlight ? Hex(0x3a76a8) : look == ButtonLook::Normal ? Hex(0x2a4a6a) : Hex(0x1a2632);
  const Rgb bottom = look == ButtonLook::Highlight ? Hex(0x1c3c60) : look == ButtonLook::Normal ? Hex(0x132437) : Hex(0x10171f);
  const Rgb rim = look == ButtonLook::Highlight ? kAmber : look == ButtonLook::Normal ? kAccent : Hex(0x3a4a5a);
  // The plate is inset 1.5 units on each side so the rim's stroke, up to 2.4 wide, stays inside
  // the box.
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 9);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
  cairo_set_source(cr, g);
  // fill_preserve keeps the rounded path so the rim stroke below follows the same outline.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, rim, look == ButtonLook::Dim ? 0.7 : 1.0);
  cairo_set_line_width(cr, look == ButtonLook::Highlight ? 2.4 : 1.6);
  cairo_stroke(cr);
  // Gloss on the upper half.
  RoundedRect(cr, x + 5, y + 4, w - 10, h * 0.38, 6);
  // The gloss gradient spans exactly the gloss rectangle's height, fading from translucent white
  // at its top to nothing.
  cairo_pattern_t* gl = cairo_pattern_create_linear(0, y + 4, 0, y + 4 + h * 0.38);
  cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 1, look == ButtonLook::Dim ? 0.06 : 0.18);
  cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gl);
  cairo_fill(cr);
  cairo_pattern_destroy(gl);
}

void ButtonLabel(cairo_t* cr, const char* text, double cx, double y, double h, ButtonLook look, double size) {
  SelectFont(cr, Font::SansBold, size);
  // The baseline sits at the box's middle plus 0.36 of the font size, which roughly centres
  // capital letters; e.g. y 0, h 40, size 20 gives 27.2.
  const double baseline = y + h * 0.5 + size * 0.36;
  // Only the highlighted look gets a translucent amber outline traced along the glyphs, drawn
  // first so the fill below covers its inner half.
  if (look == ButtonLook::Highlight) {
    SetColour(cr, kAmber, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, 0);
    cairo_new_path(cr);
    const double w = TextWidth(cr, text);
    cairo_move_to(cr, cx - w / 2, baseline);
    cairo_text_path(cr, text);
    cairo_stroke(cr);
  }
  // A dark copy one unit right and down gives the label a drop shadow.
  SetColour(cr, Hex(0x000000), 0.6);
  TextCentred(cr, text, cx + 1, baseline + 1);
  SetColour(cr, look == ButtonLook::Highlight ? Hex(0xfff2c8) : look == ButtonLook::Normal ? kText : Hex(0x8a98a8));
  TextCentred(cr, text, cx, baseline);
}

void Recess(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
  // The dark rim is filled 1.5 units outside the window, then outlined with the same path rebuilt,
  // then the window itself is filled over the middle.
  RoundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, 3);
  SetColour(cr, Hex(0x05080c));
  cairo_fill(cr);
  RoundedRect(cr, x - 1.5, y - 1.5, w + 3, h + 3, 3);
  SetColour(cr, Hex(0x5a7088), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, fill);
  cairo_fill(cr);
}

void SteelPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  RoundedRect(cr, x, y, w, h, radius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, kPanelLight.R, kPanelLight.G, kPanelLight.B);
  // After the light stop at the top, the panel colour runs from 1.2 times to 0.8 times its value
  // downward.
  cairo_pattern_add_color_stop_rgb(g, 0.15, kPanel.R * 1.2, kPanel.G * 1.2, kPanel.B * 1.2);
  cairo_pattern_add_color_stop_rgb(g, 1, kPanel.R * 0.8, kPanel.G * 0.8, kPanel.B * 0.8);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Hex(0x6a88a8), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace kelvarn::makedata::style

namespace kelvarn::makedata::style {

// Rows not listed, including the level-button rows, return an empty string.
const char* ButtonRowLabel(int row) {
  switch (row) {
    case 1: return "GUNBOAT";
    case 2: return "CRUISER";
    case 3: return "BATTLESHIP";
    case 4: return "FLAK BATTERY";
    case 5: return "EASY";
    case 6: return "NORMAL";
    case 7: return "HARD";
    case 8: return "EXPERT";
    case 11: return "BACK";
    case 12: return "NEW GAME";
    case 13: return "HELP";
    case 14: return "SCORES";
    case 15: return "SETTINGS";
    case 16: return "SAVE PAGE";
    case 17: return "EXIT";
    case 18: return "YES";
    case 19: return "NO";
    case 26: return "CONTROLS";
    case 27: return "DEFAULTS";
    default: return "";
  }
}

LevelPair LevelButtonRowLevels(int row) {
  if (row == 9) return {1, 5};
  if (row == 10) return {9, 13};
  // Rows 20 to 25 step the levels by 8: row 20 gives {17, 21}, row 21 {25, 29}, up to row 25 with
  // {57, 61}.
  if (row >= 20 && row <= 25) return {17 + 8 * (row - 20), 21 + 8 * (row - 20)};
  return {};
}

}  // namespace kelvarn::makedata::style

// Interface pictures: menu buttons, check box and slider knob, digit and letter
// strips, the top bar, damage bars, icon sheets, banners, the exit box and pointers.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/controls_layout.h"
#include "assets/manifest.h"
#include "icons.h"
#include "painters.h"
#include "style.h"

namespace kelvarn::makedata {

namespace {

using style::ButtonLook;

// Runs the painter on a canvas the size of the picture, then copies that canvas into a new 24-bit
// picture at (0,0) with PutOpaque. Each painter passed in here draws in canvas pixels, so whatever
// it draws outside info.Width by info.Height is lost.
Picture24 Keyed(const PictureInfo& info, const std::function<void(cairo_t*)>& draw) {
  Canvas c(info.Width, info.Height);
  draw(c.Cr());
  Picture24 out = MakePicture(info.Width, info.Height);
  PutOpaque(out, c, 0, 0, true);
  return out;
}

// Lays the buttons out as a grid of kButtonRows rows, each 48 high, and two 148-wide columns:
// column 0 in the normal look and column 1 in the highlight look. For example, row 3, column 1
// starts at (148, 96). A row whose LevelButtonRowLevels gives a non-zero Left is split into two
// 74-wide level buttons. Any other row gets one plate with its ButtonRowLabel.
void Buttons(cairo_t* cr) {
  for (int row = 1; row <= style::kButtonRows; ++row) {
    const double y = 48.0 * (row - 1);
    for (int col = 0; col < 2; ++col) {
      const ButtonLook look = col == 0 ? ButtonLook::Normal : ButtonLook::Highlight;
      const double x = 148.0 * col;
      const style::LevelPair levels = style::LevelButtonRowLevels(row);
      if (levels.Left) {
        for (int half = 0; half < 2; ++half) {
          // Half 0 shows levels.Left and half 1 shows levels.Right, each under a small "LEVEL"
          // caption centred 37 px into its half.
          const double hx = x + 74 * half;
          style::ButtonPlate(cr, hx, y, 74, 48, look);
          SelectFont(cr, Font::SansBold, 10);
          SetColour(cr, look == ButtonLook::Highlight ? Hex(0xffe0a0) : Hex(0xa8c8e8));
          TextCentred(cr, "LEVEL", hx + 37, y + 18);
          style::ButtonLabel(cr, std::to_string(half ? levels.Right : levels.Left).c_str(), hx + 37, y + 16, 30, look,
                             18);
        }
        // A level row has no text label, so the single-plate path below is skipped for it.
        continue;
      }
      const char* label = style::ButtonRowLabel(row);
      // An empty label leaves that column of the row undrawn.
      if (!*label) continue;
      style::ButtonPlate(cr, x, y, 148, 48, look);
      // Labels of more than ten characters pass 15 instead of 18 as the last argument. An
      // 11-character label therefore gets the smaller setting.
      style::ButtonLabel(cr, label, x + 74, y, 48, look, std::string(label).size() > 10 ? 15 : 18);
    }
  }
}

// Paints the whole canvas in the ground colour, then sets each glyph of glyphs in its own cell of
// the first cell row, starting at cell firstCell. Glyphs are centred across the cell and on its
// middle line, using the glyph's own ink extents.
void Digits(cairo_t* cr, const PictureInfo& info, Rgb ground, Rgb ink, Font font, double size, bool glow,
            int firstCell, const std::string& glyphs) {
  SetColour(cr, ground);
  cairo_paint(cr);
  SelectFont(cr, font, size);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Centre of cell firstCell + i. With firstCell 0 and CellWidth 20, the glyph at i = 3 centres
    // at x = 70.
    const double cx = (firstCell + static_cast<double>(i) + 0.5) * info.CellWidth;
    const std::string g(1, glyphs[i]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, g.c_str(), &e);
    // y_bearing is negative for ink above the baseline. Subtracting it and half the ink height
    // puts the middle of the ink on the middle of the cell, whatever the glyph's height.
    const double baseline = info.CellHeight * 0.5 - e.y_bearing - e.height * 0.5;
    // The glow is the glyph's outline stroked 2.5 wide at 30% opacity, under the solid glyph.
    // save/restore keeps that line width and source from reaching the fill below.
    if (glow) {
      cairo_save(cr);
      cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baseline);
      cairo_text_path(cr, g.c_str());
      SetColour(cr, ink, 0.3);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    SetColour(cr, ink);
    TextCentred(cr, g, cx, baseline);
  }
}

// Draws three 265 by 8 strips stacked at y 0, 8 and 16. Each strip runs a horizontal gradient from
// Left to Right, gets a light band on rows 1 to 2 and a dark line on row 7, and is cut by dark
// ticks.
void DamageBars(cairo_t* cr) {
  struct Bar {
    double Y;
    Rgb Left, Right;
  };
  const Bar bars[3] = {{0, Hex(0x1a5ad0), Hex(0x50d8ff)}, {8, Hex(0xe02a20), Hex(0x40d050)}, {16, Hex(0xb06010), Hex(0xffd040)}};
  for (const auto& b : bars) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 265, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, b.Left.R, b.Left.G, b.Left.B);
    // Only the middle strip gets this extra yellow stop at 45%, so it runs red to yellow to green.
    if (b.Y == 8) cairo_pattern_add_color_stop_rgb(g, 0.45, 0.95, 0.8, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 1, b.Right.R, b.Right.G, b.Right.B);
    cairo_rectangle(cr, 0, b.Y, 265, 8);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Light top edge and segment ticks.
    cairo_rectangle(cr, 0, b.Y + 1, 265, 2);
    SetColour(cr, Hex(0xffffff), 0.35);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, b.Y + 7, 265, 1);
    SetColour(cr, Hex(0x000000), 0.35);
    cairo_fill(cr);
    // The ticks are 1 px wide every 11 px from x 10 (10, 21, ... 263, 24 in all). They are
    // gathered into one path and filled once.
    for (int x = 10; x < 265; x += 11) cairo_rectangle(cr, x, b.Y, 1, 8);
    SetColour(cr, Hex(0x000000), 0.3);
    cairo_fill(cr);
  }
}

// Fills a 288 by 36 row with eight 36-wide cells. The four difficulty icons come first (x 0 to
// 143), then the four game-type icons from x 144. The caret then sits at x 288 to 289, past that
// filled row.
void ScoreIcons(cairo_t* cr) {
  SetColour(cr, style::kScoreRow);
  cairo_rectangle(cr, 0, 0, 288, 36);
  cairo_fill(cr);
  for (int d = 0; d < 4; ++d) {
    RoundedRect(cr, 36 * d + 2, 2, 32, 32, 5);
    SetColour(cr, Hex(0x1c2a3a));
    cairo_fill(cr);
    DrawDifficulty(cr, d, 36 * d + 18, 18, 30);
  }
  // Game types at x 144 (type 2), 180 (type 1), 216 (type 0), 252 (type 3).
  const Icon types[4] = {Icon::LargeShip, Icon::Warship, Icon::FlakBattery, Icon::Gunboat};
  // Icon i is centred at 144 + 36i + 18 on a 32-px dark rounded well inset 2 px in its cell.
  for (int i = 0; i < 4; ++i) {
    RoundedRect(cr, 144 + 36 * i + 2, 2, 32, 32, 5);
    SetColour(cr, Hex(0x1c2a3a));
    cairo_fill(cr);
    DrawIcon(cr, types[i], 144 + 36 * i + 18, 18, 30, Hex(0xc8d8e8));
  }
  // The caret of the name entry, 2 wide.
  cairo_rectangle(cr, 288, 3, 2, 30);
  SetColour(cr, style::kAmber);
  cairo_fill(cr);
}

// Draws one 48 by 38 sheet cell: a 45 by 35 rounded plate inset 1.5 px with a dark vertical
// gradient. Its rim is coloured by grade, which must be 0 to 5 because it indexes grades, or
// violet for effect cells. Grade 0 equipment gets a half-opacity rim and a grey icon.
void IconCell(cairo_t* cr, double x, double y, Icon icon, int grade, bool effect) {
  const Rgb grades[6] = {Hex(0x6a7480), Hex(0x8ac0ff), Hex(0x60e0a0), Hex(0xe8e050), Hex(0xffa040), Hex(0xff5a5a)};
  const Rgb c = effect ? Hex(0xd8a8ff) : grades[grade];
  RoundedRect(cr, x + 1.5, y + 1.5, 45, 35, 6);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 38);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.22, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.09, 0.13);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, c, grade == 0 && !effect ? 0.5 : 1);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // Equipment icons sit 4 px left of the cell centre to leave room for the grade pips on the
  // right. Effect icons, which have no pips, sit on the centre.
  DrawIcon(cr, icon, x + (effect ? 24 : 20), y + 19, 28, grade == 0 && !effect ? Hex(0x606a74) : c);
  // Grade pips stack upward from y + 28, 5.2 px apart. Grade 3, for example, puts them at y + 28,
  // 22.8 and 17.6.
  if (!effect)
    for (int p = 0; p < grade; ++p) {
      RoundedRect(cr, x + 38, y + 28 - p * 5.2, 5, 3.6, 1);
      SetColour(cr, c);
      cairo_fill(cr);
    }
}

// Equipment fills rows 1 to 6, one item per row, with grades 0 to 5 across the columns. A cell at
// (column, row) lands at (48 * column, 38 * (row - 1)). Effects fill columns 1 to 5 of rows 7 and
// 8 and columns 1 and 2 of row 9. Column 0 of those rows stays empty.
void BonusSheet(cairo_t* cr) {
  const Icon equipment[6] = {Icon::Armour, Icon::Cannon, Icon::ShieldGenerator, Icon::MissileLauncher, Icon::GunGrade,
                             Icon::Bombs};
  for (int row = 1; row <= 6; ++row)
    for (int grade = 0; grade <= 5; ++grade) IconCell(cr, 48 * grade, 38 * (row - 1), equipment[row - 1], grade, false);
  struct Effect {
    int Column, Row;
    Icon I;
  };
  const Effect effects[12] = {
      {4, 8, Icon::EnginesJammed},  {3, 8, Icon::ElectricField},    {1, 8, Icon::HeavyShells},
      {3, 7, Icon::SlowMotion},     {1, 9, Icon::FriendFighters},   {2, 9, Icon::FriendHelicopters},
      {4, 7, Icon::MissilesWander}, {5, 7, Icon::MissilesCaptured}, {2, 7, Icon::SkyStrikes},
      {1, 7, Icon::Discharge},      {2, 8, Icon::SeaMissiles},      {5, 8, Icon::DirectSteering},
  };
  // DirectSteering at column 5, row 8, for example, is drawn at (240, 266).
  for (const auto& e : effects) IconCell(cr, 48 * e.Column, 38 * (e.Row - 1), e.I, 0, true);
}

// Fills one 40-high banner slot at y with a rounded, gradient plate inset 2 px and an amber rim.
// Plain banners set the text at size 22 on baseline y + 28. The bar variant sets it smaller,
// higher up, and cuts a dark trough under it.
void Banner(cairo_t* cr, double y, const std::string& text, bool withBar) {
  RoundedRect(cr, 2, y + 2, 216, 36, 12);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 40);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.17, 0.25, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.1, 0.15);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, style::kAmber);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  if (withBar) {
    // The loading bar (8 rows from x 301, y 309 on screen) runs in this trough.
    SelectFont(cr, Font::SansBold, 15);
    TextFancy(cr, text, 110, y + 21, Hex(0xfff0c0), Hex(0xffa020), Hex(0x301800), 1.2);
    cairo_rectangle(cr, 9, y + 27, 202, 12);
    SetColour(cr, Hex(0x05080c));
    cairo_fill(cr);
    return;
  }
  SelectFont(cr, Font::SansBold, 22);
  TextFancy(cr, text, 110, y + 28, Hex(0xfff0c0), Hex(0xffa020), Hex(0x301800), 1.4);
}

// Draws a steel panel with a dark title strip, the title, two lines of notes and two dark wells
// for the answer buttons.
void ExitBox(cairo_t* cr) {
  style::SteelPanel(cr, 2, 2, 376, 176, 16);
  RoundedRect(cr, 10, 10, 360, 40, 10);
  SetColour(cr, Hex(0x0b131c), 0.8);
  cairo_fill(cr);
  SelectFont(cr, Font::SansBold, 22);
  TextFancy(cr, "LEAVE THE GAME?", 190, 38, Hex(0xfff0c0), Hex(0xffa020), Hex(0x301800), 1.4);
  SelectFont(cr, Font::Sans, 13);
  SetColour(cr, Hex(0xc0d0e0));
  TextCentred(cr, "Progress is kept at every fourth level.", 190, 80);
  TextCentred(cr, "The score goes to the table.", 190, 98);
  // Yes (240,315) and No (412,315) land at (30,115) and (202,115) here: dark wells for them.
  for (double x : {30.0, 202.0}) {
    // Each well is 154 by 54 and starts 2 px left of and above its button's position, so it frames
    // the button.
    RoundedRect(cr, x - 2, 113, 154, 54, 11);
    SetColour(cr, Hex(0x0b131c));
    cairo_fill(cr);
  }
}

// Fills the full 800 by 20 top bar with a vertical gradient whose middle stop is kTopBar, then
// draws an accent line on row 19.
void UpBar(cairo_t* cr) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 20);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.2, 0.29, 0.38);
  cairo_pattern_add_color_stop_rgb(g, 0.5, style::kTopBar.R, style::kTopBar.G, style::kTopBar.B);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.06, 0.09, 0.12);
  cairo_rectangle(cr, 0, 0, 800, 20);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_rectangle(cr, 0, 19, 800, 1);
  SetColour(cr, style::kAccent, 0.8);
  cairo_fill(cr);
  // Flat windows behind the stage digit (140) and the level digit (772).
  for (double x : {138.0, 770.0}) {
    // The windows are solid kTopBar, the same ground that NumberUp's digits are painted on, so a
    // digit cell placed here matches its surroundings. Changing one colour without the other would
    // show a box round the digit.
    cairo_rectangle(cr, x, 0, 18, 19);
    SetColour(cr, style::kTopBar);
    cairo_fill(cr);
  }
  SelectFont(cr, Font::SansBold, 12);
  SetColour(cr, Hex(0xa8c0d8));
  TextLeft(cr, "STAGE", 94, 14.5);
  TextLeft(cr, "LEVEL", 727, 14.5);
  SelectFont(cr, Font::SansBold, 13);
  TextFancy(cr, "KELVARN", 400, 15, Hex(0xffffff), Hex(0x8ad0ff), Hex(0x0a1420), 1.0);
}

// The letters of the key names: each glyph on its own cell, colour-keyed,
// its soft edges blended into the wells it is set on rather than into black,
// so that no dark fringe shows round it.
Picture24 KeyLetters(const PictureInfo& info) {
  // Each ink has its own band of kKeyLetterRows cell rows in the output. For each ink, every
  // mapped character is drawn in white on a fresh transparent canvas, and its coverage is then
  // turned into a blend of kKeyWell and that ink.
  const Rgb inks[kKeyLetterInks] = {style::kText, Hex(0xffc860), Hex(0x7a8ea4)};
  Picture24 out = MakePicture(info.Width, info.Height);
  for (int32_t ink = 0; ink < kKeyLetterInks; ++ink) {
    // The canvas is one band high, so the same cell positions are reused for every ink.
    Canvas c(info.Width, kKeyLetterRows * kKeyLetterCellHeight);
    cairo_t* cr = c.Cr();
    SelectFont(cr, Font::SansBold, 13);
    SetColour(cr, Hex(0xffffff));
    for (uint32_t ch = 32; ch < 256; ++ch) {
      const int32_t cell = KeyLetterCell(ch);
      // KeyLetterCell returns a negative value for characters with no cell, and those are not
      // drawn.
      if (cell < 0) continue;
      std::string utf8;  // the character as cairo reads it
      // Codes 0x80 to 0xFF become two-byte UTF-8. For example, 0xE9 becomes 0xC3 0xA9.
      if (ch < 0x80) {
        utf8 += static_cast<char>(ch);
      } else {
        utf8 += static_cast<char>(0xC0 | (ch >> 6));
        utf8 += static_cast<char>(0x80 | (ch & 0x3F));
      }
      // The cell number runs across kKeyLetterColumns columns and then down. The centre is rounded
      // to a whole pixel, and the baseline sits 14 px below the cell's top.
      const double cx = (cell % kKeyLetterColumns + 0.5) * kKeyLetterCellWidth;
      const double baseline = (cell / kKeyLetterColumns) * kKeyLetterCellHeight + 14;
      TextCentred(cr, utf8, std::round(cx), baseline);
    }
    // Drawing is flushed before pixels are read back from the canvas.
    c.Flush();
    const Rgb ground = style::kKeyWell, fg = inks[ink];
    for (int32_t y = 0; y < c.Height(); ++y) {
      // Row y of this canvas goes to the same row of this ink's band in the output.
      uint8_t* row = out.Row(ink * kKeyLetterRows * kKeyLetterCellHeight + y);
      for (int32_t x = 0; x < c.Width(); ++x) {
        uint8_t r, g, b, a;
        c.Pixel(x, y, r, g, b, a);
        // Pixels with alpha below 48 are skipped and keep whatever MakePicture put there.
        if (a < 48) continue;  // the faintest edge stays keyed out
        const double k = a / 255.0;
        // Alpha is the glyph's coverage because it was drawn in opaque white. At a = 255 the pixel
        // is pure ink, and at a = 128 it is about halfway between well and ink.
        const Rgb m = Mix(ground, fg, k);
        uint8_t* p = row + x * 3;
        // Bytes are stored blue, green, red. Each channel is raised to at least 8, so a computed 3
        // is written as 8.
        p[0] = static_cast<uint8_t>(std::max(8.0, std::round(m.B * 255)));
        p[1] = static_cast<uint8_t>(std::max(8.0, std::round(m.G * 255)));
        p[2] = static_cast<uint8_t>(std::max(8.0, std::round(m.R * 255)));
      }
    }
  }
  return out;
}

// Rims round what the keys or the controller chose (controls_layout.h).
void FocusRims(cairo_t* cr) {
  // Strokes a rounded rectangle inset by half the line width plus 0.5 px, so the stroke stays
  // inside the w by h box. With width 2, the path starts at 1.5 and the stroke covers 0.5 to w -
  // 0.5.
  auto rim = [cr](double x, double y, double w, double h, double r, Rgb c, double width) {
    RoundedRect(cr, x + width / 2 + 0.5, y + width / 2 + 0.5, w - width - 1, h - width - 1, r);
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  };
  // A chosen row: an amber rim; one waiting for a key: a bright cyan double rim.
  rim(0, kRimRowY, kControlsRowWidth, kControlsRowHeight, 7, style::kAmber, 2);
  rim(0, kRimWaitingRowY, kControlsRowWidth, kControlsRowHeight, 7, style::kAccent, 2.4);
  // Second, thinner rim 3 px inside the cyan one for the waiting row.
  rim(3, kRimWaitingRowY + 3, kControlsRowWidth - 6, kControlsRowHeight - 6, 5, Hex(0xbfe8ff), 1);
  rim(0, kRimSliderY, kRimSliderWidth, kRimSliderHeight, 9, style::kAmber, 2);
  rim(kRimBoxX, kRimSliderY, kRimBoxSize, kRimBoxSize, 6, style::kAmber, 2);
}

void Crosshair(cairo_t* cr) {
  // Both passes stroke the same circle of radius 7 and four ticks round the centre (12.5, 12.5).
  // The wide dark pass goes first, then the thin white pass over it, leaving a dark outline round
  // the white lines.
  for (int pass = 0; pass < 2; ++pass) {
    SetColour(cr, pass ? Hex(0xffffff) : Hex(0x203040));
    cairo_set_line_width(cr, pass ? 1.2 : 3.0);
    cairo_arc(cr, 12.5, 12.5, 7, 0, 2 * kPi);
    cairo_move_to(cr, 12.5, 1);
    cairo_line_to(cr, 12.5, 8);
    cairo_move_to(cr, 12.5, 17);
    cairo_line_to(cr, 12.5, 24);
    cairo_move_to(cr, 1, 12.5);
    cairo_line_to(cr, 8, 12.5);
    cairo_move_to(cr, 17, 12.5);
    cairo_line_to(cr, 24, 12.5);
    cairo_stroke(cr);
  }
  // Red centre dot, drawn last so it stays on top of both passes.
  SetColour(cr, Hex(0xff4030));
  cairo_arc(cr, 12.5, 12.5, 1.4, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace

// Picks a painter by info.Key. Unknown keys return false and leave out untouched. The seed
// argument is not used, so each of these pictures comes out the same on every run.
bool PaintInterface(const PictureInfo& info, uint64_t, Picture24& out) {
  const std::string key = info.Key;
  // These two keys get a picture of the right size from MakePicture with nothing drawn on it.
  if (key == "BlackFon" || key == "IslandFon") {
    out = MakePicture(info.Width, info.Height);
  } else if (key == "ScreenCursorPic") {
    out = Keyed(info, Crosshair);
  } else if (key == "Button_demo") {
    out = Keyed(info, Buttons);
  } else if (key == "ButtonCh") {
    // The check mark is one path stroked twice: dark and 6 wide, then green and 3.2 wide.
    // stroke_preserve keeps the path for the second stroke.
    out = Keyed(info, [](cairo_t* cr) {
      cairo_move_to(cr, 4, 13);
      cairo_line_to(cr, 10, 20);
      cairo_line_to(cr, 22, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetColour(cr, Hex(0x0a2a10));
      cairo_set_line_width(cr, 6);
      cairo_stroke_preserve(cr);
      SetColour(cr, Hex(0x50f070));
      cairo_set_line_width(cr, 3.2);
      cairo_stroke(cr);
    });
  } else if (key == "ButtonMo") {
    // A 17 by 29 slider knob with a left-to-right light-to-dark gradient, an amber rim and three
    // grip lines filled together.
    out = Keyed(info, [](cairo_t* cr) {
      RoundedRect(cr, 1.5, 1.5, 17, 29, 5);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 20, 0);
      cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.9, 0.95);
      cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.45, 0.55);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      SetColour(cr, style::kAmber);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      SetColour(cr, Hex(0x30404e));
      for (double y : {11.0, 15.0, 19.0}) cairo_rectangle(cr, 6, y, 8, 1.2);
      cairo_fill(cr);
    });
  } else if (key == "NumberSc") {
    // Digits paints the ground and A to Z in cells 0 to 25. The digits then take cells 26 to 35.
    // Cells from 36 up take the characters of kScoreStripGlyphs at those same indices.
    out = Keyed(info, [&info](cairo_t* cr) {
      Digits(cr, info, style::kScoreRow, style::kText, Font::MonoBold, 19, false, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
      SelectFont(cr, Font::MonoBold, 19);
      for (int d = 0; d < 10; ++d) {
        SetColour(cr, style::kAmber);
        // These cells use a fixed 20 px pitch and baseline 19 rather than info's cell size. Digit
        // 3 is in cell 29, centred at x = 590.
        TextCentred(cr, std::to_string(d), (26 + d + 0.5) * 20, 19);
      }
      // The rest of a name's characters stand on the digits' baseline, so that
      // lower case and punctuation line up with the capitals.
      SetColour(cr, style::kText);
      // The first 36 entries of kScoreStripGlyphs are not read here, since those cells already
      // hold letters and digits.
      for (int32_t cell = 36; cell < kScoreStripCells; ++cell)
        TextCentred(cr, std::string(1, kScoreStripGlyphs[static_cast<size_t>(cell)]), (cell + 0.5) * 20, 19);
    });
  } else if (key == "NumberUp") {
    out = Keyed(info, [&info](cairo_t* cr) {
      Digits(cr, info, style::kTopBar, Hex(0xffffff), Font::SansBold, 15, false, 0, "0123456789");
    });
  } else if (key == "NumberBa") {
    out = Keyed(info, [&info](cairo_t* cr) {
      // Only this strip sets glow, giving the amber digits a faint outline.
      Digits(cr, info, style::kWindow, style::kAmber, Font::MonoBold, 24, true, 0, "0123456789");
    });
  } else if (key == "NumberUn") {
    out = Keyed(info, [&info](cairo_t* cr) {
      Digits(cr, info, style::kWindow, Hex(0x9ae4ff), Font::MonoBold, 11, false, 0, "0123456789");
    });
  } else if (key == "ShipDamage") {
    out = Keyed(info, DamageBars);
  } else if (key == "Score") {
    out = Keyed(info, ScoreIcons);
  } else if (key == "SBonus") {
    out = Keyed(info, BonusSheet);
  } else if (key == "LevelPic_demo") {
    out = Keyed(info, [](cairo_t* cr) {
      // Level banners 1 to 8 fill y 0 to 319 in 40-px slots. PAUSE, GAME OVER and VICTORY! follow,
      // and the last slot, at y 440, is the loading banner with its bar trough.
      for (int n = 1; n <= 8; ++n) Banner(cr, 40.0 * (n - 1), "LEVEL " + std::to_string(n), false);
      Banner(cr, 320, "PAUSE", false);
      Banner(cr, 360, "GAME OVER", false);
      Banner(cr, 400, "VICTORY!", false);
      Banner(cr, 440, "LOADING", true);
    });
  } else if (key == "ExitCheckPic") {
    out = Keyed(info, ExitBox);
  } else if (key == "UpBarPic") {
    out = Keyed(info, UpBar);
  } else if (key == "KeyLetters") {
    out = KeyLetters(info);
  } else if (key == "FocusRims") {
    out = Keyed(info, FocusRims);
  } else {
    return false;
  }
  return true;
}

}  // namespace kelvarn::makedata

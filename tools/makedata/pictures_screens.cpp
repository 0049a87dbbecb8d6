// The screen backgrounds: main menu, game setup, help, settings and scores, all
// over one seascape at dusk, with the panels and labels each screen needs.
#include <cmath>
#include <string>

#include "assets/controls_layout.h"
#include "icons.h"
#include "noise.h"
#include "painters.h"
#include "style.h"

namespace kelvarn::makedata {

namespace {

using style::ButtonLook;

// Paints the shared background in stacked layers, each over the last: sky gradient, sun glows,
// clouds, horizon ridge, sea gradient, then glitter and crests. The clouds and glints share one
// Random stream, so the same seed always yields the same picture. The coordinates are fixed: sky
// down to y 400, sea from 400 to 600, across 800 wide.
void Seascape(cairo_t* cr, uint64_t seed) {
  // Sky.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 400);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.04, 0.07, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.2, 0.22, 0.42);
  cairo_pattern_add_color_stop_rgb(g, 0.85, 0.75, 0.42, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.68, 0.38);
  cairo_rectangle(cr, 0, 0, 800, 400);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The sun is centred at x 250, a little above the horizon line at 400, with a wide faint glow
  // under a small full-strength core; the glitter below is centred on the same x.
  Glow(cr, 250, 392, 170, Hex(0xffc070), 0.55);
  Glow(cr, 250, 392, 26, Hex(0xfff4d0), 1);
  // Clouds: soft bands of blobs lit from below.
  Random rnd(seed, "clouds");
  for (int i = 0; i < 70; ++i) {
    // Clouds lower in the sky get bigger: the factor 0.5 + y/400 is 0.65 at y 60 and about 1.33 at
    // y 330.
    const double y = rnd.Range(60, 330), x = rnd.Range(-50, 850), r = rnd.Range(14, 40) * (0.5 + y / 400);
    // The mix weight (y/340)² shifts colour toward the second hex as clouds near the horizon; y
    // 170 gives a weight of 0.25, y 340 a weight of 1.
    const Rgb c = Mix(Hex(0x2a2a50), Hex(0xe08a6a), std::pow(y / 340, 2));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The non-uniform scale squashes each round glow into a wide, flat band; save and restore keep
    // the scale from reaching the next blob.
    cairo_scale(cr, 3.2, 0.7);
    Glow(cr, 0, 0, r, c, 0.35);
    cairo_restore(cr);
  }
  // Distant mountains and islands on the horizon.
  const Noise n(seed, 8);
  cairo_move_to(cr, 0, 400);
  // The ridge height is 120·Fbm^2.5 above y 400, sampled every 4 pixels; an Fbm of 0.5 gives about
  // 21 pixels. The high power flattens low values into open sea and leaves only the peaks.
  for (int x = 0; x <= 800; x += 4) cairo_line_to(cr, x, 400 - 40 * std::pow(n.Fbm(x / 100.0, 1.5, 4), 2.5) * 3);
  cairo_line_to(cr, 800, 400);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x3a2e4a), 0.9);
  cairo_fill(cr);
  // Sea.
  cairo_pattern_t* s = cairo_pattern_create_linear(0, 400, 0, 600);
  cairo_pattern_add_color_stop_rgb(s, 0, 0.32, 0.26, 0.36);
  cairo_pattern_add_color_stop_rgb(s, 0.3, 0.1, 0.14, 0.3);
  cairo_pattern_add_color_stop_rgb(s, 1, 0.02, 0.05, 0.12);
  cairo_rectangle(cr, 0, 400, 800, 200);
  cairo_set_source(cr, s);
  cairo_fill(cr);
  cairo_pattern_destroy(s);
  // Sun glitter and wave crests.
  for (int i = 0; i < 420; ++i) {
    // Raising Real to the power 1.6 packs the marks toward the horizon: a Real of 0.5 gives 0.33
    // and y ≈ 467.
    const double y = 402 + std::pow(rnd.Real(), 1.6) * 198;
    // The glitter column widens with distance below the horizon, so at y 467 the spread is 30 +
    // 67·1.1 ≈ 104 on each side of the sun's x.
    const double spread = 30 + (y - 400) * 1.1;
    // A mark is glitter whenever Int(3) is above zero; otherwise it is a crest placed anywhere
    // across the width.
    const bool glitter = rnd.Int(3) > 0;
    const double x = glitter ? 250 + rnd.Range(-spread, spread) : rnd.Range(0, 800);
    const double w = rnd.Range(3, 14) * (0.4 + (y - 400) / 120);
    // Glitter fades with depth: 0.55·(1 − 67/260) ≈ 0.41 at y 467, and still about 0.13 at the
    // bottom edge, y 600. Crests keep a flat 0.25.
    SetColour(cr, glitter ? Hex(0xffd098) : Hex(0x6a80b0), glitter ? 0.55 * (1 - (y - 400) / 260) : 0.25);
    // Marks stay 1 pixel high until y 480, then thicken to 2.5 at y 600.
    cairo_rectangle(cr, x, y, w, std::max(1.0, (y - 400) / 80));
    cairo_fill(cr);
  }
}

// A warship silhouette on the horizon, the player's side.
void ShipSilhouette(cairo_t* cr, double x, double y, double k) {
  // The shape is drawn about its waterline origin in units scaled by k, and the restore puts the
  // transform back.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, k, k);
  SetColour(cr, Hex(0x0c1018));
  cairo_move_to(cr, -100, 0);
  cairo_line_to(cr, 105, -14);
  cairo_line_to(cr, 95, 10);
  cairo_line_to(cr, -92, 10);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Bridge, upper bridge, funnel and a thin mast, gathered into one path and filled together.
  cairo_rectangle(cr, -20, -30, 30, 30);
  cairo_rectangle(cr, -12, -44, 16, 14);
  cairo_rectangle(cr, -40, -22, 14, 22);
  cairo_rectangle(cr, -4, -70, 2, 26);
  cairo_fill(cr);
  for (double tx : {-70.0, -48.0, 40.0, 62.0}) {
    // Angles π to 2π trace the upper half-circle in cairo's downward y, giving a dome on the deck;
    // each barrel then points fore or aft, away from the middle.
    cairo_arc(cr, tx, -3, 7, kPi, 2 * kPi);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, tx, -6);
    cairo_line_to(cr, tx + (tx < 0 ? -14 : 14), -16);
    cairo_stroke(cr);
  }
  // The light is centred on the mast top: the mast spans x −4 to −2 and starts at y −70.
  Glow(cr, -3, -70, 5, Hex(0xff4030), 1);
  cairo_restore(cr);
}

void JetSilhouette(cairo_t* cr, double x, double y, double k, double angle) {
  // The icon is drawn at the origin, 40 units across, and then rotated by angle and scaled by k
  // about (x, y).
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, k, k);
  DrawIcon(cr, Icon::FriendFighters, 0, 0, 40, Hex(0x141822));
  cairo_restore(cr);
}

// The outline width grows with the size, so the 72-point menu title gets 4 and a 36-point screen
// title gets 2.
void Title(cairo_t* cr, const char* text, double cx, double baseline, double size) {
  SelectFont(cr, Font::SansBold, size);
  TextFancy(cr, text, cx, baseline, Hex(0xffffff), Hex(0x8ad0ff), Hex(0x0a1420), size / 18);
}

void Veil(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 14);
  SetColour(cr, Hex(0x08101a), 0.72);
  // fill_preserve keeps the rounded path alive so that the border stroke follows exactly the same
  // outline.
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x4a6a8a), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Paragraph(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double size, Rgb colour) {
  SelectFont(cr, Font::Sans, size);
  SetColour(cr, colour);
  // Lines sit 1.45 sizes apart, so text at 11.5 steps by about 16.7 pixels; an empty string just
  // leaves a blank line.
  for (size_t i = 0; i < lines.size(); ++i) TextLeft(cr, lines[i], x, y + i * size * 1.45);
}

void Heading(cairo_t* cr, const char* text, double x, double y) {
  SelectFont(cr, Font::SansBold, 15);
  SetColour(cr, style::kAmber);
  TextLeft(cr, text, x, y);
}

void MainMenu(cairo_t* cr, uint64_t seed) {
  Seascape(cr, seed);
  ShipSilhouette(cr, 420, 408, 1.1);
  JetSilhouette(cr, 150, 170, 1.2, -0.15);
  JetSilhouette(cr, 230, 210, 0.9, -0.1);
  JetSilhouette(cr, 520, 120, 0.7, 0.05);
  Title(cr, "KELVARN", 300, 110, 72);
  SelectFont(cr, Font::SansBold, 17);
  SetColour(cr, Hex(0xd8e8f8));
  TextCentred(cr, "DEFEND THE SEA", 300, 145);
  // The column of buttons on the right (631..781, 261..581).
  Veil(cr, 618, 246, 176, 346);
  SelectFont(cr, Font::Sans, 11);
  SetColour(cr, Hex(0x8aa0b8));
  TextCentred(cr, "Enter: new game   Esc: exit", 706, 497);
  TextCentred(cr, "Arrows or d-pad: choose", 706, 513);
}

// A menu screen's ground: the seascape darkened by `shade`, its title on top.
void MenuBackdrop(cairo_t* cr, uint64_t seed, double shade, const char* title) {
  Seascape(cr, seed);
  // Black at alpha `shade` over the full 800 by 600 dims the whole seascape evenly, so the panels
  // and text on top stand out.
  cairo_rectangle(cr, 0, 0, 800, 600);
  SetColour(cr, Hex(0x000000), shade);
  cairo_fill(cr);
  Title(cr, title, 400, 52, 36);
}

void ChoiceColumn(cairo_t* cr, const std::vector<std::pair<int, int>>& rowsAt) {
  for (const auto& [row, top] : rowsAt) {
    // Each entry pairs a row number with a plate top; the label is centred at x 95, the plate's
    // middle (21 + 148/2).
    style::ButtonPlate(cr, 21, top, 148, 48, ButtonLook::Dim);
    style::ButtonLabel(cr, style::ButtonRowLabel(row), 95, top, 48, ButtonLook::Dim, 16);
  }
}

void GameSetup(cairo_t* cr, uint64_t seed) {
  MenuBackdrop(cr, seed, 0.35, "NEW GAME");
  Veil(cr, 10, 72, 172, 242);
  Veil(cr, 10, 316, 172, 250);
  Heading(cr, "DIFFICULTY", 24, 92);
  Heading(cr, "GAME TYPE", 24, 336);
  // Tops step by 54: a 48-high plate plus a 6-pixel gap. Rows 5 to 8 fill the difficulty panel and
  // rows 1 to 4 the game-type panel.
  ChoiceColumn(cr, {{5, 100}, {6, 154}, {7, 208}, {8, 262}});
  ChoiceColumn(cr, {{1, 344}, {2, 398}, {3, 452}, {4, 506}});
  Veil(cr, 244, 72, 174, 496);
  Heading(cr, "START AT LEVEL", 256, 92);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 2; ++c) {
      // An 8 by 2 grid of wells on a 74 by 58 pitch, each inset 3 pixels; the last one, r 7 and c
      // 1, ends at y 551, inside the veil's bottom at 568.
      RoundedRect(cr, 256 + 74 * c + 3, 100 + 58 * r + 3, 68, 42, 8);
      SetColour(cr, Hex(0x101820), 0.8);
      cairo_fill(cr);
    }
  Veil(cr, 432, 72, 358, 440);
  Heading(cr, "THE FOUR COMMANDS", 448, 100);
  struct Kind {
    Icon I;
    const char* Name;
    const char* Text1;
    const char* Text2;
  };
  // The icons, names and two lines of text appear in the same order as the choice rows 1 to 4.
  const Kind kinds[4] = {
      {Icon::Gunboat, "GUNBOAT", "Sail a small gunboat; one gun fires", "shells that fall with gravity. Mind the ammo."},
      {Icon::LargeShip, "CRUISER", "Sail a large ship; three turrets fire", "bursts where you point."},
      {Icon::Warship, "BATTLESHIP", "A battleship lying still; four turrets", "fire bursts where you point."},
      {Icon::FlakBattery, "FLAK BATTERY", "Guard the whole sea against the clock;", "every kill buys time."},
  };
  for (int i = 0; i < 4; ++i) {
    // Entries are 92 apart; the icon box is 56 square with the icon centred at 476, which is 448 +
    // 28.
    const double y = 130 + 92 * i;
    RoundedRect(cr, 448, y, 56, 56, 8);
    SetColour(cr, Hex(0x1c2a3a));
    cairo_fill(cr);
    DrawIcon(cr, kinds[i].I, 476, y + 28, 50, Hex(0xc8d8e8));
    SelectFont(cr, Font::SansBold, 14);
    SetColour(cr, style::kText);
    TextLeft(cr, kinds[i].Name, 516, y + 16);
    Paragraph(cr, {kinds[i].Text1, kinds[i].Text2}, 516, y + 36, 11.5, Hex(0xb0c4d8));
  }
}

// The controls' table of the help and controls screens: the column headings
// and a plate per action with its label; the names come at run time.
void ColumnHeading(cairo_t* cr, const char* text, double x, double baseline) {
  SelectFont(cr, Font::SansBold, 11);
  SetColour(cr, Hex(0x8aa0b8));
  TextLeft(cr, text, x, baseline);
}

void Help(cairo_t* cr, uint64_t seed) {
  MenuBackdrop(cr, seed, 0.4, "HOW TO PLAY");
  // The controls: the keys and buttons the player has, written in at run time.
  Veil(cr, 20, 72, 760, 292);
  Heading(cr, "CONTROLS", 36, 96);
  // The key and pad columns share their x positions with kHelpKeyX and kHelpPadX.
  ColumnHeading(cr, "KEYBOARD AND MOUSE", kHelpKeyX, 96);
  ColumnHeading(cr, "CONTROLLER", kHelpPadX, 96);
  auto row = [cr](int32_t i, const char* label) {
    // Index −1 puts a plate one pitch above kHelpRowTop, so the AIM row sits just above the action
    // rows. Each plate is 2 short of the pitch, leaving a gap between neighbours.
    const double y = kHelpRowTop + kHelpRowPitch * i;
    RoundedRect(cr, 30, y, 740, kHelpRowPitch - 2, 5);
    SetColour(cr, style::kKeyWell, 0.85);
    cairo_fill(cr);
    SelectFont(cr, Font::SansBold, 12);
    SetColour(cr, style::kText);
    TextLeft(cr, label, 44, y + 14.5);
  };
  row(-1, "AIM");
  SelectFont(cr, Font::SansBold, 13);
  SetColour(cr, style::kText);
  // Both texts land in the AIM row, since kHelpRowTop − kHelpRowPitch is exactly the y of row −1.
  TextLeft(cr, "MOUSE POINTER", kHelpKeyX, kHelpRowTop - kHelpRowPitch + 15);
  TextLeft(cr, "RIGHT STICK", kHelpPadX, kHelpRowTop - kHelpRowPitch + 15);
  // One plate for each entry in kActionLabels, in that order, drawn below the AIM row.
  for (int32_t i = 0; i < static_cast<int32_t>(kActionLabels.size()); ++i) row(i, kActionLabels[static_cast<size_t>(i)]);
  SelectFont(cr, Font::Sans, 11.5);
  SetColour(cr, Hex(0x8aa0b8));
  TextLeft(cr, "Your own keys and buttons: Settings, Controls.   In the menus the arrows, Enter and Esc "
               "(d-pad, A and B) move about.",
           36, 350);
  Veil(cr, 20, 372, 370, 150);
  Heading(cr, "GAME TYPES", 36, 394);
  const std::pair<Icon, const char*> kinds[4] = {
      {Icon::FlakBattery, "FLAK BATTERY: the whole sea, against the clock."},
      {Icon::Warship, "BATTLESHIP: lies still, four turrets."},
      {Icon::LargeShip, "CRUISER: sails and rolls, three turrets."},
      {Icon::Gunboat, "GUNBOAT: fast, one gun with shells and ammo."},
  };
  for (int i = 0; i < 4; ++i) {
    // Rows 28 apart, each with a 26-square box; the 23-wide icon is centred at 49 = 36 + 13.
    const double y = 404 + 28 * i;
    RoundedRect(cr, 36, y, 26, 26, 5);
    SetColour(cr, Hex(0x1c2a3a));
    cairo_fill(cr);
    DrawIcon(cr, kinds[i].first, 49, y + 13, 23, Hex(0xc8d8e8));
    Paragraph(cr, {kinds[i].second}, 72, y + 17, 11.5, Hex(0xd0dcea));
  }
  Veil(cr, 404, 372, 376, 150);
  Heading(cr, "PLAYING", 420, 394);
  // Six lines at 11.5 run from 414 to about 497, inside the panel that ends at 522.
  Paragraph(cr,
            {"Shoot down every enemy aircraft to clear a level.", "Shoot the parachutes' crates to collect them:",
             "repairs, new equipment and special weapons.", "Green brackets mark friendly aircraft: spare them.",
             "The panel below: shield, hull (or ammunition),", "equipment, enemies left and your score."},
            420, 414, 11.5, Hex(0xd0dcea));
}

void Settings(cairo_t* cr, uint64_t seed) {
  MenuBackdrop(cr, seed, 0.4, "SETTINGS");
  Veil(cr, 20, 160, 410, 370);
  struct Row {
    const char* Label;
    double TrackY;  // knob top
    bool CheckBox;
    double BoxY;
  };
  // Only the check-box rows use BoxY; GRAPHIC DETAIL has no box, so its 0 is never read.
  const Row rows[3] = {{"MUSIC", 228, true, 232}, {"SOUND", 339, true, 342}, {"GRAPHIC DETAIL", 459, false, 0}};
  for (const auto& r : rows) {
    Heading(cr, r.Label, 41, r.TrackY - 16);
    if (r.CheckBox) {
      style::Recess(cr, 41, r.BoxY, 25, 25, Hex(0x0b131c));
    }
    // Slider track: the knob (20 wide) sits at value + 86 for values 0..273.
    const double y = r.TrackY + 16;
    // A 281 by 6 recess holds a 2-pixel accent line along its middle, from x 92 to 373.
    style::Recess(cr, 92, y - 3, 281, 6, Hex(0x0b131c));
    cairo_rectangle(cr, 92, y - 1, 281, 2);
    SetColour(cr, style::kAccent, 0.6);
    cairo_fill(cr);
    if (!r.CheckBox) {
      SelectFont(cr, Font::Sans, 10);
      const char* names[5] = {"LOW", "", "MEDIUM", "", "HIGH"};
      for (int k = 0; k < 5; ++k) {
        // Ticks fall at 96 + round(68.2·k): 96, 164, 232, 301 and 369. The ends match knob centres
        // for values 0 and 273, since a 20-wide knob at value + 86 centres at value + 96.
        const double x = 96 + std::round(k * 68.2);
        cairo_rectangle(cr, x - 0.5, y + 6, 1, 6);
        SetColour(cr, Hex(0x8aa0b8));
        cairo_fill(cr);
        // The empty names at k 1 and 3 leave those ticks without a label.
        TextCentred(cr, names[k], x, y + 24);
      }
    } else {
      SelectFont(cr, Font::Sans, 10);
      SetColour(cr, Hex(0x8aa0b8));
      TextLeft(cr, "on", 44, r.BoxY + 38);
      TextLeft(cr, "volume", 92, y + 22);
    }
  }
  Veil(cr, 450, 160, 330, 200);
  Heading(cr, "TIPS", 466, 188);
  Paragraph(cr, {"The keys beside MUSIC and SOUND switch", "them on and off at any time.", "",
                 "Graphic detail sets the smoothness of", "sprites, spray and foam. A change",
                 "takes effect at the next start.", "", "CONTROLS: your own keys and buttons."},
            466, 212, 12, Hex(0xd0dcea));
}

// The controls screen: a plate per action with wells for its keys and its
// controller buttons, the status line, the mouse and the sticks.
void Controls(cairo_t* cr, uint64_t seed) {
  MenuBackdrop(cr, seed, 0.4, "CONTROLS");
  Veil(cr, 20, 72, 760, 326);
  ColumnHeading(cr, "ACTION", kControlsLabelX, 96);
  ColumnHeading(cr, "KEYBOARD", kControlsKeyWellX + kControlsTextInset, 96);
  ColumnHeading(cr, "CONTROLLER", kControlsPadWellX + kControlsTextInset, 96);
  for (int32_t i = 0; i < static_cast<int32_t>(kActionLabels.size()); ++i) {
    // The row's y comes from ControlsRowY, so the plates line up with the wells and label
    // positions used elsewhere under the same constants.
    const double y = ControlsRowY(i);
    RoundedRect(cr, kControlsRowLeft + 1, y + 1, kControlsRowWidth - 2, kControlsRowHeight - 2, 7);
    // The gradient runs from the row's own top to its bottom, so each plate gets the same shading
    // wherever it sits.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + kControlsRowHeight);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.17, 0.25, 0.34);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.09, 0.14, 0.2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SelectFont(cr, Font::SansBold, 13);
    SetColour(cr, style::kText);
    TextLeft(cr, kActionLabels[static_cast<size_t>(i)], kControlsLabelX, y + 17.5);
    for (const double x : {kControlsKeyWellX, kControlsPadWellX}) {
      // Both wells are inset by kControlsWellInset at top and bottom, which keeps them centred in
      // the row height.
      cairo_rectangle(cr, x, y + kControlsWellInset, kControlsWellWidth, kControlsRowHeight - 2 * kControlsWellInset);
      SetColour(cr, style::kKeyWell);
      cairo_fill(cr);
    }
  }
  style::Recess(cr, kControlsStatusX, kControlsStatusY, kControlsStatusWidth, kControlsStatusHeight, style::kKeyWell);
  // The mouse and the sticks, as the settings' check boxes and sliders look.
  Veil(cr, 20, 404, 420, 186);
  Heading(cr, "MOUSE", 41, kControlsSwapBoxY - 8);
  style::Recess(cr, kControlsSwapBoxX, kControlsSwapBoxY, 25, 25, Hex(0x0b131c));
  SelectFont(cr, Font::Sans, 12);
  SetColour(cr, Hex(0xd0dcea));
  TextLeft(cr, "Left hand: the right button fires, the left drops bombs", 76, kControlsSwapBoxY + 17);
  const std::pair<const char*, double> sliders[2] = {{"STICK DEAD ZONE", kControlsDeadZoneY},
                                                     {"AIMING SPEED (RIGHT STICK)", kControlsAimSpeedY}};
  for (const auto& [label, top] : sliders) {
    Heading(cr, label, 41, top - 8);
    const double y = top + 16;
    // The same track as the settings sliders, without ticks.
    style::Recess(cr, 92, y - 3, 281, 6, Hex(0x0b131c));
    cairo_rectangle(cr, 92, y - 1, 281, 2);
    SetColour(cr, style::kAccent, 0.6);
    cairo_fill(cr);
  }
  Veil(cr, 454, 404, 164, 186);
  Heading(cr, "HOW", 468, 426);
  Paragraph(cr, {"Choose a row, then press", "the key or the controller", "button it should have.",
                 "A key another action has", "goes over to it in", "exchange.",
                 "Esc or Back: cancel."},
            468, 446, 11.5, Hex(0xd0dcea));
}

void Scores(cairo_t* cr, uint64_t seed) {
  MenuBackdrop(cr, seed, 0.45, "BEST SCORES");
  SelectFont(cr, Font::SansBold, 11);
  SetColour(cr, Hex(0x8aa0b8));
  TextLeft(cr, "NAME", 27, 108);
  TextCentred(cr, "TYPE", 255, 108);
  TextCentred(cr, "SKILL", 294, 108);
  TextLeft(cr, "SCORE", 346, 108);
  for (int i = 0; i < 10; ++i) {
    // Rows are 44 apart with 40-high plates starting 2 above y, so the tenth row, at y 514, ends
    // at 552.
    const double y = 44.0 * i + 118;
    // Row plate in the colour behind the letters, digits and icons.
    RoundedRect(cr, 22, y - 2, 424, 40, 6);
    SetColour(cr, style::kScoreRow);
    cairo_fill_preserve(cr);
    // The first three places get an amber outline and rank number; all the others get the muted
    // colours.
    SetColour(cr, i < 3 ? style::kAmber : Hex(0x3a5068), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    SelectFont(cr, Font::SansBold, 12);
    SetColour(cr, i < 3 ? style::kAmber : Hex(0x8aa0b8));
    // The rank is centred at x 11, in the margin to the left of the plate at 22.
    TextCentred(cr, std::to_string(i + 1), 11, y + 22);
  }
  Veil(cr, 470, 118, 310, 190);
  Heading(cr, "HALL OF FAME", 486, 146);
  Paragraph(cr, {"After a game with a score, type your", "name and press Enter or Back.", "",
                 "Save Page writes the table as the page", "Scores.html beside the game's data, or",
                 "for an installed game beside your settings."},
            486, 170, 12, Hex(0xd0dcea));
}

}  // namespace

// Returns false for any key not listed, with nothing drawn and out left as it was. Otherwise it
// paints into a fresh canvas of the picture's size and copies it opaque into out. The painters
// draw in fixed coordinates up to 800 by 600.
bool PaintScreens(const PictureInfo& info, uint64_t seed, Picture24& out) {
  const std::string key = info.Key;
  void (*draw)(cairo_t*, uint64_t) = nullptr;
  if (key == "MainMenuFon_demo") draw = MainMenu;
  else if (key == "GameFon") draw = GameSetup;
  else if (key == "HelpFon") draw = Help;
  else if (key == "SettingsFon") draw = Settings;
  else if (key == "ScoresFon") draw = Scores;
  else if (key == "ControlsFon") draw = Controls;
  else return false;
  Canvas c(info.Width, info.Height);
  // The seed is offset before drawing, so these screens draw their noise and random streams from
  // seed + 909 rather than from the raw seed.
  draw(c.Cr(), seed + 909);
  out = MakePicture(info.Width, info.Height);
  PutOpaque(out, c, 0, 0, false);
  return true;
}

}  // namespace kelvarn::makedata

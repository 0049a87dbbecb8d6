/*
 * Draws the game's small vector symbols with cairo. DrawIcon renders one Icon centred on a point
 * at size s, and DrawDifficulty stacks coloured chevrons for a difficulty level. Every shape is
 * built in coordinates relative to the centre and scaled by s, so it stays within about half of s
 * of that point. The private helpers build ship, missile, bolt, jet and helicopter outlines, and
 * most filled shapes go through Fill, which gives them a darker rim.
 */
#include "icons.h"

#include <cmath>

namespace kelvarn::makedata {

namespace {

// Fills with c, then strokes the same path with a 0.8-unit rim at 35% of c's brightness. The
// stroke consumes the path, so the next shape starts fresh.
void Fill(cairo_t* cr, Rgb c) {
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  SetColour(cr, Scale(c, 0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// Built around an origin on the waterline, with negative y pointing up. freeboard sets the hull
// height and scales every detail above it.
void ShipSilhouette(cairo_t* cr, double len, double freeboard, int turrets, bool tower, Rgb c) {
  cairo_move_to(cr, -len / 2, 0);
  // The bow rises freeboard above the waterline on the right and overhangs by 0.6 freeboard. The
  // keel runs 0.6 freeboard below the waterline.
  cairo_line_to(cr, len / 2 + freeboard * 0.6, -freeboard);
  cairo_line_to(cr, len / 2 - freeboard * 0.4, freeboard * 0.6);
  cairo_line_to(cr, -len / 2 + freeboard * 0.3, freeboard * 0.6);
  cairo_close_path(cr);
  Fill(cr, c);
  // Draws either a tall central tower or a lower block set aft of midships.
  if (tower) {
    cairo_rectangle(cr, -len * 0.08, -freeboard * 2.6, len * 0.16, freeboard * 2.6);
    Fill(cr, c);
  } else {
    cairo_rectangle(cr, -len * 0.3, -freeboard * 1.4, len * 0.22, freeboard * 1.4);
    Fill(cr, c);
  }
  for (int i = 0; i < turrets; ++i) {
    // Spreads the turrets evenly across 70% of the length: four turrets sit at -0.35, -0.117,
    // 0.117 and 0.35 times len. A lone turret avoids the division by zero and sits at 0.07 len,
    // just forward of centre.
    const double x = -len * 0.35 + len * 0.7 * (turrets == 1 ? 0.6 : static_cast<double>(i) / (turrets - 1));
    cairo_arc(cr, x, -freeboard * 0.3, freeboard * 0.55, kPi, 2 * kPi);
    Fill(cr, c);
    SetColour(cr, c);
    cairo_set_line_width(cr, freeboard * 0.3);
    cairo_move_to(cr, x, -freeboard * 0.6);
    // Barrels angle up and outward: towards the bow for turrets right of centre, towards the stern
    // otherwise.
    cairo_line_to(cr, x + freeboard * 0.8 * (x > 0 ? 1 : -1), -freeboard * 1.5);
    cairo_stroke(cr);
  }
}

// At angle 0 the missile points up with its nose at -len/2; positive angles turn it clockwise on
// screen.
void MissileShape(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // The body is 18% of the length wide, and the tail fins flare to 1.3 times that on each side.
  const double w = len * 0.18;
  cairo_move_to(cr, 0, -len / 2);
  cairo_line_to(cr, w / 2, -len / 2 + w);
  cairo_line_to(cr, w / 2, len / 2 - w);
  cairo_line_to(cr, w * 1.3, len / 2);
  cairo_line_to(cr, -w * 1.3, len / 2);
  cairo_line_to(cr, -w / 2, len / 2 - w);
  cairo_line_to(cr, -w / 2, -len / 2 + w);
  cairo_close_path(cr);
  Fill(cr, c);
  cairo_restore(cr);
}

void Bolt(cairo_t* cr, double s, Rgb c) {
  // A six-point zigzag bolt about 0.9 s tall, centred on the origin.
  cairo_move_to(cr, s * 0.1, -s * 0.45);
  cairo_line_to(cr, -s * 0.25, s * 0.05);
  cairo_line_to(cr, -s * 0.02, s * 0.05);
  cairo_line_to(cr, -s * 0.12, s * 0.45);
  cairo_line_to(cr, s * 0.26, -s * 0.08);
  cairo_line_to(cr, s * 0.03, -s * 0.08);
  cairo_close_path(cr);
  Fill(cr, c);
}

void Jet(cairo_t* cr, double s, Rgb c) {
  // A top-down fighter with its nose pointing right at 0.45 s.
  cairo_move_to(cr, s * 0.45, 0);
  cairo_line_to(cr, s * 0.1, -s * 0.06);
  cairo_line_to(cr, -s * 0.1, -s * 0.4);
  cairo_line_to(cr, -s * 0.2, -s * 0.4);
  cairo_line_to(cr, -s * 0.12, -s * 0.06);
  cairo_line_to(cr, -s * 0.35, -s * 0.05);
  cairo_line_to(cr, -s * 0.45, -s * 0.22);
  cairo_line_to(cr, -s * 0.48, s * 0.06);
  cairo_line_to(cr, -s * 0.12, s * 0.07);
  cairo_line_to(cr, -s * 0.2, s * 0.4);
  cairo_line_to(cr, -s * 0.1, s * 0.4);
  cairo_line_to(cr, s * 0.1, s * 0.07);
  cairo_close_path(cr);
  Fill(cr, c);
}

void Heli(cairo_t* cr, double s, Rgb c) {
  // The body ellipse and tail boom are filled; the rotor, mast and skid are then stroked together
  // as one path in c.
  Ellipse(cr, s * 0.05, s * 0.05, s * 0.22, s * 0.15);
  Fill(cr, c);
  cairo_rectangle(cr, -s * 0.45, 0, s * 0.35, s * 0.06);
  Fill(cr, c);
  SetColour(cr, c);
  cairo_set_line_width(cr, s * 0.05);
  cairo_move_to(cr, -s * 0.42, -s * 0.22);
  cairo_line_to(cr, s * 0.45, -s * 0.22);
  cairo_move_to(cr, s * 0.05, -s * 0.22);
  cairo_line_to(cr, s * 0.05, -s * 0.08);
  cairo_move_to(cr, -s * 0.15, s * 0.28);
  cairo_line_to(cr, s * 0.25, s * 0.28);
  cairo_stroke(cr);
}

}  // namespace

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb c) {
  // All coordinates below are relative to (cx, cy). The matching restore also undoes the extra
  // translations that some cases make.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (icon) {
    case Icon::Armour:
      cairo_move_to(cr, 0, -s * 0.42);
      // Four mirrored curves meet at the top and bottom points to form the shield, and a
      // half-brightness spine runs down its middle.
      cairo_curve_to(cr, s * 0.2, -s * 0.3, s * 0.3, -s * 0.32, s * 0.36, -s * 0.32);
      cairo_curve_to(cr, s * 0.36, s * 0.1, s * 0.2, s * 0.3, 0, s * 0.44);
      cairo_curve_to(cr, -s * 0.2, s * 0.3, -s * 0.36, s * 0.1, -s * 0.36, -s * 0.32);
      cairo_curve_to(cr, -s * 0.3, -s * 0.32, -s * 0.2, -s * 0.3, 0, -s * 0.42);
      cairo_close_path(cr);
      Fill(cr, c);
      SetColour(cr, Scale(c, 0.5));
      cairo_set_line_width(cr, s * 0.06);
      cairo_move_to(cr, 0, -s * 0.3);
      cairo_line_to(cr, 0, s * 0.3);
      cairo_stroke(cr);
      break;
    case Icon::Cannon:
      // Three barrels at -0.13 s, 0 and 0.13 s share a breech block on the left.
      for (int i = -1; i <= 1; ++i) {
        cairo_rectangle(cr, -s * 0.3, i * s * 0.13 - s * 0.045, s * 0.7, s * 0.09);
        Fill(cr, c);
      }
      cairo_rectangle(cr, -s * 0.42, -s * 0.22, s * 0.18, s * 0.44);
      Fill(cr, c);
      break;
    case Icon::ShieldGenerator:
      cairo_arc(cr, 0, 0, s * 0.14, 0, 2 * kPi);
      Fill(cr, c);
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.06);
      // Each ring is an upper and a lower arc, leaving gaps at the left and right. new_sub_path
      // stops cairo joining them with straight lines before the single stroke.
      for (double r : {0.27, 0.4}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s * r, -kPi * 0.85, -kPi * 0.15);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, s * r, kPi * 0.15, kPi * 0.85);
      }
      cairo_stroke(cr);
      break;
    case Icon::MissileLauncher:
      // Two missiles side by side, both tilted 0.35 rad clockwise.
      MissileShape(cr, -s * 0.16, 0, s * 0.8, 0.35, c);
      MissileShape(cr, s * 0.16, 0, s * 0.8, 0.35, c);
      break;
    case Icon::GunGrade:
      // Sixteen vertices: the tips alternate between 0.44 s and 0.22 s at each π/4 step, with a
      // notch at 0.14 s halfway between them, which gives an eight-pointed star.
      for (int i = 0; i < 8; ++i) {
        const double a = kPi / 4 * i;
        const double r = i % 2 ? s * 0.22 : s * 0.44;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        const double a2 = a + kPi / 8;
        cairo_line_to(cr, s * 0.14 * std::cos(a2), s * 0.14 * std::sin(a2));
      }
      cairo_close_path(cr);
      Fill(cr, c);
      break;
    case Icon::Bombs:
      cairo_arc(cr, 0, s * 0.08, s * 0.28, 0, 2 * kPi);
      Fill(cr, c);
      cairo_rectangle(cr, -s * 0.08, -s * 0.32, s * 0.16, s * 0.16);
      Fill(cr, c);
      // The fuse is always yellow, whatever c is.
      SetColour(cr, Hex(0xffd040));
      cairo_set_line_width(cr, s * 0.05);
      cairo_move_to(cr, 0, -s * 0.32);
      cairo_curve_to(cr, s * 0.1, -s * 0.44, s * 0.2, -s * 0.36, s * 0.26, -s * 0.44);
      cairo_stroke(cr);
      break;
    case Icon::EnginesJammed:
      // Eight teeth, each rotated by a further π/4. The path keeps the rotated coordinates after
      // restore, so one Fill paints all eight.
      for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, kPi / 4 * i);
        cairo_rectangle(cr, -s * 0.06, -s * 0.4, s * 0.12, s * 0.12);
        cairo_restore(cr);
      }
      Fill(cr, c);
      cairo_arc(cr, 0, 0, s * 0.28, 0, 2 * kPi);
      Fill(cr, c);
      // The cross is always red, whatever c is.
      SetColour(cr, Hex(0xff3030));
      cairo_set_line_width(cr, s * 0.1);
      cairo_move_to(cr, -s * 0.3, -s * 0.3);
      cairo_line_to(cr, s * 0.3, s * 0.3);
      cairo_move_to(cr, s * 0.3, -s * 0.3);
      cairo_line_to(cr, -s * 0.3, s * 0.3);
      cairo_stroke(cr);
      break;
    case Icon::ElectricField:
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.05);
      cairo_arc(cr, 0, 0, s * 0.4, 0, 2 * kPi);
      cairo_stroke(cr);
      Bolt(cr, s * 0.8, c);
      break;
    case Icon::HeavyShells:
      // i takes only -1 and 1, so this draws two shells centred at ±0.17 s, each 0.22 s wide with
      // a rounded nose.
      for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, i * s * 0.17 - s * 0.11, s * 0.38);
        cairo_line_to(cr, i * s * 0.17 - s * 0.11, -s * 0.12);
        cairo_curve_to(cr, i * s * 0.17 - s * 0.11, -s * 0.32, i * s * 0.17, -s * 0.42, i * s * 0.17, -s * 0.42);
        cairo_curve_to(cr, i * s * 0.17, -s * 0.42, i * s * 0.17 + s * 0.11, -s * 0.32, i * s * 0.17 + s * 0.11, -s * 0.12);
        cairo_line_to(cr, i * s * 0.17 + s * 0.11, s * 0.38);
        cairo_close_path(cr);
        Fill(cr, c);
      }
      break;
    case Icon::SlowMotion:
      // An hourglass: two triangles that meet at the centre, filled together.
      cairo_move_to(cr, -s * 0.28, -s * 0.4);
      cairo_line_to(cr, s * 0.28, -s * 0.4);
      cairo_line_to(cr, 0, 0);
      cairo_close_path(cr);
      cairo_move_to(cr, -s * 0.28, s * 0.4);
      cairo_line_to(cr, s * 0.28, s * 0.4);
      cairo_line_to(cr, 0, 0);
      cairo_close_path(cr);
      Fill(cr, c);
      break;
    case Icon::FriendFighters:
      Jet(cr, s * 0.9, c);
      break;
    case Icon::FriendHelicopters:
      Heli(cr, s * 0.95, c);
      break;
    case Icon::MissilesWander:
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.07);
      cairo_move_to(cr, -s * 0.4, s * 0.3);
      cairo_curve_to(cr, -s * 0.1, -s * 0.5, s * 0.1, s * 0.5, s * 0.3, -s * 0.2);
      cairo_stroke(cr);
      MissileShape(cr, s * 0.3, -s * 0.22, s * 0.4, 0.4, c);
      // The question mark's colour is set here without being reset; the face and size chosen by
      // SelectFont are undone by the closing restore.
      cairo_set_source_rgb(cr, 1, 0.85, 0.2);
      SelectFont(cr, Font::SansBold, s * 0.4);
      TextCentred(cr, "?", -s * 0.25, -s * 0.1);
      break;
    case Icon::MissilesCaptured:
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.08);
      // An open ring from 0.2π to 1.5π, leaving a gap on the upper right, where the missile sits
      // turned to point right.
      cairo_arc(cr, 0, 0, s * 0.26, kPi * 0.2, kPi * 1.5);
      cairo_stroke(cr);
      MissileShape(cr, s * 0.2, -s * 0.28, s * 0.4, kPi / 2 + 0.2, c);
      break;
    case Icon::SkyStrikes:
      // The cloud is always light grey, whatever c is. The bolt is then drawn 0.12 s lower,
      // beneath it.
      Ellipse(cr, 0, -s * 0.26, s * 0.4, s * 0.16);
      Fill(cr, Hex(0xc8d0dc));
      cairo_translate(cr, 0, s * 0.12);
      Bolt(cr, s * 0.6, c);
      break;
    case Icon::Discharge:
      // Six rays at π/3 steps. Each ray kinks 0.3 rad aside at 0.28 s, then returns to its own
      // angle at 0.44 s, and a white core covers their starts.
      for (int i = 0; i < 6; ++i) {
        const double a = kPi / 3 * i;
        SetColour(cr, c);
        cairo_set_line_width(cr, s * 0.06);
        cairo_move_to(cr, s * 0.12 * std::cos(a), s * 0.12 * std::sin(a));
        cairo_line_to(cr, s * 0.28 * std::cos(a + 0.3), s * 0.28 * std::sin(a + 0.3));
        cairo_line_to(cr, s * 0.44 * std::cos(a), s * 0.44 * std::sin(a));
        cairo_stroke(cr);
      }
      cairo_arc(cr, 0, 0, s * 0.12, 0, 2 * kPi);
      Fill(cr, Hex(0xffffff));
      break;
    case Icon::SeaMissiles:
      MissileShape(cr, 0, -s * 0.08, s * 0.6, 0, c);
      SetColour(cr, Hex(0x4aa0ff));
      cairo_set_line_width(cr, s * 0.07);
      cairo_move_to(cr, -s * 0.45, s * 0.32);
      // Four wave segments, each 0.225 s wide, span -0.45 s to 0.45 s beneath the missile, always
      // in blue.
      for (int i = 0; i < 4; ++i)
        cairo_curve_to(cr, -s * 0.45 + s * 0.225 * i + s * 0.07, s * 0.22, -s * 0.45 + s * 0.225 * (i + 1) - s * 0.07, s * 0.42,
                       -s * 0.45 + s * 0.225 * (i + 1), s * 0.32);
      cairo_stroke(cr);
      break;
    case Icon::DirectSteering:
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.07);
      cairo_arc(cr, 0, 0, s * 0.3, 0, 2 * kPi);
      cairo_stroke(cr);
      // Eight spokes run from 0.08 s to 0.44 s across the ring and are stroked in one call.
      for (int i = 0; i < 8; ++i) {
        const double a = kPi / 4 * i;
        cairo_move_to(cr, s * 0.08 * std::cos(a), s * 0.08 * std::sin(a));
        cairo_line_to(cr, s * 0.44 * std::cos(a), s * 0.44 * std::sin(a));
      }
      cairo_stroke(cr);
      break;
    case Icon::FlakBattery:
      // A base, a dome, twin raised barrels and a glow at their muzzles.
      cairo_rectangle(cr, -s * 0.35, s * 0.18, s * 0.7, s * 0.16);
      Fill(cr, c);
      cairo_arc(cr, 0, s * 0.18, s * 0.18, kPi, 2 * kPi);
      Fill(cr, c);
      SetColour(cr, c);
      cairo_set_line_width(cr, s * 0.07);
      cairo_move_to(cr, -s * 0.04, s * 0.08);
      cairo_line_to(cr, s * 0.22, -s * 0.36);
      cairo_move_to(cr, s * 0.06, s * 0.1);
      cairo_line_to(cr, s * 0.32, -s * 0.32);
      cairo_stroke(cr);
      Glow(cr, s * 0.3, -s * 0.4, s * 0.14, Hex(0xffc040), 1);
      break;
    case Icon::Warship:
      // Each ship is shifted down so that the hull and superstructure sit roughly centred. The
      // warship has a tower and four turrets, the large ship three turrets, and the gunboat one.
      cairo_translate(cr, 0, s * 0.12);
      ShipSilhouette(cr, s * 0.86, s * 0.12, 4, true, c);
      break;
    case Icon::LargeShip:
      cairo_translate(cr, 0, s * 0.1);
      ShipSilhouette(cr, s * 0.8, s * 0.1, 3, false, c);
      break;
    case Icon::Gunboat:
      cairo_translate(cr, 0, s * 0.08);
      ShipSilhouette(cr, s * 0.6, s * 0.09, 1, false, c);
      break;
  }
  cairo_restore(cr);
}

void DrawDifficulty(cairo_t* cr, int difficulty, double cx, double cy, double s) {
  // Indexed by difficulty, which must lie in 0 to 3; the level also sets how many chevrons are
  // drawn, from one to four.
  const Rgb colours[4] = {Hex(0x50d060), Hex(0xe8d040), Hex(0xf08a30), Hex(0xf03a30)};
  const int n = difficulty + 1;
  const double step = s * 0.16, h = s * 0.13;
  // Centres the stack on cy: difficulty 2 draws three chevrons, at cy + 0.16 s, cy and cy - 0.16
  // s.
  const double y0 = cy + (n - 1) * step * 0.5;
  for (int i = 0; i < n; ++i) {
    const double y = y0 - i * step;
    // Each chevron is an inverted V, 0.09 s thick, with its apex at y - h and its arm ends at y +
    // h.
    cairo_move_to(cr, cx - s * 0.36, y + h);
    cairo_line_to(cr, cx, y - h);
    cairo_line_to(cr, cx + s * 0.36, y + h);
    cairo_line_to(cr, cx + s * 0.36, y + h + s * 0.09);
    cairo_line_to(cr, cx, y - h + s * 0.09);
    cairo_line_to(cr, cx - s * 0.36, y + h + s * 0.09);
    cairo_close_path(cr);
    SetColour(cr, colours[difficulty]);
    cairo_fill_preserve(cr);
    SetColour(cr, Scale(colours[difficulty], 0.4));
    // The rim width is fixed in user units and does not scale with s.
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
  }
}

}  // namespace kelvarn::makedata

// The player's craft: the warship, the large ship and the gunboat, drawn side on
// with the water line where the game cuts them, their turrets and the damage marks.
#include <cmath>
#include <string_view>

#include "painters.h"

namespace kelvarn::makedata {

namespace {

const Rgb kHull = Hex(0x5f6f82), kHullDark = Hex(0x3a4554), kDeck = Hex(0x8a7a62), kSuper = Hex(0xb4c0cc),
          kSuperDark = Hex(0x7f8c99), kBoot = Hex(0x8a2a22), kWindow = Hex(0x1c2a38), kStripe = Hex(0x3fa0ff),
          kOutline = Hex(0x1a2028);

// Fills the current path with a vertical gradient and outlines it.
void FillShaded(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double outline = 0.8) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kOutline, 0.9);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
  cairo_rectangle(cr, x, y, w, h);
  FillShaded(cr, y, y + h, top, bottom, 0.7);
}

void Windows(cairo_t* cr, double x0, double x1, double y, double size, double step) {
  SetColour(cr, kWindow);
  for (double x = x0; x + size <= x1; x += step) cairo_rectangle(cr, x, y, size, size * 0.8);
  cairo_fill(cr);
}

void Portholes(cairo_t* cr, double x0, double x1, double y, double r, double step) {
  SetColour(cr, Hex(0x202830));
  for (double x = x0; x <= x1; x += step) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  }
  cairo_fill(cr);
}

// A hull from stern (left) to bow (right): deck at `deck`, keel below the water line.
void Hull(cairo_t* cr, double x0, double x1, double deck, double water, double bottom, double bowRise) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, deck);
  cairo_line_to(cr, x1 - (x1 - x0) * 0.18, deck);
  cairo_curve_to(cr, x1 - (x1 - x0) * 0.08, deck, x1 - 2, deck - bowRise * 0.6, x1, deck - bowRise);
  cairo_curve_to(cr, x1 - (x1 - x0) * 0.04, water, x1 - (x1 - x0) * 0.1, bottom, x1 - (x1 - x0) * 0.2, bottom);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.08, bottom);
  cairo_curve_to(cr, x0 + 2, bottom, x0 + 1, water, x0, deck);
  cairo_close_path(cr);
  FillShaded(cr, deck - bowRise, bottom, Mix(kHull, Hex(0xffffff), 0.15), kHullDark, 1.0);
  // Boot topping at the water line, the deck edge and an identifying stripe.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, deck);
  cairo_line_to(cr, x1 - (x1 - x0) * 0.18, deck);
  cairo_curve_to(cr, x1 - (x1 - x0) * 0.08, deck, x1 - 2, deck - bowRise * 0.6, x1, deck - bowRise);
  cairo_curve_to(cr, x1 - (x1 - x0) * 0.04, water, x1 - (x1 - x0) * 0.1, bottom, x1 - (x1 - x0) * 0.2, bottom);
  cairo_line_to(cr, x0 + (x1 - x0) * 0.08, bottom);
  cairo_curve_to(cr, x0 + 2, bottom, x0 + 1, water, x0, deck);
  cairo_close_path(cr);
  cairo_clip(cr);
  SetColour(cr, kBoot);
  cairo_rectangle(cr, x0, water - (water - deck) * 0.18, x1 - x0, bottom - water + 20);
  cairo_fill(cr);
  SetColour(cr, Hex(0xd8dde2), 0.9);
  cairo_rectangle(cr, x0, deck, x1 - x0, 1.2);
  cairo_fill(cr);
  SetColour(cr, kStripe, 0.85);
  cairo_rectangle(cr, x0 + (x1 - x0) * 0.62, deck + (water - deck) * 0.25, (x1 - x0) * 0.05, (water - deck) * 0.45);
  cairo_rectangle(cr, x0 + (x1 - x0) * 0.69, deck + (water - deck) * 0.25, (x1 - x0) * 0.02, (water - deck) * 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Funnel(cairo_t* cr, double x, double top, double w, double base) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, base);
  cairo_line_to(cr, x + w * 0.15, top);
  cairo_line_to(cr, x + w * 1.05, top);
  cairo_line_to(cr, x + w, base);
  cairo_close_path(cr);
  FillShaded(cr, top, base, kSuper, kSuperDark);
  SetColour(cr, Hex(0x222222));
  cairo_rectangle(cr, x + w * 0.15, top, w * 0.9, 2);
  cairo_fill(cr);
}

void Mast(cairo_t* cr, double x, double top, double base) {
  SetColour(cr, Hex(0x3a3f46));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x, base);
  cairo_line_to(cr, x, top);
  cairo_move_to(cr, x - 4, top + 3);
  cairo_line_to(cr, x + 4, top + 3);
  cairo_stroke(cr);
  SetColour(cr, Hex(0xff3a2a));
  cairo_arc(cr, x, top, 1, 0, 2 * M_PI);
  cairo_fill(cr);
}

void PaintShip(cairo_t* cr) {
  // Large ship: centre on column 90, water line on row 41; mounts at (14.5,18), (134,19), (145,20.5).
  Hull(cr, 1, 179, 21, 41, 44, 6);
  Portholes(cr, 20, 150, 27, 0.9, 8);
  // Aft gun platform for mount 1 and the superstructure amidships.
  Box(cr, 6, 17.5, 20, 4, kSuper, kSuperDark);
  Box(cr, 40, 12, 30, 9.5, kSuper, kSuperDark);
  Windows(cr, 43, 68, 14.5, 2.2, 4);
  Funnel(cr, 72, 3, 13, 21);
  Box(cr, 88, 8, 34, 13.5, kSuper, kSuperDark);
  Box(cr, 96, 2, 20, 6.5, Mix(kSuper, Hex(0xffffff), 0.2), kSuper);
  Windows(cr, 98, 114, 3.6, 2.4, 3.5);
  Windows(cr, 91, 120, 11, 2.2, 4.2);
  Mast(cr, 106, 0.5, 2);
  // Raised barbette for mount 0, deck fittings.
  Box(cr, 127, 18.5, 12, 3, kSuper, kSuperDark);
  Box(cr, 139, 19.5, 12, 2, kSuper, kSuperDark);
  SetColour(cr, Hex(0x2a2f36));
  cairo_arc(cr, 160, 20.2, 1.3, 0, 2 * M_PI);
  cairo_fill(cr);
}

void PaintTank(cairo_t* cr) {
  // Gunboat: centre on column 50, water line on row 27; the gun turns on (43, 8.5).
  Hull(cr, 1, 99, 17, 27, 30, 5);
  Portholes(cr, 14, 80, 21, 0.7, 9);
  Box(cr, 6, 9, 24, 8.5, kSuper, kSuperDark);
  Windows(cr, 9, 29, 11, 2.6, 4.5);
  Box(cr, 10, 5, 12, 4.2, Mix(kSuper, Hex(0xffffff), 0.2), kSuper);
  Mast(cr, 16, 0.5, 5);
  // Gun platform under the turret.
  cairo_new_path(cr);
  cairo_move_to(cr, 32, 17.5);
  cairo_line_to(cr, 35, 13);
  cairo_line_to(cr, 51, 13);
  cairo_line_to(cr, 54, 17.5);
  cairo_close_path(cr);
  FillShaded(cr, 13, 17.5, kSuper, kSuperDark);
  SetColour(cr, Hex(0xe8b020));
  cairo_rectangle(cr, 84, 16, 4, 1.2);
  cairo_fill(cr);
}

void PaintBase(cairo_t* cr) {
  // Warship lying still: centre (89, 53), water line on the bottom row; turrets pivot at
  // (43.5, 52), (76, 47.5), (116.5, 47.5), (149.5, 52).
  Hull(cr, 1, 179, 54, 104, 108, 10);
  Portholes(cr, 16, 160, 66, 1.3, 9);
  Portholes(cr, 24, 150, 76, 1.0, 14);
  // Raised barbettes for the two middle turrets.
  Box(cr, 67, 49.5, 18, 5, kSuper, kSuperDark);
  Box(cr, 108, 49.5, 18, 5, kSuper, kSuperDark);
  // Superstructure between them: a tower bridge, a funnel and the mast.
  Box(cr, 86, 30, 21, 24.5, kSuper, kSuperDark);
  Windows(cr, 88, 106, 34, 2.6, 4.2);
  Windows(cr, 88, 106, 42, 2.6, 4.2);
  Box(cr, 89, 20, 15, 10.5, Mix(kSuper, Hex(0xffffff), 0.2), kSuper);
  Windows(cr, 90.5, 103, 23, 2.8, 3.9);
  Funnel(cr, 84, 26, 7, 31);
  Mast(cr, 96.5, 2, 20);
  SetColour(cr, Hex(0x3a3f46));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 96.5, 8);
  cairo_line_to(cr, 87, 30);
  cairo_move_to(cr, 96.5, 8);
  cairo_line_to(cr, 106, 30);
  cairo_stroke(cr);
  // Radar dish.
  SetColour(cr, Hex(0xd0d8e0));
  Ellipse(cr, 96.5, 12, 4, 1.4);
  cairo_fill(cr);
  // Anchor at the bow and a hull number.
  SetColour(cr, Hex(0x2a2f36));
  cairo_arc(cr, 166, 62, 2, 0, 2 * M_PI);
  cairo_fill(cr);
  SelectFont(cr, Font::SansBold, 9);
  SetColour(cr, Hex(0xf0f0f0), 0.9);
  TextCentred(cr, "K-7", 140, 72);
}

// A turret seen side on, pointing up with its pivot at the bottom: the piece is
// 10 x 20 centred on (cx, cy) and the barrels end `barrel` above the pivot.
void PaintTurret(cairo_t* cr, double cx, double cy, int design) {
  const double pivot = cy + 9.5;
  const double muzzle = design == 2 ? pivot - 19 : pivot - 16;
  const Rgb barrelColour = Hex(0x4a525c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  auto barrelAt = [&](double x, double w) {
    cairo_rectangle(cr, x - w / 2, muzzle, w, pivot - muzzle - 4);
    FillShaded(cr, muzzle, pivot, Mix(barrelColour, Hex(0xffffff), 0.25), barrelColour, 0.5);
  };
  if (design == 0) {
    barrelAt(cx - 1.6, 1.6);
    barrelAt(cx + 1.6, 1.6);
  } else if (design == 1) {
    barrelAt(cx, 2.4);
  } else {
    barrelAt(cx, 2.0);
    cairo_rectangle(cr, cx - 1.6, muzzle, 3.2, 2);  // muzzle brake
    FillShaded(cr, muzzle, muzzle + 2, barrelColour, barrelColour, 0.4);
  }
  // Housing at the pivot.
  const double w = design == 0 ? 9 : 8;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, pivot + 0.4);
  cairo_line_to(cr, cx - w / 2, pivot - 4);
  cairo_curve_to(cr, cx - w / 2, pivot - 7, cx + w / 2, pivot - 7, cx + w / 2, pivot - 4);
  cairo_line_to(cr, cx + w / 2, pivot + 0.4);
  cairo_close_path(cr);
  FillShaded(cr, pivot - 7, pivot, Mix(kSuper, Hex(0xffffff), 0.2), kSuperDark, 0.6);
  SetColour(cr, kStripe);
  cairo_rectangle(cr, cx - w / 2 + 1, pivot - 3, w - 2, 0.9);
  cairo_fill(cr);
}

void PaintGuns2(cairo_t* cr) {
  // Gun base: an armoured dome round (11, 11).
  cairo_pattern_t* g = cairo_pattern_create_radial(8, 7, 1, 11, 11, 10);
  const Rgb hi = Mix(kSuper, Hex(0xffffff), 0.35), lo = kHullDark;
  cairo_pattern_add_color_stop_rgb(g, 0, hi.R, hi.G, hi.B);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.R, lo.G, lo.B);
  cairo_arc(cr, 11, 11, 9.6, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  SetColour(cr, kStripe);
  cairo_arc(cr, 11, 11, 6.5, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  SetColour(cr, Hex(0x2a3038));
  cairo_rectangle(cr, 9, 1.6, 4, 4);  // mantlet facing the aim
  cairo_fill(cr);
  // Barrel centred on (26, 11): 22 long, breech at the bottom, muzzle brake at the top.
  cairo_rectangle(cr, 24.6, 1, 2.8, 20);
  FillShaded(cr, 1, 21, Hex(0x6a737e), Hex(0x3a414a), 0.5);
  cairo_rectangle(cr, 23.6, 15, 4.8, 7);
  FillShaded(cr, 15, 22, Hex(0x5a636e), Hex(0x30363e), 0.5);
  cairo_rectangle(cr, 23.8, 0.3, 4.4, 2.4);
  FillShaded(cr, 0.3, 2.7, Hex(0x5a636e), Hex(0x30363e), 0.5);
}

void PaintDamageMarks(cairo_t* cr, Random& rnd) {
  for (int k = 0; k < craft::kDamageMarks; ++k) {
    const double cx = 10 * k + 5, cy = 5;
    const int n = 7 + rnd.Int(5);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n, r = rnd.Range(2.2, 4.3);
      const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColour(cr, Hex(0x201a16), 0.75);
    cairo_fill(cr);
    Glow(cr, cx + rnd.Range(-0.8, 0.8), cy + rnd.Range(-0.8, 0.8), rnd.Range(1.5, 2.6), Hex(0x0a0806), 1);
    if (k % 3 == 0) Glow(cr, cx + rnd.Range(-1, 1), cy + rnd.Range(-1, 1), 1.6, Hex(0xff7a1a), 0.9);
    // Bent metal edges catch the light.
    SetColour(cr, Hex(0xa8b0b8), 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_arc(cr, cx, cy, rnd.Range(2.4, 3.4), rnd.Range(3.4, 4.2), rnd.Range(5.0, 6.0));
    cairo_stroke(cr);
  }
}

}  // namespace

bool PaintCraft(const PictureInfo& info, uint64_t seed, Picture24& out) {
  const std::string_view key = info.Key;
  FramePainter painter;
  Random rnd(seed, key);
  if (key == "Ship") painter = [](cairo_t* cr, int32_t, int32_t, int32_t) { PaintShip(cr); };
  else if (key == "Tank") painter = [](cairo_t* cr, int32_t, int32_t, int32_t) { PaintTank(cr); };
  else if (key == "Base") painter = [](cairo_t* cr, int32_t, int32_t, int32_t) { PaintBase(cr); };
  else if (key == "Guns")
    painter = [](cairo_t* cr, int32_t, int32_t, int32_t) {
      for (int d = 0; d < 3; ++d) PaintTurret(cr, craft::kTurretCentreU[d], craft::kTurretCentreV, d);
    };
  else if (key == "Guns2") painter = [](cairo_t* cr, int32_t, int32_t, int32_t) { PaintGuns2(cr); };
  else if (key == "Damage") painter = [&rnd](cairo_t* cr, int32_t, int32_t, int32_t) { PaintDamageMarks(cr, rnd); };
  else return false;
  out = PaintSheet(info, painter);
  return true;
}

}  // namespace kelvarn::makedata

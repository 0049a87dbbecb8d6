// A mock game frame put together from the generated pictures the way the game
// layers them (backdrop, islands, craft, aircraft, blasts, panel, top bar), so a
// person can judge whether they look right together.
#include <cmath>
#include <cstring>
#include <map>

#include "art.h"
#include "assets/manifest.h"
#include "encode.h"
#include "pictures.h"

namespace kelvarn::makedata {

namespace {

// A region of a picture as a cairo surface; with maskY >= 0 the mask rows give coverage.
cairo_surface_t* Region(const Picture24& p, int32_t x0, int32_t y0, int32_t w, int32_t h, int32_t maskX,
                        int32_t maskY) {
  // Returns a new surface that the caller owns; Blit destroys it once it has painted it.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t* c = p.Row(y0 + y) + (x0 + x) * 3;
      uint32_t a = 255;
      // The mask holds grey coverage at its own place in the same picture, so its first byte is
      // used as alpha. Without a mask, only pure black becomes transparent.
      if (maskY >= 0) a = p.Row(maskY + y)[(maskX + x) * 3];
      else if (c[0] == 0 && c[1] == 0 && c[2] == 0) a = 0;  // colour key
      // Cairo's ARGB32 stores colour premultiplied by alpha: a byte of 200 under alpha 128 becomes
      // 200 × 128 / 255 = 100.
      const uint32_t v = (a << 24) | ((c[2] * a / 255) << 16) | ((c[1] * a / 255) << 8) | (c[0] * a / 255);
      std::memcpy(data + static_cast<size_t>(y) * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(s);
  return s;
}

// Paints s so that its point (cx, cy) lands on (x, y), turned by angle radians and mirrored
// horizontally when mirror is −1. Blit destroys s, so each call needs a fresh surface.
void Blit(cairo_t* cr, cairo_surface_t* s, double x, double y, double angle = 0, double mirror = 1, double cx = -1,
          double cy = -1) {
  const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // A negative pivot means the centre: a 10×20 surface turns about (5, 10).
  if (cx < 0) cx = w / 2;
  if (cy < 0) cy = h / 2;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, mirror, 1);
  // Offsetting the source by the pivot puts the pivot at the translated origin, so the rotation
  // and the mirror both happen about it.
  cairo_set_source_surface(cr, s, -cx, -cy);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

}  // namespace

void WriteScenePreview(const std::vector<NamedPicture>& pictures, int stage, const std::string& path) {
  // Stage 2 is night; any other value draws day.
  const bool night = stage == 2;
  std::map<std::string, const Picture24*> by;
  // Lookup by name; when two pictures share a name, the last one wins.
  for (const auto& p : pictures) by[p.Name] = &p.Picture;
  auto frame = [&](const char* key, int32_t f) {
    const PictureInfo* s = FindPicture(key);
    // Cell f of a strip whose cells lie side by side in the top row, with the mask one cell height
    // below. With CellWidth 40, f = 3 reads x 120.
    return Region(*by[key], f * s->CellWidth, 0, s->CellWidth, s->CellHeight, f * s->CellWidth, s->CellHeight);
  };
  Canvas scene(800, 600);
  cairo_t* cr = scene.Cr();
  // The stage's gradient, sky at 150/255 from row 20, mountains at 414, band, panel.
  const double top[2][3] = {{45, 57, 114}, {20, 20, 60}}, bottom[2][3] = {{27, 57, 160}, {40, 40, 120}};
  const double band[2][3] = {{50, 70, 170}, {15, 15, 100}};
  // v picks the row of the colour tables and the night strips of the pictures below.
  const int v = night ? 1 : 0;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 522);
  cairo_pattern_add_color_stop_rgb(g, 0, top[v][0] / 255.0, top[v][1] / 255.0, top[v][2] / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom[v][0] / 255.0, bottom[v][1] / 255.0, bottom[v][2] / 255.0);
  cairo_rectangle(cr, 0, 0, 800, 522);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The sky is 800×450 with black keyed out, laid at y 20 at 150/255 opacity over the gradient.
  cairo_surface_t* sky = Region(*by[night ? "Sky2Fon" : "Sky1Fon"], 0, 0, 800, 450, -1, -1);
  cairo_set_source_surface(cr, sky, 0, 20);
  cairo_paint_with_alpha(cr, 150 / 255.0);
  cairo_surface_destroy(sky);
  // Mountains: day strip at y 0, night at y 180, each with its mask 90 rows lower. Pivot (0, 0)
  // makes (0, 414) the top-left corner.
  Blit(cr, Region(*by["MountainsFon_demo"], 0, 180 * v, 800, 90, 0, 180 * v + 90), 0, 414, 0, 1, 0, 0);
  // Three island pieces at x 40, 310 and 580. Piece k + 4v picks rows 0–2 by day and 4–6 at night,
  // each 50 high, with the mask 250 px to the right.
  for (int k = 0; k < 3; ++k)
    Blit(cr, Region(*by["Island_demo"], 0, (k + 4 * v) * 50, 250, 50, 250, (k + 4 * v) * 50), 40 + 270 * k, 463, 0, 1,
         0, 0);
  if (!night) {
    // The large ship on the water line at (400, 500) with its turrets.
    Blit(cr, Region(*by["Guns"], 12, 0, 10, 20, 12, 20), 400 - 75.5, 500 - 23, -0.6, 1, 5, 19);
    Blit(cr, Region(*by["Guns"], 25, 0, 10, 20, 25, 20), 400 + 55, 500 - 20.5, 0.5, 1, 5, 19);
    Blit(cr, Region(*by["Ship"], 0, 0, 180, 42, 0, 44), 400, 500, 0, 1, 90, 41);
    Blit(cr, Region(*by["Guns"], 1, 0, 10, 20, 1, 20), 400 + 44, 500 - 22, 0.3, 1, 5, 19);
  } else {
    // The gunboat, tilted a little, with its gun base and barrel.
    const double a = -0.08, px = 400 - 7 * std::cos(a) + 18.5 * std::sin(a), py = 505 - 7 * std::sin(a) - 18.5 * std::cos(a);
    Blit(cr, Region(*by["Tank"], 0, 0, 100, 28, 0, 30), 400, 505, a, 1, 50, 27);
    Blit(cr, Region(*by["Guns2"], 0, 0, 23, 23, 0, 24), px, py, 0.7, 1, 11, 11);
    // (sin 0.7, −cos 0.7) is "up" turned by 0.7 rad, so the barrel sits 14 px from the base along
    // its own aim.
    Blit(cr, Region(*by["Guns2"], 22, 0, 9, 23, 22, 24), px + 14 * std::sin(0.7), py - 14 * std::cos(0.7), 0.7, 1, 4, 11);
  }
  // The water band starts at each stage's water line and covers the lower hull.
  cairo_rectangle(cr, 0, night ? 505 : 500, 800, 32);
  cairo_set_source_rgb(cr, band[v][0] / 255.0, band[v][1] / 255.0, band[v][2] / 255.0);
  cairo_fill(cr);
  // Aircraft heading right (angle pi/2) and left (mirrored), blasts and smoke.
  Blit(cr, frame("UHelicopter1", 8 * 3 + 1), 180, 200, 1.57, 1);
  Blit(cr, frame("UHelicopter4", 5), 620, 160, -1.57, -1);
  Blit(cr, frame("UFighter1", 24), 300, 120, 1.45);
  Blit(cr, frame("UFighter5", 8), 540, 260, -1.5);
  Blit(cr, frame("UBomber2", 4), 420, 80, -1.45, -1);
  Blit(cr, frame("UBomber3", 4), 120, 340, 1.5, 1);
  Blit(cr, frame("UMissileM", 0), 500, 360, 2.6);
  Blit(cr, frame("UBombB", 0), 430, 200, 3.0);
  Blit(cr, frame("BlastB3", 3), 650, 300);
  Blit(cr, frame("BlastS2", 2), 260, 260);
  Blit(cr, frame("SmokeM", 10), 640, 320);
  Blit(cr, frame("UBonus3", 0), 700, 420);
  // Two copies of the same cell, tilted ±0.28 rad on either side of the bonus at (700, 420).
  Blit(cr, frame("UParachute", 19), 694, 401, -0.28);
  Blit(cr, frame("UParachute", 19), 706, 401, 0.28);
  Blit(cr, frame("UMineB", 0), 250, 505);
  Blit(cr, frame("Friend", 0), 120, 340);
  Blit(cr, frame("CursorD", 0), 640, 160);
  // Head-up panel (strip 1), its bars, icons and numbers; the top bar.
  Blit(cr, Region(*by["SeaFon"], 0, 136 * 2 * v, 800, 68, 0, 136 * 2 * v + 68), 0, 532, 0, 1, 0, 0);
  // Bars are keyed by black: row 0 by day, row 16 at night, and row 8 for the 230-wide bar at the
  // bottom.
  Blit(cr, Region(*by["ShipDamage"], 0, night ? 16 : 0, 200, 8, -1, -1), 10, 536, 0, 1, 0, 0);
  Blit(cr, Region(*by["ShipDamage"], 0, 8, 230, 8, -1, -1), 10, 588, 0, 1, 0, 0);
  // SBonus cells are 48×38, so (96, 152) is column 2, row 4.
  Blit(cr, Region(*by["SBonus"], 48 * 2, 38 * 4, 48, 38, -1, -1), 227 + 11, 547, 0, 1, 0, 0);
  Blit(cr, Region(*by["SBonus"], 48 * 1, 38 * 0, 48, 38, -1, -1), 0 + 11, 547, 0, 1, 0, 0);
  Blit(cr, Region(*by["SBonus"], 48 * 3, 38 * 7, 48, 38, -1, -1), 343, 547, 0, 1, 0, 0);
  const char* score = "004250";
  for (int i = 0; i < 6; ++i)
    Blit(cr, Region(*by["NumberBa"], (score[i] - '0') * 20, 0, 20, 26, -1, -1), 668 + 20 * i, 568, 0, 1, 0, 0);
  Blit(cr, Region(*by["NumberBa"], 20, 0, 20, 26, -1, -1), 528, 568, 0, 1, 0, 0);
  Blit(cr, Region(*by["NumberBa"], 40, 0, 20, 26, -1, -1), 548, 568, 0, 1, 0, 0);
  Blit(cr, Region(*by["UpBarPic"], 0, 0, 800, 20, -1, -1), 0, 0, 0, 1, 0, 0);
  // NumberUp cells are 14 px wide; x 14 and x 42 are cells 1 and 3.
  Blit(cr, Region(*by["NumberUp"], 14, 0, 14, 20, -1, -1), 140, 0, 0, 1, 0, 0);
  Blit(cr, Region(*by["NumberUp"], 42, 0, 14, 20, -1, -1), 772, 0, 0, 1, 0, 0);
  // The canvas is copied into an opaque picture because WritePng takes a Picture24.
  Picture24 out = MakePicture(800, 600);
  PutOpaque(out, scene, 0, 0, false);
  WritePng(out, path);
}

}  // namespace kelvarn::makedata

// Animations: explosions, smoke, trails, drops, sparks, flashes, shields,
// parachutes, the electric crackle, markers and pointers.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "painters.h"

namespace kelvarn::makedata {

namespace {

// Smoothstep, 3t² − 2t³: 0 at t = 0, 1 at t = 1 and flat at both ends. For example, t = 0.5 gives
// 0.5 and t = 0.25 gives 0.156. Fade builds on it, so Fade(0) = 1 and Fade(1) = 0.05.
double Smooth(double t) { return t * t * (3 - 2 * t); }
// How much of an animation is left at time t in [0, 1): never quite nothing, so
// that every frame of a sheet still shows a trace.
double Fade(double t) { return 0.05 + 0.95 * (1 - Smooth(t)); }

// A cloud of soft blobs: the shape of smoke and fireballs, fixed per sheet.
struct Blob {
  // Cloud multiplies all three by its radius, so one blob set serves every frame size and every
  // growth stage.
  double X, Y, R;  // offsets and radius as fractions of the puff's radius
};
// Each ring blob takes three draws from rnd, so this call moves rnd forward before any painter
// uses it. The core blob comes first, so Cloud paints it first and the ring goes over it.
std::vector<Blob> MakeBlobs(Random& rnd, int n) {
  // One core blob and a ring of smaller ones round it: a rounded, lumpy puff.
  std::vector<Blob> blobs{{0, 0, 0.62}};
  for (int i = 1; i < n; ++i) {
    // Angles are spread evenly over n − 1 steps and jittered by ±0.3 rad. With n = 14 that is 13
    // blobs about 27.7° apart. With n = 1 the loop does not run and only the core is left.
    const double a = 2 * kPi * i / (n - 1) + rnd.Range(-0.3, 0.3), d = rnd.Range(0.3, 0.5);
    // Distance 0.3..0.5 plus radius 0.32..0.5 keeps each blob within 1.0 of the puff radius.
    blobs.push_back({d * std::cos(a), d * std::sin(a), rnd.Range(0.32, 0.5)});
  }
  return blobs;
}

// Each blob is a radial gradient whose bright focus is shifted up and left by 0.3 of its radius.
// The gradient fades to alpha 0 at the rim, so overlapping blobs merge without hard edges.
void Cloud(cairo_t* cr, double cx, double cy, double radius, const std::vector<Blob>& blobs, Rgb colour, double alpha,
           double shade) {
  for (const auto& b : blobs) {
    const double x = cx + b.X * radius, y = cy + b.Y * radius, r = b.R * radius;
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
    const Rgb hi = Mix(colour, Hex(0xffffff), shade * 0.3), lo = Scale(colour, 1 - shade * 0.4);
    // Soft-edged blobs; stronger shading makes rounder, more modelled balls.
    cairo_pattern_add_color_stop_rgba(g, 0, hi.R, hi.G, hi.B, alpha);
    // The middle stop moves inward as shade rises: shade 0.25 puts it at 0.65, shade 0.6 at 0.51.
    cairo_pattern_add_color_stop_rgba(g, 0.35 + 0.4 * (1 - shade), lo.R, lo.G, lo.B, alpha * 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.R, lo.G, lo.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// Smoke and trail puffs: dense and small at frame 0, grown, paler and thin at the end.
void Smoke(cairo_t* cr, int32_t f, int32_t frames, int32_t s, const std::vector<Blob>& blobs, Rgb dark, Rgb light,
           double startAlpha) {
  // Divides by frames, not frames − 1, so the last frame stops just short of t = 1 and never
  // reaches the faintest stage.
  const double t = static_cast<double>(f) / frames;
  // The radius grows with √t, from 0.214·s at frame 0 towards 0.475·s. For s = 32 that is 6.8 to
  // 15.2 px. Since blobs reach at most 1.0 radius, the puff stays inside the s × s frame.
  const double r = s * 0.5 * (0.45 + 0.55 * std::sqrt(t)) * 0.95;
  // Opacity starts at 0.48 of full (0.35 + 0.65·0.2), reaches full by t = 0.1, and Fade then thins
  // it.
  const double alpha = startAlpha * Fade(t) * (0.35 + 0.65 * std::min(1.0, t * 8 + 0.2));
  Cloud(cr, s * 0.5, s * 0.5, r, blobs, Mix(dark, light, t), alpha, 0.25);
}

// Explosions: a white flash, a growing fireball, then dark smoke that thins out.
struct BlastLook {
  // Colours of the flash, the fireball and the smoke shell behind it.
  Rgb Hot, Fire, Smoke;
  double Debris;  // fraction of sparks flung out
};
// Time is f/10 whatever the sheet's frame count, so frame 5 is t = 0.5 and frame 10 would be t =
// 1.
void Explosion(cairo_t* cr, int32_t f, int32_t s, const std::vector<Blob>& blobs, const BlastLook& look,
               Random& rnd) {
  const double t = f / 10.0;
  const double c = s * 0.5;
  // The outer radius grows from 0.4 to 0.98 of the half-size.
  const double r = c * (0.4 + 0.58 * std::sqrt(t));
  // Smoke shell behind the fire.
  if (t > 0.2) Cloud(cr, c, c, r, blobs, look.Smoke, 0.85 * Fade(t) * std::min(1.0, (t - 0.2) * 4), 0.6);
  // Fire, shrinking inside the smoke as it cools.
  const double fireR = r * (1 - 0.7 * t);
  // The colour goes from hot to fire over the first 0.3, then darkens to half brightness. At t =
  // 0.15 it is halfway between hot and fire.
  const Rgb fire = t < 0.3 ? Mix(look.Hot, look.Fire, t / 0.3) : Mix(look.Fire, Scale(look.Fire, 0.5), (t - 0.3) / 0.7);
  // Opacity is 1 − t^1.5: 0.65 at t = 0.5 and 0 at t = 1.
  Cloud(cr, c, c, fireR, blobs, fire, std::max(0.0, 1 - std::pow(t, 1.5)), 0.3);
  // The white flash shows only while t < 0.35, shrinking and fading out by then.
  if (t < 0.35) Glow(cr, c, c, c * (0.7 - t), Hex(0xffffff), 1 - t / 0.35);
  // Sparks flying out.
  const int n = static_cast<int>(look.Debris * 14);
  for (int i = 0; i < n; ++i) {
    const double a = rnd.Range(0, 2 * kPi), d = r * (0.6 + 0.5 * t) * rnd.Range(0.7, 1.1);
    // The two Range draws are taken before this test, so a late frame still moves rnd forward by
    // one spark's worth.
    if (t > 0.8) break;
    // Sparks are never smaller than 0.8 px, so they stay visible on small sheets.
    Glow(cr, c + d * std::cos(a), c + d * std::sin(a), std::max(0.8, s * 0.04), look.Hot, 1 - t);
  }
}

// t = f/(frames − 1), so the last frame reaches t = 1 and the drop ends at 0.4 of its first
// radius.
void Drop(cairo_t* cr, int32_t f, int32_t frames, int32_t s, Rgb colour, double alpha, bool chip) {
  const double t = static_cast<double>(f) / (frames - 1);
  const double c = s * 0.5, r = c * (0.95 - 0.55 * t);
  // Chips are a spinning quadrilateral, turning 0.7 rad per frame and fading to half opacity. The
  // save and restore keep the rotation from reaching later drawing.
  if (chip) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, f * 0.7);
    cairo_move_to(cr, -r, -r * 0.3);
    cairo_line_to(cr, r * 0.2, -r);
    cairo_line_to(cr, r, r * 0.4);
    cairo_line_to(cr, -r * 0.3, r);
    cairo_close_path(cr);
    SetColour(cr, colour, alpha * (1 - 0.5 * t));
    cairo_fill(cr);
    cairo_restore(cr);
    return;
  }
  // Liquid drops are a shaded ball with a whitened highlight offset up and left, fading to
  // transparent at the rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.3, 0, c, c, r);
  const Rgb hi = Mix(colour, Hex(0xffffff), 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0, hi.R, hi.G, hi.B, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, colour.R, colour.G, colour.B, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.R, colour.G, colour.B, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Two glows: a coloured halo shrinking to 0.55 of the half-size and a whitened core at 0.45 of it.
void Spark(cairo_t* cr, int32_t f, int32_t frames, int32_t s, Rgb colour) {
  const double t = static_cast<double>(f) / (frames - 1);
  const double c = s * 0.5;
  Glow(cr, c, c, c * (1 - 0.45 * t), colour, 1 - t * 0.85);
  Glow(cr, c, c, c * 0.45 * (1 - 0.5 * t), Mix(colour, Hex(0xffffff), 0.8), 1 - t * 0.9);
}

// Flashes of guns and plasma, stretched along the direction of fire (up).
void Flash(cairo_t* cr, int32_t f, int32_t s, Rgb outer, Rgb inner, int rays) {
  // Time is f/15, so a 16-frame sheet ends at r = 0.4·c and the weakest fade.
  const double t = f / 15.0;
  const double c = s * 0.5, r = c * (1 - 0.6 * t), alpha = Fade(t);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  // Rays alternate full and 0.55 length and turn 0.4 rad per frame. Each ray is a kite: from the
  // centre to two half-length points 0.18 rad either side, then to the tip. All rays share one
  // path and are filled once.
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * i / rays + f * 0.4;
    const double len = r * (i % 2 ? 0.55 : 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len * std::cos(a - 0.18) * 0.5, len * std::sin(a - 0.18) * 0.5);
    cairo_line_to(cr, len * std::cos(a), len * std::sin(a));
    cairo_line_to(cr, len * std::cos(a + 0.18) * 0.5, len * std::sin(a + 0.18) * 0.5);
    cairo_close_path(cr);
  }
  SetColour(cr, outer, alpha * 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  Glow(cr, c, c, r * 0.8, outer, alpha);
  Glow(cr, c, c, r * 0.45, inner, alpha);
}

// The gradient starts at 0.55·r and is transparent at both ends, peaking at 0.8. This gives a
// bright band near the rim rather than a filled disc.
void Shield(cairo_t* cr, int32_t f, int32_t s) {
  const double t = f / 15.0;
  const double c = s * 0.5, r = c * (0.7 + 0.28 * t), alpha = Fade(t);
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, r * 0.55, c, c, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.8, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.5, 0.9, 1, 0.55 * alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Hexagon cells on the bubble.
  SetColour(cr, Hex(0xc0f4ff), 0.5 * alpha);
  // Line width follows the sheet size but never drops below 0.6 px.
  cairo_set_line_width(cr, std::max(0.6, s / 60.0));
  // Cells are s/7 across. Rows are 0.87·h apart (about √3/2) and every other row is shifted half a
  // cell, so the hexagons tile.
  const double h = s / 7.0;
  cairo_save(cr);
  cairo_arc(cr, c, c, r * 0.95, 0, 2 * kPi);
  // The clip to 0.95·r keeps the grid inside the bubble. Restore removes the clip again.
  cairo_clip(cr);
  for (double y = 0; y < s; y += h * 0.87)
    for (double x = (static_cast<int>(y / (h * 0.87)) % 2) * h * 0.5; x < s; x += h) {
      for (int k = 0; k < 6; ++k) {
        const double a = kPi / 3 * k + kPi / 6;
        const double px = x + h * 0.5 * std::cos(a), py = y + h * 0.5 * std::sin(a);
        if (k == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
  Glow(cr, c, c - r * 0.6, r * 0.35, Hex(0xffffff), 0.6 * alpha);
}

// Bolts start within 2 px of the centre and take 5 steps outward to 0.92 of the half-size. Each
// step jitters ±0.5 rad around the bolt's base angle.
void Lightning(cairo_t* cr, int32_t s, Random& rnd, double intensity, int bolts) {
  const double c = s * 0.5;
  Glow(cr, c, c, c * 0.6, Hex(0x60c0ff), 0.4 * intensity);
  for (int b = 0; b < bolts; ++b) {
    double x = c + rnd.Range(-2, 2), y = c + rnd.Range(-2, 2);
    const double a0 = rnd.Range(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
      const double d = c * 0.92 * i / steps, a = a0 + rnd.Range(-0.5, 0.5);
      x = c + d * std::cos(a);
      y = c + d * std::sin(a);
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Hex(0x4aa8ff), 0.5 * intensity);
    cairo_set_line_width(cr, 2.6);
    // The path is kept so the wide blue halo and the thin bright core follow the same zigzag.
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xeaf8ff), intensity);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  Glow(cr, c, c, c * 0.25, Hex(0xffffff), intensity);
}

void Parachute(cairo_t* cr, int32_t f, int32_t s) {
  // The canopy width and depth ease open over 17 frames. Its height rises from 6 px above the
  // bottom to y = 2.5 over the first 8 frames.
  const double open = Smooth(std::min(1.0, f / 17.0));
  const double c = s * 0.5, bottom = s - 0.5;
  const double w = 3 + (s * 0.44 - 3) * open, top = bottom - 6 - (bottom - 6 - 2.5) * std::min(1.0, f / 8.0);
  const double depth = 2 + 6 * open;
  // Lines from the canopy rim to the attachment point at the bottom centre.
  SetColour(cr, Hex(0xd8d0c0), 0.9);
  cairo_set_line_width(cr, 0.6);
  // Five lines run from the attachment point to evenly spaced points on the canopy's lower edge.
  for (int i = 0; i <= 4; ++i) {
    cairo_move_to(cr, c, bottom);
    cairo_line_to(cr, c - w + 2 * w * i / 4, top + depth);
  }
  cairo_stroke(cr);
  // Canopy: striped panels.
  for (int i = 0; i < 6; ++i) {
    const double x0 = c - w + 2 * w * i / 6, x1 = c - w + 2 * w * (i + 1) / 6;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, c - w, top + depth);
    cairo_curve_to(cr, c - w, top - depth * 0.4, c + w, top - depth * 0.4, c + w, top + depth);
    for (int k = 6; k >= 0; --k) {
      const double x = c - w + 2 * w * k / 6;
      cairo_line_to(cr, x, top + depth - (k % 2 ? 1.2 * open : 0));
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x0, 0, x1 - x0, s);
    SetColour(cr, i % 2 ? Hex(0xf2f0ea) : Hex(0xf08a24));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Only the upper curve is outlined, leaving the scalloped lower edge soft.
  cairo_new_path(cr);
  cairo_move_to(cr, c - w, top + depth);
  cairo_curve_to(cr, c - w, top - depth * 0.4, c + w, top - depth * 0.4, c + w, top + depth);
  SetColour(cr, Hex(0x6a4a2a), 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

void TargetMarker(cairo_t* cr, int32_t f, int32_t s) {
  // Time is f/9. Brackets close in from 0.66 to 0.44 of the half-size while the rotation unwinds
  // from 45° to 0.
  const double t = f / 9.0, c = s * 0.5;
  const double r = c * (0.66 - 0.22 * Smooth(t)), len = r * 0.45;
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, (1 - t) * kPi / 4);
  SetColour(cr, Hex(0xff3020), 0.9);
  cairo_set_line_width(cr, 1.6);
  // Each bracket is the top-left L turned by k quarter turns about the centre.
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * kPi / 2);
    cairo_move_to(cr, -r, -r + len);
    cairo_line_to(cr, -r, -r);
    cairo_line_to(cr, -r + len, -r);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void FriendMarker(cairo_t* cr, int32_t s) {
  // Brackets sit 2 px inside the frame edge. The chevron below uses fixed pixel positions that do
  // not scale with s.
  const double c = s * 0.5, r = c - 2, len = r * 0.35;
  SetColour(cr, Hex(0x40ff70), 0.85);
  cairo_set_line_width(cr, 1.4);
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, k * kPi / 2);
    cairo_move_to(cr, -r, -r + len);
    cairo_line_to(cr, -r, -r);
    cairo_line_to(cr, -r + len, -r);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // A small chevron over the top edge.
  cairo_move_to(cr, c - 4, 4);
  cairo_line_to(cr, c, 7.5);
  cairo_line_to(cr, c + 4, 4);
  cairo_stroke(cr);
}

void AimMark(cairo_t* cr, int32_t s) {
  const double c = s * 0.5;
  // The first pass is a dark, wide underlay and the second a thin red line over it, so the mark
  // reads on both light and dark backgrounds.
  for (int pass = 0; pass < 2; ++pass) {
    SetColour(cr, pass ? Hex(0xff4030) : Hex(0x200000), pass ? 0.95 : 0.6);
    cairo_set_line_width(cr, pass ? 1.3 : 3.0);
    cairo_arc(cr, c, c, c * 0.55, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
      const double a = k * kPi / 2;
      // The cross arms run from 0.3 to 0.9 of the half-size, leaving the centre open round the
      // dot.
      cairo_move_to(cr, c + c * 0.3 * std::cos(a), c + c * 0.3 * std::sin(a));
      cairo_line_to(cr, c + c * 0.9 * std::cos(a), c + c * 0.9 * std::sin(a));
    }
    cairo_stroke(cr);
  }
  SetColour(cr, Hex(0xffe0a0));
  cairo_arc(cr, c, c, 1.1, 0, 2 * kPi);
  cairo_fill(cr);
}

void MenuPointer(cairo_t* cr) {
  // The tip sits on pixel (4, 4): drawn at the mouse position + 12 with its centre on 16, 16.
  cairo_move_to(cr, 4, 4);
  cairo_line_to(cr, 4, 24);
  cairo_line_to(cr, 9, 19.5);
  cairo_line_to(cr, 13, 28);
  cairo_line_to(cr, 16.5, 26.5);
  cairo_line_to(cr, 12.5, 18.5);
  cairo_line_to(cr, 19, 18.5);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(4, 4, 16, 26);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.65, 0.82, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Hex(0x0a1a30));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace

// The key picks a painter. An unknown key returns false and leaves out untouched. Seeding rnd with
// the key gives each sheet its own blob shape.
bool PaintEffects(const PictureInfo& info, uint64_t seed, Picture24& out) {
  const std::string key = info.Key;
  Random rnd(seed, key);
  FramePainter painter;
  const int32_t frames = info.Frames;
  // One blob set (a core and 13 ring blobs) is held by shared_ptr and captured by every lambda.
  // All frames of a sheet therefore share one puff shape and only grow and fade it.
  auto blobs = std::make_shared<std::vector<Blob>>(MakeBlobs(rnd, 14));

  if (key == "MissileS" || key == "MissileM" || key == "MissileB") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      Smoke(cr, f, frames, s, *blobs, Hex(0xd8d4cc), Hex(0xa8acb4), 0.8);
    };
  } else if (key == "SmokeS" || key == "SmokeM" || key == "SmokeB") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      Smoke(cr, f, frames, s, *blobs, Hex(0x2a2624), Hex(0x8a8680), 0.9);
    };
  } else if (key.rfind("Blast", 0) == 0 && key.size() == 7) {
    const char size = key[5];
    const int variant = key[6] - '1';
    static const BlastLook kLooks[5] = {
        {Hex(0xfff4c0), Hex(0xff8a1a), Hex(0x3a3430), 0.6}, {Hex(0xffffe0), Hex(0xffb030), Hex(0x4a4038), 0.4},
        {Hex(0xfff0d0), Hex(0xff5a10), Hex(0x2a2420), 0.8}, {Hex(0xe8f4ff), Hex(0xffa040), Hex(0x504a46), 0.5},
        {Hex(0xffffff), Hex(0xf07020), Hex(0x302828), 1.0}};
    BlastLook look = kLooks[variant];
    if (size == 'S') look.Smoke = Hex(0x2a2828);  // flak: dark puffs
    // The spark generator is separate and shared, so each painter call continues its sequence
    // where the previous call stopped.
    auto sparkRnd = std::make_shared<Random>(seed + 17, key);
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Explosion(cr, f, s, *blobs, look, *sparkRnd); };
  } else if (key == "Foam") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      Drop(cr, f, frames, s, Hex(0xf4f8ff), 0.85, false);
    };
  } else if (key == "ParaDrop") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      Drop(cr, f, frames, s, f % 2 ? Hex(0xf08a24) : Hex(0xf2f0ea), 1, true);
    };
  } else if (key == "AlgaeDrop") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Drop(cr, f, frames, s, Hex(0x5a8a30), 0.9, false); };
  } else if (key == "IceDrop") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Drop(cr, f, frames, s, Hex(0xe0f4ff), 1, true); };
  } else if (key == "WaterDrop") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Drop(cr, f, frames, s, Hex(0xa8d0ff), 0.85, false); };
  } else if (key == "UnitDrop") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      // The colour goes yellow to orange for t < 0.5, then orange to smoke grey. At t = 0.75 it is
      // halfway between orange and grey.
      const double t = static_cast<double>(f) / (frames - 1);
      const Rgb c = t < 0.5 ? Mix(Hex(0xfff0a0), Hex(0xff6010), t * 2) : Mix(Hex(0xff6010), Hex(0x3a3430), t * 2 - 1);
      Drop(cr, f, frames, s, c, 1, true);
    };
  } else if (key == "FireGun") {
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      const double t = static_cast<double>(f) / frames;
      const Rgb c = t < 0.4 ? Mix(Hex(0xfff8d0), Hex(0xffa020), t / 0.4) : Mix(Hex(0xffa020), Hex(0xa02008), (t - 0.4) / 0.6);
      Glow(cr, s * 0.5, s * 0.5, s * 0.5 * (1 - 0.45 * t), c, Fade(t));
    };
  } else if (key == "MissileFire") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      // The radius factor 0.6 + 0.2·f is not scaled by the frame count: it reaches the full
      // half-size at f = 2.
      Glow(cr, s * 0.5, s * 0.5, s * 0.5 * (0.6 + 0.2 * f), Hex(0xff9a30), 0.9);
      Glow(cr, s * 0.5, s * 0.5, s * 0.25 * (0.6 + 0.2 * f), Hex(0xffffe0), 1);
    };
  } else if (key == "Friend") {
    painter = [](cairo_t* cr, int32_t, int32_t, int32_t s) { FriendMarker(cr, s); };
  } else if (key == "CursorD") {
    painter = [](cairo_t* cr, int32_t, int32_t, int32_t s) { AimMark(cr, s); };
  } else if (key == "Cursor2D") {
    painter = [](cairo_t* cr, int32_t, int32_t, int32_t) { MenuPointer(cr); };
  } else if (key.rfind("Spark", 0) == 0) {
    // Unmatched Spark keys get white.
    const Rgb colour = key == "SparkL"   ? Hex(0xffd040)
                       : key == "SparkR" ? Hex(0xff4a28)
                       : key == "SparkG" ? Hex(0x50ff60)
                       : key == "SparkB" ? Hex(0x50a0ff)
                                         : Hex(0xffffff);
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Spark(cr, f, frames, s, colour); };
  } else if (key == "UParachute") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { Parachute(cr, f, s); };
  } else if (key == "Electro") {
    // This generator starts from the same seed and key as rnd did, before MakeBlobs drew from it.
    // Its state carries from frame to frame.
    auto r = std::make_shared<Random>(seed, key);
    painter = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      // Brightness pulses between 0.55 and 1, and the bolt count cycles 3, 4, 5 with the frame
      // number.
      Lightning(cr, s, *r, 0.55 + 0.45 * std::abs(std::sin(f * 1.3)), 3 + f % 3);
    };
  } else if (key == "AttackW") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { TargetMarker(cr, f, s); };
  } else if (key.rfind("ShieldS", 0) == 0) {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { Shield(cr, f, s); };
  } else if (key == "HitRS" || key == "HitRB") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { Flash(cr, f, s, Hex(0xff6a20), Hex(0xfff4b0), 6); };
  } else if (key == "HitBS" || key == "HitBB") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { Flash(cr, f, s, Hex(0x4a8aff), Hex(0xe0f0ff), 6); };
  } else if (key == "HitL") {
    painter = [](cairo_t* cr, int32_t f, int32_t, int32_t s) { Flash(cr, f, s, Hex(0xc060ff), Hex(0xffffff), 8); };
  } else {
    return false;
  }
  out = PaintSheet(info, painter);
  return true;
}

}  // namespace kelvarn::makedata

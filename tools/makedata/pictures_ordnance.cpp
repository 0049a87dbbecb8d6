// Shots, bonus crates, mines, torpedoes, bombs and missiles. Everything that
// flies points up in its frame (the direction of travel at angle 0).
#include <cmath>
#include <string>

#include "painters.h"

namespace kelvarn::makedata {

namespace {

// Dark outline colour shared by every ordnance shape below.
const Rgb kOrdnanceOutline = Hex(0x141414);

// Fills the current path with a horizontal gradient from x0 to x1: 80% of c at the left edge, a
// highlight 45% toward white at 30% across, and c darkened to 45% at the right. It then strokes
// the same path with the outline. The caller must have built the path, and it is used up
// afterwards.
void Shade(cairo_t* cr, double x0, double x1, Rgb c, double outline = 0.6) {
  // Cylinder shading across the body (left lit, right dark).
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb hi = Mix(c, Hex(0xffffff), 0.45), lo = Scale(c, 0.45);
  cairo_pattern_add_color_stop_rgb(g, 0, c.R * 0.8, c.G * 0.8, c.B * 0.8);
  cairo_pattern_add_color_stop_rgb(g, 0.3, hi.R, hi.G, hi.B);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.R, lo.G, lo.B);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kOrdnanceOutline, 0.85);
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// The radial gradient's highlight is offset up and left by 0.35 r, so each ball looks lit from the
// top left.
void Ball(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  const Rgb hi = Mix(c, Hex(0xffffff), 0.5), lo = Scale(c, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.R, hi.G, hi.B);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.R, lo.G, lo.B);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kOrdnanceOutline, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

// Glowing plasma bolts: an elongated halo and a white-hot core.
void Bolt(cairo_t* cr, double s, Rgb colour, double stretch, double pulse) {
  // Translating to the frame centre and scaling x by 1 / stretch turns both glows into upright
  // ellipses. With stretch 2.2, the halo is c tall but only c / 2.2 wide. The core sits 15% of c
  // toward the nose at half the halo radius. pulse scales both radii, and restore undoes the
  // transform.
  const double c = s * 0.5;
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, 1 / stretch, 1);
  Glow(cr, 0, 0, c * pulse, colour, 1);
  Glow(cr, 0, -c * 0.15, c * 0.5 * pulse, Mix(colour, Hex(0xffffff), 0.85), 1);
  cairo_restore(cr);
}

// Draws a missile: c is the frame centre, w = s * width is the body width, and the body runs from
// y 1 to s - 2.5. At s = 32 and width 0.16, w is 5.12 and the body spans x 13.44 to 18.56. Fins
// and wings are drawn first so the body covers their roots.
void Missile(cairo_t* cr, double s, Rgb body, Rgb nose, double width, bool wings, bool twoStage, double light) {
  const double c = s * 0.5, w = s * width, top = 1, bottom = s - 2.5;
  // Fins at the tail.
  SetColour(cr, Scale(body, 0.7));
  // Tail fin trapezoid: it leaves the body 0.22 s above the bottom and widens to 1.6 w each side
  // at the bottom.
  cairo_move_to(cr, c - w * 0.5, bottom - s * 0.22);
  cairo_line_to(cr, c - w * 1.6, bottom);
  cairo_line_to(cr, c + w * 1.6, bottom);
  cairo_line_to(cr, c + w * 0.5, bottom - s * 0.22);
  cairo_close_path(cr);
  cairo_fill(cr);
  if (wings) {
    cairo_move_to(cr, c - w * 0.5, c - s * 0.05);
    cairo_line_to(cr, c - w * 2.2, c + s * 0.12);
    cairo_line_to(cr, c + w * 2.2, c + s * 0.12);
    cairo_line_to(cr, c + w * 0.5, c - s * 0.05);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Body with its nose cone.
  cairo_move_to(cr, c - w / 2, bottom);
  cairo_line_to(cr, c - w / 2, top + s * 0.25);
  cairo_curve_to(cr, c - w / 2, top + s * 0.08, c, top, c, top);
  cairo_curve_to(cr, c, top, c + w / 2, top + s * 0.08, c + w / 2, top + s * 0.25);
  cairo_line_to(cr, c + w / 2, bottom);
  cairo_close_path(cr);
  Shade(cr, c - w / 2, c + w / 2, body);
  // The nose is the same cone redrawn in the nose colour, clipped to y below top + 0.22 s. Its
  // colour therefore stops just above where the cone meets the straight body at top + 0.25 s.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, s, top + s * 0.22);
  cairo_clip(cr);
  cairo_move_to(cr, c - w / 2, top + s * 0.25);
  cairo_curve_to(cr, c - w / 2, top + s * 0.08, c, top, c, top);
  cairo_curve_to(cr, c, top, c + w / 2, top + s * 0.08, c + w / 2, top + s * 0.25);
  cairo_close_path(cr);
  Shade(cr, c - w / 2, c + w / 2, nose, 0.4);
  cairo_restore(cr);
  // A two-stage missile gets a dark 0.8-px seam just below the middle.
  if (twoStage) {
    SetColour(cr, kOrdnanceOutline);
    cairo_rectangle(cr, c - w / 2, c + s * 0.05, w, 0.8);
    cairo_fill(cr);
  }
  // Nozzle glow.
  Glow(cr, c, bottom + 1, w * 0.9, Hex(0xffb040), 0.9);
  // A positive light adds a red glow near the nose, with light as its strength.
  if (light > 0) Glow(cr, c, top + s * 0.3, w * 1.3, Hex(0xff2a1a), light);
}

void Bomb(cairo_t* cr, double s, Rgb body, Rgb band, double width, bool glow) {
  // A teardrop falling nose first (the nose is up in the frame), with box fins.
  const double c = s * 0.5, w = s * width * 0.9;
  const double top = 0.8, bottom = s - 0.8, tail = bottom - s * 0.3;
  cairo_move_to(cr, c - w * 0.12, tail);
  cairo_line_to(cr, c - w * 0.48, bottom);
  cairo_line_to(cr, c + w * 0.48, bottom);
  cairo_line_to(cr, c + w * 0.12, tail);
  cairo_close_path(cr);
  Shade(cr, c - w * 0.48, c + w * 0.48, Scale(body, 0.75), 0.5);
  // The teardrop is widest, at half w each side, at top + 0.3 s and narrows to 0.12 w each side
  // just below tail. That keeps it joined to the fin's top edge.
  cairo_move_to(cr, c, top);
  cairo_curve_to(cr, c + w * 0.5, top, c + w * 0.5, top + s * 0.22, c + w * 0.5, top + s * 0.3);
  cairo_curve_to(cr, c + w * 0.5, top + s * 0.5, c + w * 0.22, tail, c + w * 0.12, tail + s * 0.04);
  cairo_line_to(cr, c - w * 0.12, tail + s * 0.04);
  cairo_curve_to(cr, c - w * 0.22, tail, c - w * 0.5, top + s * 0.5, c - w * 0.5, top + s * 0.3);
  cairo_curve_to(cr, c - w * 0.5, top + s * 0.22, c - w * 0.5, top, c, top);
  cairo_close_path(cr);
  Shade(cr, c - w / 2, c + w / 2, body);
  SetColour(cr, band);
  // The band crosses the widest point and is at least 1 px tall even in small frames.
  cairo_rectangle(cr, c - w * 0.5, top + s * 0.3, w, std::max(1.0, s * 0.07));
  cairo_fill(cr);
  if (glow) Glow(cr, c, top + s * 0.33, w * 0.8, band, 0.7);
}

void Cluster(cairo_t* cr, double s, Rgb body, Rgb band, int n) {
  // Balls sit on a ring of radius 0.2 s starting at 0.3 rad, and a single ball sits at the centre.
  // Radius is 0.17 s for more than two balls, otherwise 0.2 s. At s = 24 and n = 4, r is 4.08,
  // with centres 4.8 px out at 0.3, 1.87, 3.44 and 5.01 rad.
  const double c = s * 0.5, r = s * (n > 2 ? 0.17 : 0.2);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n + 0.3, d = n == 1 ? 0 : s * 0.2;
    // Even-numbered balls are tinted 30% toward the band colour, and odd ones keep the body
    // colour.
    Ball(cr, c + d * std::cos(a), c + d * std::sin(a), r, i % 2 ? body : Mix(body, band, 0.3));
  }
  SetColour(cr, band);
  cairo_set_line_width(cr, std::max(0.8, s * 0.06));
  // The band ring runs through the ball centres, so it shows between the balls.
  cairo_arc(cr, c, c, s * 0.2, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Draws a mine: spikes run from 0.8 r out to 0.47 s as one path stroked once. The ball is drawn
// over their roots. A flat ellipse marks the equator. spikes 0 leaves a plain ball, and light 0
// skips the lamp and ignores lightColour.
void Mine(cairo_t* cr, double s, Rgb body, int spikes, double light, Rgb lightColour) {
  const double c = s * 0.5, r = s * 0.33;
  SetColour(cr, Scale(body, 0.6));
  cairo_set_line_width(cr, std::max(1.0, s * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < spikes; ++i) {
    const double a = 2 * kPi * i / spikes;
    cairo_move_to(cr, c + r * 0.8 * std::cos(a), c + r * 0.8 * std::sin(a));
    cairo_line_to(cr, c + s * 0.47 * std::cos(a), c + s * 0.47 * std::sin(a));
  }
  cairo_stroke(cr);
  Ball(cr, c, c, r, body);
  SetColour(cr, Scale(body, 0.5));
  cairo_set_line_width(cr, 0.6);
  Ellipse(cr, c, c, r, r * 0.3);
  cairo_stroke(cr);
  if (light > 0) {
    // The lamp is a glow plus a small ball 0.35 r above centre, its radius never below 1 px.
    Glow(cr, c, c - r * 0.35, r * 0.9, lightColour, light);
    Ball(cr, c, c - r * 0.35, std::max(1.0, r * 0.22), lightColour);
  }
}

void Torpedo(cairo_t* cr, double s, Rgb body, Rgb head) {
  const double c = s * 0.5, w = s * 0.2;
  // Calls Missile with a fixed width ratio of 0.2, two stages and no light.
  Missile(cr, s, body, head, w / s, false, true, 0);
  // Propeller at the tail instead of a flame.
  SetColour(cr, Hex(0xc8a040));
  // Missile's nozzle glow is centred at s - 1.5, inside this gold bar from s - 2.2 to s - 1.0, so
  // the bar is drawn over it.
  cairo_rectangle(cr, c - w * 1.1, s - 2.2, w * 2.2, 1.2);
  cairo_fill(cr);
}

void Crate(cairo_t* cr, double s, Rgb colour, int symbol) {
  // 14 x 12 crate around the centre; the parachute lines meet its top corners (+-5, -4).
  const double c = s * 0.5, x = c - 7, y = c - 5.5, w = 14, h = 12;
  RoundedRect(cr, x, y, w, h, 1.5);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb hi = Mix(colour, Hex(0xffffff), 0.35), lo = Scale(colour, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.R, hi.G, hi.B);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.R, lo.G, lo.B);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kOrdnanceOutline);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Symbol plate.
  SetColour(cr, Hex(0xf8f8f0));
  cairo_arc(cr, c, c + 0.5, 4.3, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.8);
  switch (symbol) {
    case 0:  // repair
    // Symbols 0 and 1 share the red cross. Symbol 1 also gets a yellow dot on the crate's
    // top-right corner at (c + 5, c - 4).
    case 1:
      SetColour(cr, Hex(0xd02020));
      cairo_rectangle(cr, c - 0.9, c - 2.8, 1.8, 6.6);
      cairo_rectangle(cr, c - 3.3, c - 0.4, 6.6, 1.8);
      cairo_fill(cr);
      if (symbol == 1) {
        SetColour(cr, Hex(0xffd020));
        cairo_arc(cr, c + 5, c - 4, 2, 0, 2 * kPi);
        cairo_fill(cr);
      }
      break;
    case 2:  // equipment: an up arrow
      SetColour(cr, Hex(0x1a60d0));
      cairo_move_to(cr, c, c - 3.2);
      cairo_line_to(cr, c + 3, c + 0.6);
      cairo_line_to(cr, c + 1, c + 0.6);
      cairo_line_to(cr, c + 1, c + 3.6);
      cairo_line_to(cr, c - 1, c + 3.6);
      cairo_line_to(cr, c - 1, c + 0.6);
      cairo_line_to(cr, c - 3, c + 0.6);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    // Any symbol above 2 gets the violet lightning shape.
    default:  // special: a lightning star
      SetColour(cr, Hex(0x8a2ad0));
      cairo_move_to(cr, c + 1, c - 3.5);
      cairo_line_to(cr, c - 2.2, c + 1);
      cairo_line_to(cr, c - 0.2, c + 1);
      cairo_line_to(cr, c - 1, c + 4);
      cairo_line_to(cr, c + 2.4, c - 0.6);
      cairo_line_to(cr, c + 0.4, c - 0.6);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
  }
}

}  // namespace

bool PaintOrdnance(const PictureInfo& info, uint64_t, Picture24& out) {
  const std::string key = info.Key;
  const int32_t kind = info.UnitKind;
  if (kind < 35 || kind > 98) return false;
  FramePainter p;
  const int32_t frames = info.Frames;
  // Brightness over one full sine cycle across the sheet, from 0.6 to 1.0. With 8 frames, frame 2
  // gives 1.0 and frame 6 gives 0.6.
  auto pulse = [frames](int32_t f) { return 0.8 + 0.2 * std::sin(2 * kPi * f / frames); };
  switch (kind) {
    case 35: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xffc040), 2.2, 1); }; break;
    case 36: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xff9a30), 2.2, 1); }; break;
    case 37: case 38: case 39: case 40: case 41:  // player's flak shells: blue-white, growing with the grade
      p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0x60c8ff), 1.8, 1); };
      break;
    case 42: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0x40ffd0), 1.5, 1); }; break;
    case 43: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xff3030), 2.0, 1); }; break;
    case 44: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xff3050), 3.0, 1); }; break;
    case 45: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xd050ff), 1.8, 1); }; break;
    case 46: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xc040ff), 2.4, 1); }; break;
    case 47: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0xff50a0), 1.6, 1); }; break;
    case 48: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bolt(cr, s, Hex(0x4a80ff), 1.1, 1); }; break;
    // These two capture pulse by copy, so their bolts grow and shrink over the frames. The other
    // bolts stay at full size.
    case 49: p = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Bolt(cr, s, Hex(0x5a9aff), 1.1, pulse(f)); }; break;
    case 50: p = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) { Bolt(cr, s, Hex(0xffe040), 1.0, pulse(f)); }; break;
    case 51:
      p = [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
        // Seeding from the frame number gives each frame its own jagged bolt, the same on every
        // run.
        Random r(static_cast<uint64_t>(f) * 7919 + 3);
        const double c = s * 0.5;
        double x = c, y = 1;
        cairo_move_to(cr, x, y);
        // The path steps down s / 6 per point with x jittered up to 0.22 s from centre, so the
        // last point can pass s - 2 by up to one step. It is stroked wide and faint in violet,
        // then thin and near white.
        while (y < s - 2) {
          y += s / 6.0;
          x = c + r.Range(-s * 0.22, s * 0.22);
          cairo_line_to(cr, x, y);
        }
        SetColour(cr, Hex(0x8a60ff), 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xf0e8ff));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      };
      break;
    case 52: case 53: case 54: case 55: {
      // Kind 52 to 55 gives symbols 0 to 3. Kind 55 therefore falls to Crate's lightning default.
      const int symbol = kind - 52;
      const Rgb colours[4] = {Hex(0xc8b080), Hex(0xe0c050), Hex(0x5a8ac8), Hex(0x9a6ac8)};
      p = [=](cairo_t* cr, int32_t, int32_t, int32_t s) { Crate(cr, s, colours[symbol], symbol); };
      break;
    }
    case 56: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Mine(cr, s, Hex(0x4a4e54), 6, 0, {}); }; break;
    case 57: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Mine(cr, s, Hex(0x3e4a3a), 8, 0.6, Hex(0xff2020)); }; break;
    case 58: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Mine(cr, s, Hex(0x2e3238), 10, 0.7, Hex(0xff2020)); }; break;
    case 59:
      p = [](cairo_t* cr, int32_t, int32_t, int32_t s) {
        Mine(cr, s, Hex(0x6a5a3a), 6, 0, {});
        SetColour(cr, Hex(0xf8e060));
        cairo_arc(cr, s * 0.5, s * 0.5, s * 0.16, 0, 2 * kPi);
        cairo_fill(cr);
        SetColour(cr, kOrdnanceOutline);
        cairo_set_line_width(cr, 0.8);
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.5, s * 0.37);
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.6, s * 0.52);
        cairo_stroke(cr);
      };
      break;
    case 60: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x4a4e54), Hex(0xd04020), 2); }; break;
    case 61: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x4a4e54), Hex(0xd04020), 4); }; break;
    case 62:
      p = [](cairo_t* cr, int32_t, int32_t, int32_t s) {
        // A spikeless, unlit mine with a red arc over its upper middle.
        Mine(cr, s, Hex(0x555a60), 0, 0, {});
        SetColour(cr, Hex(0xd02020));
        cairo_set_line_width(cr, std::max(1.2, s * 0.1));
        cairo_arc(cr, s * 0.5, s * 0.55, s * 0.18, kPi, 2 * kPi);
        cairo_stroke(cr);
      };
      break;
    case 63: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x5a4a3a), Hex(0xe0a020), 3); }; break;
    case 64:
      p = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
        // The lamp is at full strength for frames where f % 12 is 0 to 5 and at a quarter for 6 to
        // 11.
        Mine(cr, s, Hex(0x3a3e44), 8, f % 12 < 6 ? 1.0 : 0.25, Hex(0x40ff40));
      };
      break;
    case 65:
      p = [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
        const double c = s * 0.5;
        Ball(cr, c, c + s * 0.12, s * 0.3, Hex(0xd8c030));
        SetColour(cr, kOrdnanceOutline);
        cairo_set_line_width(cr, 0.9);
        cairo_move_to(cr, c, c - s * 0.15);
        cairo_line_to(cr, c, 2);
        cairo_stroke(cr);
        // Frame 0 has a red tip glow, and every other frame a blue one.
        Glow(cr, c, 2.5, s * 0.2, f ? Hex(0x40a0ff) : Hex(0xff4040), 1);
      };
      break;
    case 66: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Torpedo(cr, s, Hex(0x5a6a5a), Hex(0xd0a020)); }; break;
    case 67: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Torpedo(cr, s, Hex(0x4a5560), Hex(0xd04020)); }; break;
    case 68: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Torpedo(cr, s, Hex(0x3a3e44), Hex(0xe02020)); }; break;
    case 69: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x5a6048), Hex(0xe0c040), 0.5, false); }; break;
    case 70: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x50564a), Hex(0xe0c040), 0.5, false); }; break;
    case 71: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x3e4238), Hex(0xd04020), 0.55, false); }; break;
    case 72: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x8a2a20), Hex(0xff8a20), 0.55, true); }; break;
    case 73: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x2a6a2a), Hex(0x80ff40), 0.55, true); }; break;
    case 74: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x2a3a8a), Hex(0x40c0ff), 0.55, true); }; break;
    case 75: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x5a6048), Hex(0xe0c040), 2); }; break;
    case 76: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x5a6048), Hex(0xe0c040), 4); }; break;
    case 77:
      p = [](cairo_t* cr, int32_t, int32_t, int32_t s) {
        const double c = s * 0.5;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // A violet glow squeezed to 55% width, with a pale ball at its centre.
        cairo_scale(cr, 0.55, 1);
        Glow(cr, 0, 0, s * 0.45, Hex(0xd040ff), 1);
        cairo_restore(cr);
        Ball(cr, c, c, s * 0.15, Hex(0xf0c0ff));
      };
      break;
    case 78: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x606458), Hex(0xa0a0a0), 3); }; break;
    case 79: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x8a3a20), Hex(0xff9a30), 3); }; break;
    case 80: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x2a5a8a), Hex(0xe0f0ff), 0.6, false); }; break;
    case 81: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0xc0a020), Hex(0x60e0ff), 0.55, true); }; break;
    case 82: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Cluster(cr, s, Hex(0x2a4a6a), Hex(0xe0e0e0), 4); }; break;
    case 83: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0xa0d0e8), Hex(0xffffff), 0.55, true); }; break;
    case 84: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Bomb(cr, s, Hex(0x4a7a30), Hex(0xb0ff60), 0.6, true); }; break;
    case 85: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0xb8bcc0), Hex(0xd04020), 0.16, false, false, 0); }; break;
    case 86: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0xa8aeb4), Hex(0xd04020), 0.17, false, false, 0); }; break;
    case 87: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0x8a9098), Hex(0xc02020), 0.2, false, true, 0); }; break;
    case 88: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0xd8d8d0), Hex(0xe02040), 0.15, true, false, 0); }; break;
    case 89: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0x9aa06a), Hex(0xd0a020), 0.17, false, true, 0); }; break;
    case 90: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0x7a7060), Hex(0xe0c040), 0.22, false, true, 0); }; break;
    case 91: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0x6a6058), Hex(0xe0c040), 0.24, false, true, 0); }; break;
    case 92:
    case 93:
      // kind is captured to choose the variant: 93 is wider and two-stage.
      p = [kind](cairo_t* cr, int32_t, int32_t, int32_t s) {
        Missile(cr, s, Hex(0x6a5a80), Hex(0xe0a0ff), kind == 92 ? 0.17 : 0.2, false, kind == 93, 0);
        Glow(cr, s * 0.5, s * 0.2, s * 0.22, Hex(0xd060ff), 0.9);
      };
      break;
    case 94: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0xc0c4c8), Hex(0x404850), 0.16, true, false, 0); }; break;
    case 95: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0x2a3e5a), Hex(0x80c0ff), 0.17, true, false, 0); }; break;
    case 96: p = [](cairo_t* cr, int32_t, int32_t, int32_t s) { Missile(cr, s, Hex(0xd07a20), Hex(0x402010), 0.17, false, false, 0); }; break;
    case 97:
      p = [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
        // The nose light is bright while f % 10 is 0 to 4 and dim for 5 to 9.
        Missile(cr, s, Hex(0x9aa0a8), Hex(0xc02020), 0.18, false, true, f % 10 < 5 ? 1.0 : 0.15);
      };
      break;
    case 98:
      p = [=](cairo_t* cr, int32_t f, int32_t, int32_t s) {
        Missile(cr, s, Hex(0x5a4a70), Hex(0xe0a0ff), 0.18, false, false, 0);
        // A violet glow near the nose whose radius follows pulse.
        Glow(cr, s * 0.5, s * 0.22, s * 0.3 * pulse(f), Hex(0xc060ff), 0.9);
      };
      break;
    default: return false;
  }
  // A valid kind always has a painter here, since the switch handles every value in 35 to 98.
  out = PaintSheet(info, p);
  return true;
}

}  // namespace kelvarn::makedata

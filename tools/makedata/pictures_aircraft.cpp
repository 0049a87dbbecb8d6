// Aircraft sheets: helicopters (turn x rotor frames), fighters (roll cycle),
// bombers (bank frames) and the wreckage sheet with three pieces of each.
#include <cmath>
#include <string_view>

#include "model3d.h"
#include "painters.h"

namespace kelvarn::makedata {

namespace {

// The plate is drawn once as given and once with Z negated, giving a symmetric left and right
// pair; pts is taken by value, so the caller's list is unchanged.
void Mirrored(Model& m, std::vector<V3> pts, Rgb c, int part = 1) {
  m.Plate(pts, c, part);
  for (auto& p : pts) p.Z = -p.Z;
  m.Plate(pts, c, part);
}

// Draws a 16-sided polygon of radius r; axis 1 lies in the X-Z plane, and any other axis in the
// X-Y plane.
void Disc(Model& m, V3 centre, double r, int axis, Rgb c, double alpha, int part) {
  std::vector<V3> pts;
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * kPi * i / 16;
    V3 p = centre;
    if (axis == 1) {  // horizontal disc (main rotor)
      p.X += r * std::cos(a);
      p.Z += r * std::sin(a);
    } else {  // vertical disc in the X-Y plane (tail rotor)
      p.X += r * std::cos(a);
      p.Y += r * std::sin(a);
    }
    pts.push_back(p);
  }
  m.Plate(pts, c, part, alpha);
}

// Model A: a slim attack helicopter with stub wings and rocket pods.
Model AttackHelicopter(double rotorPhase, bool blurOnly) {
  Model m;
  const Rgb body = Hex(0x5d6b4c), dark = Hex(0x2b3024), glass = Hex(0x7cc8f0), red = Hex(0xc8322a);
  // The last argument is the part: 0 is the nose and canopy, 1 the middle with skids, wings and
  // rotor, and 2 the tail. PaintWreckPiece draws one part at a time, so moving a primitive to
  // another part changes which wreck piece shows it.
  m.Line({0.28, -0.3, 0.13}, {-0.3, -0.3, 0.13}, 0.035, dark, 1);
  m.Line({0.28, -0.3, -0.13}, {-0.3, -0.3, -0.13}, 0.035, dark, 1);
  m.Line({0.15, -0.3, 0.13}, {0.12, -0.08, 0.08}, 0.03, dark, 1);
  m.Line({-0.18, -0.3, 0.13}, {-0.15, -0.08, 0.08}, 0.03, dark, 1);
  m.Line({0.15, -0.3, -0.13}, {0.12, -0.08, -0.08}, 0.03, dark, 1);
  m.Line({-0.18, -0.3, -0.13}, {-0.15, -0.08, -0.08}, 0.03, dark, 1);
  m.Tube(0.52, -0.22, 0.09, 0.16, 0, 0, body, 10);
  m.Sphere({0.56, -0.04, 0}, 0.07, dark, 0);  // chin gun
  m.Sphere({0.36, 0.1, 0}, 0.09, glass, 0, true);
  m.Sphere({0.2, 0.13, 0}, 0.1, glass, 0, true);
  m.Sphere({-0.02, 0.15, 0}, 0.12, body, 1);
  m.Tube(-0.2, -0.88, 0.075, 0.035, 0.05, 0, body, 12);
  m.Plate({{-0.8, 0.05, 0}, {-0.92, 0.3, 0}, {-0.99, 0.3, 0}, {-0.94, 0.02, 0}}, body, 2);
  Mirrored(m, {{-0.66, 0.04, 0.02}, {-0.7, 0.04, 0.17}, {-0.77, 0.04, 0.17}, {-0.76, 0.04, 0.02}}, body, 2);
  Disc(m, {-0.92, 0.2, 0.07}, 0.13, 2, Hex(0x303030), 0.3, 2);
  Mirrored(m, {{0.1, -0.03, 0.12}, {0.06, -0.05, 0.34}, {-0.08, -0.05, 0.34}, {-0.1, -0.03, 0.12}}, body, 1);
  m.Tube(0.16, -0.1, 0.045, 0.045, -0.1, 0.3, dark, 5, 1);
  m.Tube(0.16, -0.1, 0.045, 0.045, -0.1, -0.3, dark, 5, 1);
  m.Sphere({0.05, 0.02, 0.165}, 0.045, red, 1);
  m.Sphere({0.05, 0.02, -0.165}, 0.045, red, 1);
  m.Sphere({0.0, 0.28, 0}, 0.045, dark, 1);
  // Without blades (blurOnly) the disc is more opaque, at 0.3, so it still reads as a rotor; with
  // blades it is a faint 0.14 under them.
  Disc(m, {0.0, 0.31, 0}, 0.78, 1, Hex(0x202020), blurOnly ? 0.3 : 0.14, 1);
  if (!blurOnly)
    for (int k = 0; k < 4; ++k) {
      // Four blades sit 90° apart and are turned by rotorPhase. Because the pattern repeats every
      // π/2, the sheet's phases 0, π/6 and π/3 are three even steps of one cycle.
      const double a = rotorPhase + k * kPi / 2;
      m.Line({0, 0.31, 0}, {0.78 * std::cos(a), 0.31, 0.78 * std::sin(a)}, 0.05, Hex(0x1a1a1a), 1);
    }
  return m;
}

// Model B: a heavy gunship with a twin-engine hump, side guns and a blurred rotor.
Model Gunship() {
  // There is no rotor phase, because the rotor is always a blurred disc, so the gunship's frames
  // differ only by heading.
  Model m;
  const Rgb body = Hex(0x4c5866), dark = Hex(0x23282e), glass = Hex(0x8fd4ff), orange = Hex(0xe0902a);
  m.Line({0.3, -0.32, 0.16}, {-0.35, -0.32, 0.16}, 0.04, dark, 1);
  m.Line({0.3, -0.32, -0.16}, {-0.35, -0.32, -0.16}, 0.04, dark, 1);
  m.Line({0.1, -0.32, 0.16}, {0.1, -0.1, 0.1}, 0.035, dark, 1);
  m.Line({-0.2, -0.32, 0.16}, {-0.2, -0.1, 0.1}, 0.035, dark, 1);
  m.Line({0.1, -0.32, -0.16}, {0.1, -0.1, -0.1}, 0.035, dark, 1);
  m.Line({-0.2, -0.32, -0.16}, {-0.2, -0.1, -0.1}, 0.035, dark, 1);
  m.Tube(0.5, -0.3, 0.14, 0.21, 0, 0, body, 10);
  m.Sphere({0.45, 0.08, 0}, 0.12, glass, 0, true);
  m.Sphere({0.3, 0.13, 0}, 0.12, glass, 0, true);
  m.Sphere({0.04, 0.2, 0.07}, 0.1, dark, 1);
  m.Sphere({0.04, 0.2, -0.07}, 0.1, dark, 1);
  m.Sphere({-0.12, 0.2, 0.07}, 0.09, body, 1);
  m.Sphere({-0.12, 0.2, -0.07}, 0.09, body, 1);
  m.Tube(-0.3, -0.95, 0.1, 0.05, 0.07, 0, body, 12);
  m.Plate({{-0.85, 0.05, 0}, {-0.98, 0.36, 0}, {-1.06, 0.36, 0}, {-1.0, 0.02, 0}}, body, 2);
  Disc(m, {-0.99, 0.26, 0.08}, 0.15, 2, Hex(0x303030), 0.3, 2);
  Mirrored(m, {{0.05, -0.05, 0.18}, {0.0, -0.06, 0.42}, {-0.14, -0.06, 0.42}, {-0.16, -0.05, 0.18}}, body, 1);
  m.Line({0.25, -0.1, 0.42}, {-0.1, -0.1, 0.42}, 0.05, dark, 1);
  m.Line({0.25, -0.1, -0.42}, {-0.1, -0.1, -0.42}, 0.05, dark, 1);
  m.Sphere({0.62, -0.06, 0}, 0.07, dark, 0);
  m.Sphere({-0.05, 0.04, 0.205}, 0.05, orange, 1);
  m.Sphere({-0.05, 0.04, -0.205}, 0.05, orange, 1);
  m.Sphere({0.0, 0.33, 0}, 0.05, dark, 1);
  Disc(m, {0.0, 0.36, 0}, 0.85, 1, Hex(0x1c1c1c), 0.32, 1);
  return m;
}

// Wing shape as used by Fighter: WingRoot is the root's leading-edge X, Sweep is how far the tip's
// leading edge sits behind it, WingTip is the tip chord, and WingSpan is the tip's Z.
struct FighterLook {
  Rgb Body, Accent, Dark;
  double WingSpan, WingRoot, WingTip, Sweep;
  bool TwinTail, Canard;
};

Model Fighter(const FighterLook& k) {
  Model m;
  const Rgb glass = Hex(0x86d0ff), flame = Hex(0xffb040);
  m.Tube(0.95, 0.55, 0.02, 0.085, 0, 0, k.Accent, 6);
  m.Tube(0.5, -0.75, 0.09, 0.11, 0, 0, k.Body, 14);
  m.Sphere({-0.82, 0, 0}, 0.085, k.Dark, 2);
  m.Sphere({-0.9, 0, 0}, 0.06, flame, 2);
  m.Sphere({0.38, 0.085, 0}, 0.075, glass, 0, true);
  m.Sphere({0.26, 0.09, 0}, 0.075, glass, 0, true);
  const double r = k.WingRoot, t = k.WingTip;
  // The wing quad runs from the leading root (r, 0.08) to the leading tip and the trailing tip,
  // and back to the trailing root at -0.45. With kFighter1 the tip lies at x from -0.25 to -0.39
  // with z = 0.62.
  Mirrored(m, {{r, 0, 0.08}, {r - k.Sweep, 0, k.WingSpan}, {r - k.Sweep - t, 0, k.WingSpan}, {-0.45, 0, 0.08}},
           k.Body, 1);
  // The accent band covers the outer 0.1 of the wing, raised 0.005 in Y so that it lies over the
  // wing.
  Mirrored(m, {{r - k.Sweep, 0.005, k.WingSpan}, {r - k.Sweep - t, 0.005, k.WingSpan},
               {r - k.Sweep - t + 0.03, 0.005, k.WingSpan - 0.1}, {r - k.Sweep + 0.02, 0.005, k.WingSpan - 0.1}},
           k.Accent, 1);
  Mirrored(m, {{-0.55, 0, 0.08}, {-0.78, 0, 0.32}, {-0.86, 0, 0.32}, {-0.8, 0, 0.08}}, k.Body, 2);
  if (k.Canard) Mirrored(m, {{0.55, 0.02, 0.07}, {0.45, 0.02, 0.24}, {0.4, 0.02, 0.24}, {0.38, 0.02, 0.07}}, k.Body, 0);
  if (k.TwinTail) {
    // The twin fins start at z ±0.1 and splay out to ±0.16 at their tops.
    for (double z : {0.1, -0.1})
      m.Plate({{-0.42, 0.06, z}, {-0.7, 0.38, z * 1.6}, {-0.8, 0.38, z * 1.6}, {-0.78, 0.06, z}}, k.Body, 2);
  } else {
    m.Plate({{-0.4, 0.07, 0}, {-0.72, 0.46, 0}, {-0.84, 0.46, 0}, {-0.8, 0.07, 0}}, k.Body, 2);
    m.Plate({{-0.7, 0.38, 0.005}, {-0.72, 0.46, 0.005}, {-0.84, 0.46, 0.005}, {-0.82, 0.38, 0.005}}, k.Accent, 2);
  }
  return m;
}

struct BomberLook {
  Rgb Body, Accent, Dark;
  double Length, WingSpan, WingChord, Radius;
  int Engines;
  bool Stripe;
};

Model Bomber(const BomberLook& k) {
  Model m;
  const Rgb glass = Hex(0x86d0ff);
  const double L = k.Length;
  // The fuselage is three tubes: a nose taper from 0.52L to 0.38L, the body to -0.4L, and a tail
  // cone to -0.5L.
  m.Tube(L * 0.52, L * 0.38, k.Radius * 0.4, k.Radius, 0, 0, k.Body, 5);
  m.Tube(L * 0.38, -L * 0.4, k.Radius, k.Radius * 0.8, 0, 0, k.Body, 16);
  m.Tube(-L * 0.4, -L * 0.5, k.Radius * 0.8, k.Radius * 0.4, 0.02, 0, k.Body, 4);
  m.Sphere({L * 0.43, k.Radius * 0.55, 0}, k.Radius * 0.55, glass, 0, true);
  m.Sphere({L * 0.5, 0, 0}, k.Radius * 0.45, glass, 0, true);
  const double wx = L * 0.08;
  Mirrored(m, {{wx, 0, k.Radius * 0.6}, {wx - 0.12, 0, k.WingSpan}, {wx - 0.12 - k.WingChord * 0.6, 0, k.WingSpan},
               {wx - k.WingChord, 0, k.Radius * 0.6}},
           k.Body, 1);
  // Engines are added in mirrored pairs, Engines / 2 of them, at 0.35 and then 0.65 of the span,
  // each pair 0.05 further back; kBomber2 with 4 engines gets both pairs.
  for (int e = 0; e < k.Engines / 2; ++e) {
    const double z = k.WingSpan * (0.35 + 0.3 * e);
    for (double s : {1.0, -1.0}) {
      m.Tube(wx + 0.12 - 0.05 * e, wx - 0.2 - 0.05 * e, 0.055, 0.05, -0.05, z * s, k.Dark, 5, 1);
      m.Sphere({wx + 0.14 - 0.05 * e, -0.05, z * s}, 0.04, Hex(0x555555), 1);
    }
  }
  Mirrored(m, {{-L * 0.36, 0.02, 0.05}, {-L * 0.46, 0.02, L * 0.2}, {-L * 0.52, 0.02, L * 0.2}, {-L * 0.5, 0.02, 0.05}},
           k.Body, 2);
  m.Plate({{-L * 0.3, k.Radius * 0.6, 0}, {-L * 0.46, k.Radius * 3.2, 0}, {-L * 0.54, k.Radius * 3.2, 0},
           {-L * 0.5, k.Radius * 0.4, 0}},
          k.Body, 2);
  m.Plate({{-L * 0.44, k.Radius * 2.6, 0.005}, {-L * 0.46, k.Radius * 3.2, 0.005}, {-L * 0.54, k.Radius * 3.2, 0.005},
           {-L * 0.53, k.Radius * 2.6, 0.005}},
          k.Accent, 2);
  // The stripe plates sit at 1.01 of the radius at the top, so they stay just outside the fuselage
  // on each side.
  if (k.Stripe)
    for (double z : {1.0, -1.0})
      m.Plate({{0.05, k.Radius * 0.2, z * k.Radius * 1.01}, {-0.1, k.Radius * 0.2, z * k.Radius * 1.01},
               {-0.1, -k.Radius * 0.5, z * k.Radius * 0.9}, {0.05, -k.Radius * 0.5, z * k.Radius * 0.9}},
              k.Accent, 1);
  return m;
}

// The fields are in declaration order: body, accent, dark, span, root, tip, sweep, twin tail,
// canard.
const FighterLook kFighter1{Hex(0x8391a0), Hex(0xc23a2e), Hex(0x33383f), 0.62, 0.3, 0.14, 0.55, false, false};
const FighterLook kFighter2{Hex(0x5c6068), Hex(0xd8a020), Hex(0x2a2c30), 0.72, 0.32, 0.2, 0.5, true, false};
const FighterLook kFighter3{Hex(0xb09a68), Hex(0x6a7d3c), Hex(0x3f3828), 0.55, 0.15, 0.16, 0.38, false, true};
const FighterLook kFighter5{Hex(0x4d6a46), Hex(0xe0e0e0), Hex(0x243020), 0.7, 0.35, 0.22, 0.45, true, true};

const BomberLook kBomber1{Hex(0x50565f), Hex(0xc23a2e), Hex(0x2a2e34), 1.7, 1.0, 0.32, 0.13, 2, false};
const BomberLook kBomber2{Hex(0x60564a), Hex(0xd8a020), Hex(0x302a24), 1.8, 1.15, 0.36, 0.15, 4, false};
const BomberLook kBomber3{Hex(0xc4ccd4), Hex(0x2f9a48), Hex(0x5a6470), 1.6, 1.0, 0.34, 0.16, 2, true};
const BomberLook kBomber5{Hex(0x3f4650), Hex(0x9a2a2a), Hex(0x22262c), 1.5, 0.75, 0.5, 0.11, 2, false};

// Half the cell minus a 1.2 px margin, divided by the model's extent; for a 48 px cell and an
// extent of 1 this gives 22.8 px per model unit.
double FitScale(const Model& m, int32_t s) { return (s * 0.5 - 1.2) / m.Extent(); }

// Orientation of frame f of each family.
Orientation HelicopterTurn(int32_t turnFrame) { return {kPi * turnFrame / 17.0, 0.15, 0.08}; }
// The second component advances by 2π/32 per frame and is 0.35 at frame 24, so 32 frames make one
// full roll.
Orientation FighterRoll(int32_t f) { return {0, 2 * kPi * (f - 24) / 32.0 + 0.35, 0}; }
// Steps of 0.0625 around 0.5 at frame 4: frame 0 gives 0.25 and frame 8 gives 0.75.
Orientation BomberBank(int32_t f) { return {0, (f - 4) * 0.0625 + 0.5, 0}; }

// The default branch covers kind 33 and any other kind not listed, so they all get kBomber5.
Model ModelOfKind(int32_t kind, double rotorPhase) {
  switch (kind) {
    case 18: return AttackHelicopter(rotorPhase, false);
    case 21: return Gunship();
    case 22: return Fighter(kFighter1);
    case 23: return Fighter(kFighter2);
    case 24: return Fighter(kFighter3);
    case 26: return Fighter(kFighter5);
    case 29: return Bomber(kBomber1);
    case 30: return Bomber(kBomber2);
    case 31: return Bomber(kBomber3);
    default: return Bomber(kBomber5);
  }
}

// Uses the cell height of the first manifest entry with this unit kind, or 48 when there is none.
int32_t SizeOfKind(int32_t kind) {
  for (const auto& p : PictureManifest())
    if (p.UnitKind == kind) return p.CellHeight;
  return 48;
}

// One wreck piece: a part of the aircraft as seen level, burnt, with glowing edges.
void PaintWreckPiece(cairo_t* cr, int32_t kind, int32_t part, int32_t s, Random& rnd) {
  // A fixed rotor phase is used; helicopters (kinds below 22) get a tilt of 0.15, and all other
  // aircraft get 0.35.
  const Model m = ModelOfKind(kind, 0.4);
  const Orientation o = kind < 22 ? Orientation{0, 0.15, 0} : Orientation{0, 0.35, 0};
  // Fit the piece into the frame at the aircraft's own scale when it fits.
  double scale = FitScale(m, SizeOfKind(kind));
  // The bounds in model X and Y of only this part's primitives, widened by each primitive's
  // radius; Z and the orientation are not taken into account.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const auto& p : m.Prims)
    if (p.Part == part)
      for (const auto& v : p.Points) {
        minX = std::min(minX, v.X - p.Radius), maxX = std::max(maxX, v.X + p.Radius);
        minY = std::min(minY, v.Y - p.Radius), maxY = std::max(maxY, v.Y + p.Radius);
      }
  // Y is weighted by 1.2. If the part has no primitives, the differences are negative and 0.1
  // keeps the extent positive.
  const double extent = std::max({maxX - minX, (maxY - minY) * 1.2, 0.1});
  // The aircraft's own scale is kept unless the piece would then be wider than s - 3 px.
  scale = std::min(scale, (s - 3.0) / extent);
  cairo_save(cr);
  cairo_translate(cr, s * 0.5, s * 0.5);
  cairo_rotate(cr, rnd.Range(-0.5, 0.5));
  // The piece's centre times the scale is passed as an offset, so that the part itself, and not
  // the whole aircraft, lands in the middle of the rotated cell.
  RenderModel(cr, m, o, (minY + maxY) * 0.5 * scale, (minX + maxX) * 0.5 * scale, scale, part, 0.55);
  cairo_restore(cr);
  // Soot and embers only where the piece is.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (int i = 0; i < 6; ++i) Glow(cr, rnd.Range(2, s - 2), rnd.Range(2, s - 2), rnd.Range(2, 5), Hex(0x100c08), 0.8);
  for (int i = 0; i < 3; ++i) Glow(cr, rnd.Range(3, s - 3), rnd.Range(3, s - 3), rnd.Range(1.5, 3), Hex(0xff8a20), 0.9);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Loose debris: bent plates and struts.
void PaintDebris(cairo_t* cr, int32_t s, Random& rnd) {
  const Rgb metal = Mix(Hex(0x6a6f76), Hex(0x2a2622), rnd.Real());
  const int n = 4 + rnd.Int(4);
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    // The vertices are at evenly spaced angles, jittered by up to 0.3 rad, with radii of 18–42% of
    // the cell and y squashed to between 0.4 and 1 of its size, which makes an irregular,
    // flattened fragment.
    const double a = 2 * kPi * i / n + rnd.Range(-0.3, 0.3), r = rnd.Range(s * 0.18, s * 0.42);
    const double x = s * 0.5 + r * std::cos(a), y = s * 0.5 + r * std::sin(a) * rnd.Range(0.4, 1.0);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, s, s);
  const Rgb hi = Mix(metal, Hex(0xffffff), 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.R, hi.G, hi.B);
  cairo_pattern_add_color_stop_rgb(g, 1, metal.R * 0.5, metal.G * 0.5, metal.B * 0.5);
  cairo_set_source(cr, g);
  // fill_preserve keeps the path so that the same outline is stroked next; the pattern is released
  // once it has been used.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Hex(0x15110d), 0.9);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  Glow(cr, rnd.Range(s * 0.3, s * 0.7), rnd.Range(s * 0.3, s * 0.7), s * 0.25, Hex(0xff7a18), 0.8);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

// Aircraft sheets are picked by UnitKind and the wreck sheet by key; for any other picture this
// returns false, so PaintPicture tries the next painter.
bool PaintAircraft(const PictureInfo& info, uint64_t seed, Picture24& out) {
  const std::string_view key = info.Key;
  const int32_t kind = info.UnitKind;
  if (kind == 18) {
    // Frames come in triples per heading: frame f uses rotor step f % 3 and heading f / 3, so
    // frame 7 is heading 2 at phase π/3. A heading step is π/17.
    out = PaintSheet(info, [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      const Model m = AttackHelicopter(kPi / 6 * (f % 3), false);
      RenderModel(cr, m, HelicopterTurn(f / 3), s * 0.5, s * 0.5, FitScale(m, s));
    });
    return true;
  }
  if (kind == 21) {
    out = PaintSheet(info, [](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      const Model m = Gunship();
      RenderModel(cr, m, HelicopterTurn(f), s * 0.5, s * 0.5, FitScale(m, s));
    });
    return true;
  }
  if (kind == 22 || kind == 23 || kind == 24 || kind == 26) {
    out = PaintSheet(info, [kind](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      const Model m = ModelOfKind(kind, 0);
      RenderModel(cr, m, FighterRoll(f), s * 0.5, s * 0.5, FitScale(m, s));
    });
    return true;
  }
  if (kind == 29 || kind == 30 || kind == 31 || kind == 33) {
    out = PaintSheet(info, [kind](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      const Model m = ModelOfKind(kind, 0);
      RenderModel(cr, m, BomberBank(f), s * 0.5, s * 0.5, FitScale(m, s));
    });
    return true;
  }
  if (key == "UUnitDrop") {
    // A single Random, seeded from the seed and the key, is captured by reference and used frame
    // by frame, so each piece depends on all the draws made in the frames before it.
    Random rnd(seed, key);
    const auto kinds = WreckKinds();
    out = PaintSheet(info, [&](cairo_t* cr, int32_t f, int32_t, int32_t s) {
      // Each wreck kind gets three frames for its parts 0, 1 and 2 (frame 4 is part 1 of
      // kinds[1]), and every frame after them is loose debris.
      if (f < static_cast<int32_t>(kinds.size()) * 3) PaintWreckPiece(cr, kinds[f / 3], f % 3, s, rnd);
      else PaintDebris(cr, s, rnd);
    });
    return true;
  }
  return false;
}

}  // namespace kelvarn::makedata

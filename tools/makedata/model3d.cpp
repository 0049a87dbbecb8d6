/*
 * Builds aircraft from spheres, flat plates and lines and paints them as sprites from any
 * orientation. Each builder method appends one Prim (Tube appends several) tagged with the wreck
 * piece it belongs to. RenderModel turns every point into view space, gives each primitive a
 * depth, sorts them far to near and paints them in that order, so nearer shapes cover farther
 * ones. Spheres get a radial gradient, plates a flat shade from their normal and the fixed light,
 * and lines a round-capped stroke. Charring mixes every colour toward soot, and onlyPart skips
 * every primitive of the other pieces.
 */
#include "model3d.h"

#include <algorithm>
#include <cmath>

namespace kelvarn::makedata {

void Model::Sphere(V3 c, double r, Rgb colour, int part, bool glass) {
  Prim p;
  p.Kind = Prim::Type::Sphere;
  p.Points = {c};
  p.Radius = r;
  p.Colour = colour;
  p.Glass = glass;
  p.Part = part;
  Prims.push_back(std::move(p));
}

void Model::Plate(std::vector<V3> points, Rgb colour, int part, double alpha) {
  Prim p;
  p.Kind = Prim::Type::Plate;
  p.Points = std::move(points);
  p.Colour = colour;
  p.Part = part;
  p.Alpha = alpha;
  Prims.push_back(std::move(p));
}

void Model::Line(V3 a, V3 b, double width, Rgb colour, int part, double alpha) {
  Prim p;
  p.Kind = Prim::Type::Line;
  p.Points = {a, b};
  p.Radius = width;
  p.Colour = colour;
  p.Part = part;
  p.Alpha = alpha;
  Prims.push_back(std::move(p));
}

// Lays steps + 1 spheres evenly from x0 to x1, so both ends are included. With part = -1 each
// sphere's piece comes from its x; for example x0 = 1, x1 = -1, steps = 4 gives x = 1, 0.5, 0,
// -0.5, -1 and pieces 0, 0, 1, 2, 2.
void Model::Tube(double x0, double x1, double r0, double r1, double y, double z, Rgb colour, int steps, int part) {
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double x = x0 + (x1 - x0) * t;
    // Front third, middle and tail third of the whole aircraft become the three wreck pieces.
    const int p = part >= 0 ? part : (x > 0.2 ? 0 : (x < -0.25 ? 2 : 1));
    Sphere({x, y, z}, r0 + (r1 - r0) * t, colour, p);
  }
}

// Adds each primitive's Radius to its points' distances, so sphere surfaces and line widths count
// and plates count only their corners; callers can use the result to size the scale.
double Model::Extent() const {
  double e = 0;
  for (const auto& p : Prims)
    for (const auto& v : p.Points) e = std::max(e, std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z) + p.Radius);
  return e;
}

namespace {

struct Turned {
  V3 V;  // view space: X along sprite up, Y along sprite left, Z toward the viewer
};

// Each step is a plain 2-D rotation in one plane, so lengths are kept; changing the order changes
// the pose, because the rotations do not commute.
V3 Turn(const V3& p, const Orientation& o) {
  // Pitch about Z, roll about X, then yaw about Y.
  double x = p.X * std::cos(o.Pitch) - p.Y * std::sin(o.Pitch);
  double y = p.X * std::sin(o.Pitch) + p.Y * std::cos(o.Pitch);
  double z = p.Z;
  const double y2 = y * std::cos(o.Roll) - z * std::sin(o.Roll);
  const double z2 = y * std::sin(o.Roll) + z * std::cos(o.Roll);
  y = y2;
  z = z2;
  const double x3 = x * std::cos(o.Yaw) - z * std::sin(o.Yaw);
  const double z3 = x * std::sin(o.Yaw) + z * std::cos(o.Yaw);
  return {x3, y, z3};
}

// A zero vector comes back as +Z, facing the viewer, so a degenerate plate still gets a usable
// normal.
V3 Normalise(V3 v) {
  const double l = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  return l > 0 ? V3{v.X / l, v.Y / l, v.Z / l} : V3{0, 0, 1};
}

// Light from above (view +Y, the world's up once the sprite is turned into flight),
// a little from the front and from the viewer.
const V3 kLight = Normalise({0.25, 0.8, 0.55});

}  // namespace

// Draws in model units times scale; the frame size is not checked, so the caller must pick a scale
// that fits the model's Extent.
void RenderModel(cairo_t* cr, const Model& model, const Orientation& o, double cx, double cy, double scale,
                 int onlyPart, double charring) {
  struct Item {
    const Prim* P;
    std::vector<V3> Pts;
    double Depth;
  };
  std::vector<Item> items;
  for (const auto& p : model.Prims) {
    if (onlyPart >= 0 && p.Part != onlyPart) continue;
    Item it{&p, {}, 0};
    for (const auto& v : p.Points) {
      it.Pts.push_back(Turn(v, o));
      // Depth is the mean view Z of the points; larger Z is nearer the viewer.
      it.Depth += it.Pts.back().Z;
    }
    it.Depth /= static_cast<double>(it.Pts.size());
    // Nudges spheres slightly forward so that, at equal centre depth, a sphere paints over a plate
    // and is not hidden by it.
    if (p.Kind == Prim::Type::Sphere) it.Depth += p.Radius * 0.3;
    items.push_back(std::move(it));
  }
  // Ascending depth paints the farthest primitive first; the stable sort keeps insertion order
  // among equal depths, so frames do not flicker between ties.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Depth < b.Depth; });
  // Sprite coordinates: view X (forward) goes up, view Y (top) goes left.
  auto sx = [&](const V3& v) { return cx - v.Y * scale; };
  // For example, with scale 10 a view point (1, 0, 0) lands at (cx, cy - 10), straight up, and (0,
  // 1, 0) at (cx - 10, cy), to the left.
  auto sy = [&](const V3& v) { return cy - v.X * scale; };
  const Rgb soot = Hex(0x1c1814);
  for (const auto& it : items) {
    const Prim& p = *it.P;
    Rgb base = charring > 0 ? Mix(p.Colour, soot, charring) : p.Colour;
    if (p.Kind == Prim::Type::Sphere) {
      // The 0.4 pixel floor keeps distant or tiny spheres from vanishing.
      const double x = sx(it.Pts[0]), y = sy(it.Pts[0]), r = std::max(p.Radius * scale, 0.4);
      // Highlight toward the light as seen in the frame.
      const double hx = x - kLight.Y * r * 0.45, hy = y - kLight.X * r * 0.45;
      cairo_pattern_t* g = cairo_pattern_create_radial(hx, hy, r * 0.05, x, y, r);
      // Glass gets a near-white centre and a darker rim than metal, which reads as a shiny canopy.
      const Rgb hi = p.Glass ? Mix(base, Hex(0xffffff), 0.8) : Mix(base, Hex(0xffffff), 0.35);
      const Rgb lo = Scale(base, p.Glass ? 0.45 : 0.5);
      cairo_pattern_add_color_stop_rgba(g, 0, hi.R, hi.G, hi.B, p.Alpha);
      cairo_pattern_add_color_stop_rgba(g, 0.45, base.R, base.G, base.B, p.Alpha);
      cairo_pattern_add_color_stop_rgba(g, 1, lo.R, lo.G, lo.B, p.Alpha);
      cairo_set_source(cr, g);
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    } else if (p.Kind == Prim::Type::Plate) {
      V3 n{0, 0, 1};
      if (it.Pts.size() >= 3) {
        const V3& a = it.Pts[0];
        const V3& b = it.Pts[1];
        const V3& c = it.Pts[2];
        const V3 u{b.X - a.X, b.Y - a.Y, b.Z - a.Z}, w{c.X - a.X, c.Y - a.Y, c.Z - a.Z};
        // The normal is the cross product of the first two edges, so only the first three points
        // set the shading; a plate whose points are not in one plane is shaded as if flat.
        n = Normalise({u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X});
        if (n.Z < 0) n = {-n.X, -n.Y, -n.Z};  // two-sided
      }
      // Shade runs from 0.5 for plates turned away from the light up to 1.1, slightly brighter
      // than the base colour, for one facing it; a plate facing the viewer, normal (0, 0, 1), gets
      // about 0.5 + 0.6 * 0.55 = 0.83.
      const double light = 0.5 + 0.6 * std::max(0.0, n.X * kLight.X + n.Y * kLight.Y + n.Z * kLight.Z);
      const Rgb c = Scale(base, light);
      cairo_new_path(cr);
      for (size_t i = 0; i < it.Pts.size(); ++i) {
        if (i == 0) cairo_move_to(cr, sx(it.Pts[i]), sy(it.Pts[i]));
        else cairo_line_to(cr, sx(it.Pts[i]), sy(it.Pts[i]));
      }
      cairo_close_path(cr);
      SetColour(cr, c, p.Alpha);
      // The thin darker outline is stroked over the same path so that neighbouring plates stay
      // apart.
      cairo_fill_preserve(cr);
      SetColour(cr, Scale(c, 0.7), p.Alpha * 0.8);
      cairo_set_line_width(cr, 0.5);
      cairo_stroke(cr);
    } else {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(cr, sx(it.Pts[0]), sy(it.Pts[0]));
      cairo_line_to(cr, sx(it.Pts[1]), sy(it.Pts[1]));
      SetColour(cr, base, p.Alpha);
      // Lines keep at least 0.6 pixels of width at small scales.
      cairo_set_line_width(cr, std::max(p.Radius * scale, 0.6));
      cairo_stroke(cr);
    }
  }
}

}  // namespace kelvarn::makedata

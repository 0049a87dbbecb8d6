#include "app_icon.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "art.h"

namespace kelvarn::makedata {

namespace {

// Everything is drawn on a 64-unit tile scaled to the size asked for.
void Sky(cairo_t* cr) {
  RoundedRect(cr, 2, 2, 60, 60, 11);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 2, 0, 44);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.06, 0.10, 0.22);
  cairo_pattern_add_color_stop_rgb(sky, 0.65, 0.33, 0.25, 0.42);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.96, 0.60, 0.30);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_save(cr);
  cairo_clip(cr);
  // The sea below the horizon.
  cairo_rectangle(cr, 0, 43, 64, 21);
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, 43, 0, 64);
  cairo_pattern_add_color_stop_rgb(sea, 0, 0.10, 0.27, 0.40);
  cairo_pattern_add_color_stop_rgb(sea, 1, 0.03, 0.10, 0.18);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  cairo_restore(cr);
}

void Waves(cairo_t* cr, double line) {
  SetColour(cr, Hex(0x8fc4e0), 0.7);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const double y : {55.0, 60.0}) {
    cairo_move_to(cr, 8, y);
    for (double x = 8; x < 56; x += 8) cairo_curve_to(cr, x + 2, y - 2, x + 6, y - 2, x + 8, y);
    cairo_stroke(cr);
  }
}

struct Gun {
  double X;              // the turret on the deck (y 44)
  double TargetX, TargetY;  // where its shells burst
};
// The front gun fires at the aircraft; the rear one's burst shows only when there is room.
constexpr Gun kGuns[] = {{46, 40, 16}, {16, 24, 13}};

// A point `length` along the line from the turret towards its target.
void AlongGun(const Gun& g, double length, double& x, double& y) {
  const double dx = g.TargetX - g.X, dy = g.TargetY - 42, d = std::hypot(dx, dy);
  x = g.X + dx / d * length;
  y = 42 + dy / d * length;
}

void Ship(cairo_t* cr, bool detail) {
  const Rgb hull = Hex(0x1a2430);
  // Hull, riding low with a raised bow to the right.
  cairo_move_to(cr, 7, 44);
  cairo_line_to(cr, 57, 42);
  cairo_line_to(cr, 52, 51);
  cairo_line_to(cr, 12, 51);
  cairo_close_path(cr);
  SetColour(cr, hull);
  cairo_fill(cr);
  // Superstructure and funnel.
  cairo_rectangle(cr, 24, 36, 14, 8);
  cairo_rectangle(cr, 29, 30, 5, 7);
  cairo_fill(cr);
  // Turrets with their barrels raised towards their bursts.
  cairo_set_line_width(cr, detail ? 2.2 : 3);
  for (const Gun& g : kGuns) {
    cairo_arc(cr, g.X, 44, 4, kPi, 2 * kPi);
    cairo_fill(cr);
    double x = 0, y = 0;
    AlongGun(g, 10, x, y);
    cairo_move_to(cr, g.X, 42);
    cairo_line_to(cr, x, y);
    cairo_stroke(cr);
  }
  if (detail) {  // the waterline glint
    SetColour(cr, Hex(0xf4a24e), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 12, 51);
    cairo_line_to(cr, 52, 51);
    cairo_stroke(cr);
  }
}

void Aircraft(cairo_t* cr) {
  // A fighter diving from the upper right.
  cairo_save(cr);
  cairo_translate(cr, 47, 13);
  cairo_rotate(cr, -0.45);
  SetColour(cr, Hex(0x0d1118));
  Ellipse(cr, 0, 0, 8, 1.8);
  cairo_fill(cr);
  cairo_move_to(cr, -1, 0);
  cairo_line_to(cr, 3, -6);
  cairo_line_to(cr, 5, -6);
  cairo_line_to(cr, 3, 0);
  cairo_line_to(cr, 5, 6);
  cairo_line_to(cr, 3, 6);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Flak(cairo_t* cr, bool detail) {
  // Tracers on from the barrels' ends, and the bursts they end in.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (size_t i = 0; i < (detail ? 2u : 1u); ++i) {
    const Gun& g = kGuns[i];
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    AlongGun(g, 11, x0, y0);
    AlongGun(g, std::hypot(g.TargetX - g.X, g.TargetY - 42) - 4, x1, y1);
    SetColour(cr, Hex(0xffe6a0), 0.9);
    cairo_set_line_width(cr, detail ? 1.1 : 2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    const double r = i == 0 ? (detail ? 9 : 12) : 5;
    Glow(cr, g.TargetX, g.TargetY, r, Hex(i == 0 ? 0xffd070 : 0xffb050), i == 0 ? 0.95 : 0.8);
    Glow(cr, g.TargetX, g.TargetY, r * 0.45, Hex(0xffffff), i == 0 ? 1 : 0.6);
  }
}

std::vector<uint8_t> PngBytes(cairo_surface_t* surface) {
  std::vector<uint8_t> bytes;
  const auto append = [](void* out, const unsigned char* data, unsigned int length) {
    auto* v = static_cast<std::vector<uint8_t>*>(out);
    v->insert(v->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot encode the icon");
  return bytes;
}

}  // namespace

std::vector<uint8_t> MakeAppIconPng(int32_t size) {
  Canvas canvas(size, size);
  cairo_t* cr = canvas.Cr();
  cairo_scale(cr, size / 64.0, size / 64.0);
  const bool detail = size >= 32;
  Sky(cr);
  if (detail) Waves(cr, 1.2);
  Flak(cr, detail);
  Aircraft(cr);
  Ship(cr, detail);
  canvas.Flush();
  return PngBytes(canvas.Surface());
}

void WriteAppIcons(const std::string& dir) {
  for (const int32_t size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(dir) / "hicolor" / (side + "x" + side) / "apps";
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> png = MakeAppIconPng(size);
    std::ofstream file(folder / "kelvarn.png", std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) throw std::runtime_error("cannot write " + (folder / "kelvarn.png").string());
  }
}

}  // namespace kelvarn::makedata

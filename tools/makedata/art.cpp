/*
 * Implements the drawing helpers: colour arithmetic, an owning wrapper for an ARGB32 cairo surface
 * and its context, a seeded random stream, path and glow shortcuts, FreeType-backed lettering, and
 * copying of a finished canvas into a BGR Picture24. A canvas is drawn on through Cr(), and its
 * surface must be flushed before its pixels are read; PutOpaque and PutColourAndMask do that flush
 * themselves. The font faces are loaded on the first SelectFont call and stay loaded for the rest
 * of the run.
 */
#include "art.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kelvarn::makedata {

// Linear interpolation per channel: t 0 gives a, t 1 gives b, and t 0.5 gives the midpoint. The
// value of t is not clamped.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }
// Brightens or darkens by k, clamping each channel into [0, 1], so scaling {0.6, 0.2, 0} by 2
// gives {1, 0.4, 0}.
Rgb Scale(Rgb a, double k) {
  return {std::clamp(a.R * k, 0.0, 1.0), std::clamp(a.G * k, 0.0, 1.0), std::clamp(a.B * k, 0.0, 1.0)};
}

Canvas::Canvas(int32_t width, int32_t height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // Throws as soon as cairo reports the surface unusable, before any drawing is attempted.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create a canvas");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

// The context is destroyed before the surface it draws on.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Pixel(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t p;
  // Cairo's ARGB32 stores each pixel as one native-endian 32-bit word, so copying it into a
  // uint32_t puts alpha in the top byte on any byte order. The caller must have flushed the
  // surface and must keep x and y inside it.
  std::memcpy(&p, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
  a = static_cast<uint8_t>(p >> 24);
  // Undoes premultiplication with rounding: c 64 and a 128 give (16320 + 64) / 128 = 128. The min
  // guards against c exceeding a, and fully transparent pixels come out black.
  const auto straight = [a](uint32_t c) -> uint8_t {
    return a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  };
  r = straight((p >> 16) & 255);
  g = straight((p >> 8) & 255);
  b = straight(p & 255);
}

Random::Random(uint64_t seed, std::string_view key) : state_(seed) {
  // Mixes each byte of the key into the seed, so one seed gives a separate, reproducible stream
  // for each key.
  for (char c : key) state_ = (state_ ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
}

uint64_t Random::Next() {
  // Advances the state by a fixed step, then scrambles the result with two multiply-xorshift
  // rounds, so successive outputs differ even when the seed is 0.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the corner radius at half the shorter side, so a radius larger than the box yields a
  // capsule or a circle rather than overlapping arcs.
  r = std::min({r, w / 2, h / 2});
  // A separate sub-path means no line is drawn from an existing current point. The four arcs then
  // run clockwise from the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling a unit circle gives the ellipse. Both radii are kept at least 1e-3 because a zero
  // scale would leave cairo's matrix non-invertible.
  cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring the matrix leaves the path already built in place, because cairo keeps path
  // coordinates in device space.
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb core, double alpha) {
  // A non-positive radius draws nothing.
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, core.R, core.G, core.B, alpha);
  // The extra stop, at 40% of the radius and 55% strength, keeps the glow brighter near the centre
  // than a plain two-stop fade would.
  cairo_pattern_add_color_stop_rgba(p, 0.4, core.R, core.G, core.B, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, core.R, core.G, core.B, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

namespace {

struct FontFaces {
  FT_Library library = nullptr;
  std::array<cairo_font_face_t*, 6> faces{};
  FontFaces() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    // The file order must match the Font enum, because SelectFont indexes faces by the enum's
    // value.
    const std::array<const char*, 6> files = {
        "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
        "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSerif-Bold.ttf",
    };
    for (size_t i = 0; i < files.size(); ++i) {
      // Fonts are read from one fixed system directory. Any missing file stops the run with an
      // exception that names it.
      const std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + files[i];
      FT_Face face = nullptr;
      if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("font missing: " + path + " (install fonts-dejavu-core)");
      faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
  }
};

const FontFaces& Faces() {
  // Built on first use. If the constructor throws, the next call tries again.
  static const FontFaces faces;  // loaded once per run of the tool
  return faces;
}

}  // namespace

void SelectFont(cairo_t* cr, Font font, double size) {
  cairo_set_font_face(cr, Faces().faces[static_cast<size_t>(font)]);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  // Turning off hinting and using unhinted metrics keeps glyph shapes and advances proportional to
  // the size, so text laid out at one scale matches at another.
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

double TextWidth(cairo_t* cr, std::string_view text) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Returns the advance rather than the ink width, so side bearings are included.
  return e.x_advance;
}

void TextCentred(cairo_t* cr, std::string_view text, double cx, double baselineY) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Centres the ink box rather than the advance. With width 20, x_bearing 1 and cx 50, the pen
  // starts at 39, so the ink covers 40 to 60.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, baselineY);
  cairo_show_text(cr, s.c_str());
}

void TextLeft(cairo_t* cr, std::string_view text, double x, double baselineY) {
  const std::string s(text);
  cairo_move_to(cr, x, baselineY);
  cairo_show_text(cr, s.c_str());
}

void TextFancy(cairo_t* cr, std::string_view text, double cx, double baselineY, Rgb top, Rgb bottom, Rgb outline,
               double outlineWidth) {
  const std::string s(text);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  const double x = cx - e.width / 2 - e.x_bearing;
  // Shadow.
  cairo_save(cr);
  // The shadow is the same outlined glyphs in translucent black, offset down and right by 0.8 of
  // the outline width.
  cairo_move_to(cr, x + outlineWidth * 0.8, baselineY + outlineWidth * 0.8);
  cairo_text_path(cr, s.c_str());
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  // Strokes are centred on the glyph edge, so doubling the width leaves outlineWidth of outline
  // outside the letters.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // The path is not part of the saved state, so it is cleared before the main text is built.
  cairo_new_path(cr);
  cairo_move_to(cr, x, baselineY);
  cairo_text_path(cr, s.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, outline);
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_stroke_preserve(cr);
  // The fill after stroke_preserve covers the inner half of the stroke. The gradient runs from the
  // top of the ink (y_bearing is negative) down to the baseline.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, baselineY + e.y_bearing, 0, baselineY);
  cairo_pattern_add_color_stop_rgb(g, 0, top.R, top.G, top.B);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.R, bottom.G, bottom.B);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

Picture24 MakePicture(int32_t width, int32_t height) {
  Picture24 p;
  p.Width = width;
  p.Height = height;
  // Zero-filled rows of width * 3 BGR bytes, with no padding.
  p.Bgr.assign(static_cast<size_t>(width) * height * 3, 0);
  return p;
}

void PutOpaque(Picture24& dst, const Canvas& src, int32_t x0, int32_t y0, bool keepAboveBlack) {
  // Flushes before reading the surface's memory directly.
  src.Flush();
  for (int32_t y = 0; y < src.Height(); ++y) {
    // Rows and columns that fall outside dst are skipped, so src may hang over any edge.
    if (y0 + y < 0 || y0 + y >= dst.Height) continue;
    uint8_t* row = dst.Row(y0 + y);
    for (int32_t x = 0; x < src.Width(); ++x) {
      if (x0 + x < 0 || x0 + x >= dst.Width) continue;
      uint8_t r, g, b, a;
      src.Pixel(x, y, r, g, b, a);
      // Over black: the premultiplied colour.
      auto over = [a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
      uint8_t* p = row + (x0 + x) * 3;
      p[0] = over(b);
      p[1] = over(g);
      p[2] = over(r);
      // In 16-bit mode anything below one 5-6-5 step is keyed out too, so keep
      // opaque parts clearly above black.
      if (keepAboveBlack && a >= 128 && p[0] < 8 && p[1] < 8 && p[2] < 8) p[0] = p[1] = p[2] = 8;
    }
  }
}

void PutColourAndMask(Picture24& dst, const Canvas& src, int32_t x0, int32_t y0, int32_t maskX0, int32_t maskY0) {
  // Unlike PutOpaque there is no clipping: both the colour rectangle and the mask rectangle must
  // lie wholly inside dst.
  src.Flush();
  for (int32_t y = 0; y < src.Height(); ++y) {
    uint8_t* colour = dst.Row(y0 + y);
    uint8_t* mask = dst.Row(maskY0 + y);
    for (int32_t x = 0; x < src.Width(); ++x) {
      uint8_t r, g, b, a;
      src.Pixel(x, y, r, g, b, a);
      uint8_t* c = colour + (x0 + x) * 3;
      // Colour stays straight: a red pixel at 50% coverage is stored as full red here and as grey
      // 128 in the mask.
      c[0] = a ? b : 0;
      c[1] = a ? g : 0;
      c[2] = a ? r : 0;
      uint8_t* m = mask + (maskX0 + x) * 3;
      m[0] = m[1] = m[2] = a;
    }
  }
}

}  // namespace kelvarn::makedata

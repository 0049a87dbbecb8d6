#pragma once
// Drawing helpers of the picture generator: a cairo canvas, colours, the
// deterministic random source, lettering, and the transfer of drawn frames into
// the sheet layouts the game reads (colour rows, then greyscale mask rows).
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/picture.h"

namespace kelvarn::makedata {

// The pictures are drawn with this value of pi: their bytes depend on it.
inline constexpr double kPi = 3.14159265358979;

struct Rgb {
  double R = 0, G = 0, B = 0;
};
constexpr Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double k);

// A cairo image surface (premultiplied ARGB) with its context.
class Canvas {
 public:
  Canvas(int32_t width, int32_t height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // Straight (not premultiplied) colour and coverage of a pixel.
  void Pixel(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const;
  void Flush() const { cairo_surface_flush(surface_); }
  cairo_surface_t* Surface() const { return surface_; }

 private:
  int32_t width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Deterministic random numbers (splitmix64), one stream per picture.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  Random(uint64_t seed, std::string_view key);
  uint64_t Next();
  double Real() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Real(); }
  int32_t Int(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Cairo helpers.
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A radial glow: colour `core` at the centre fading to transparent at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb core, double alpha);

// Lettering with the DejaVu fonts through FreeType.
enum class Font { Sans, SansBold, Serif, Mono, MonoBold, SerifBold };
void SelectFont(cairo_t* cr, Font font, double size);
// Draws text centred on (cx, baselineY) or with its left at x; returns its advance width.
double TextWidth(cairo_t* cr, std::string_view text);
void TextCentred(cairo_t* cr, std::string_view text, double cx, double baselineY);
void TextLeft(cairo_t* cr, std::string_view text, double x, double baselineY);
// Text filled with a vertical gradient, dark outline and soft shadow: the game's title style.
void TextFancy(cairo_t* cr, std::string_view text, double cx, double baselineY, Rgb top, Rgb bottom, Rgb outline,
               double outlineWidth);

// Transfer into 24-bit pictures.
Picture24 MakePicture(int32_t width, int32_t height);
// The canvas composed over black (colour-keyed interface pictures keep black as
// transparent, so drawn dark colours are kept at least 1 above black where opaque).
void PutOpaque(Picture24& dst, const Canvas& src, int32_t x0, int32_t y0, bool keepAboveBlack);
// The canvas's straight colour at (x0, y0) and its coverage as grey at (maskX0, maskY0).
void PutColourAndMask(Picture24& dst, const Canvas& src, int32_t x0, int32_t y0, int32_t maskX0, int32_t maskY0);

}  // namespace kelvarn::makedata

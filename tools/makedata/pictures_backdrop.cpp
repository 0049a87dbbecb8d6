// The level backdrop: skies, mountain strips, the head-up panel strips under the
// sea band, the island pictures and the flame and algae strips.
#include <algorithm>
#include <cmath>
#include <string>

#include "icons.h"
#include "noise.h"
#include "painters.h"
#include "style.h"

namespace kelvarn::makedata {

namespace {

uint8_t Byte(double v) { return static_cast<uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

void Put(Picture24& p, int32_t x, int32_t y, Rgb c) {
  uint8_t* px = p.Row(y) + x * 3;
  px[0] = Byte(c.B);
  px[1] = Byte(c.G);
  px[2] = Byte(c.R);
}

// Sky pictures: a vertical gradient with clouds; they wrap at 800 columns.
Picture24 Sky(uint64_t seed, bool night) {
  Picture24 out = MakePicture(800, 450);
  const Noise clouds(seed, 8), detail(seed + 1, 32);
  Random rnd(seed, "stars");
  for (int32_t y = 0; y < 450; ++y) {
    const double t = y / 449.0;
    const Rgb sky = night ? Mix(Hex(0x0a0c28), Hex(0x3a2a58), std::pow(t, 1.5)) : Mix(Hex(0x2a6ad0), Hex(0xb8d8f4), std::pow(t, 1.3));
    for (int32_t x = 0; x < 800; ++x) {
      const double u = x / 100.0;
      // Clouds thin towards the top, stretched sideways.
      const double n = clouds.Fbm(u, y / 60.0, 5, 0.55);
      const double band = std::exp(-std::pow((t - (night ? 0.55 : 0.45)) / 0.35, 2));
      double cover = std::clamp((n - 0.52 + 0.2 * band) * 3.2, 0.0, 1.0) * (0.25 + 0.75 * band);
      const double shade = detail.Fbm(x / 25.0, y / 25.0, 3);
      Rgb cloud = night ? Mix(Hex(0x2a2440), Hex(0x8a6a8a), shade * 0.6 + t * 0.3)
                        : Mix(Hex(0xf8fbff), Hex(0x9aaac4), std::clamp((1 - shade) * 0.6 + (n - 0.5), 0.0, 1.0));
      Rgb c = Mix(sky, cloud, cover);
      if (night && t > 0.75) c = Mix(c, Hex(0xd86a3a), (t - 0.75) * 0.9 * (1 - cover));
      Put(out, x, y, c);
    }
  }
  if (night) {
    for (int i = 0; i < 260; ++i) {
      const int32_t x = rnd.Int(800), y = rnd.Int(300);
      const double b = rnd.Range(0.4, 1.0) * (1 - y / 330.0);
      uint8_t* px = out.Row(y) + x * 3;
      for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(std::max<double>(px[c], 255 * b));
    }
    // The moon.
    for (int32_t y = 0; y < 170; ++y)
      for (int32_t x = 500; x < 690; ++x) {
        const double d = std::hypot(x - 595.0, y - 75.0);
        const double glow = std::exp(-d / 16) * 0.45, disc = std::clamp(24 - d, 0.0, 1.0);
        uint8_t* px = out.Row(y) + x * 3;
        const Rgb moon = Mix(Hex(0xfff4d8), Hex(0xd8c8a8), clouds.At(x / 6.0, y / 6.0));
        for (int c = 0; c < 3; ++c) {
          const double m = c == 0 ? moon.B : c == 1 ? moon.G : moon.R;
          px[c] = Byte(std::min(1.0, px[c] / 255.0 * (1 - disc) + m * disc + glow * 0.6));
        }
      }
  }
  return out;
}

// Two mountain strips of 90 rows, each followed by its mask; they wrap at 800 columns.
Picture24 Mountains(uint64_t seed) {
  Picture24 out = MakePicture(800, 360);
  for (int v = 0; v < 2; ++v) {
    const Noise ridge(seed + v, 6), rock(seed + 10 + v, 64);
    const int32_t y0 = v * 180;
    for (int32_t x = 0; x < 800; ++x) {
      const double u = x / 800.0 * 6;
      const double far = std::clamp(20 + 150 * (ridge.Fbm(u * 0.8, 3.3, 5, 0.5) - 0.3), 12.0, 80.0);
      const double near = std::clamp(10 + 170 * (ridge.Fbm(u, 7.1, 6, 0.55) - 0.3), 8.0, 84.0);
      for (int32_t r = 0; r < 90; ++r) {
        const double hNear = 90 - near, hFar = 90 - far - 18;
        double cover = std::clamp(r - hNear + 0.5, 0.0, 1.0);
        double coverFar = std::clamp(r - hFar + 0.5, 0.0, 1.0);
        const double tex = rock.Fbm(x / 12.0, r / 12.0, 3);
        const double depth = (r - hNear) / std::max(1.0, 90 - hNear);
        Rgb nearC, farC;
        if (v == 0) {
          nearC = Mix(Hex(0x4a5a78), Hex(0x2a3850), depth + tex * 0.3);
          if (r < hNear + 6 && hNear < 45) nearC = Mix(nearC, Hex(0xe8f0f8), 0.8 * (1 - (r - hNear) / 6));  // snow caps
          farC = Mix(Hex(0x7a8ab0), Hex(0x6a7aa0), tex);
        } else {
          nearC = Mix(Hex(0x2a2036), Hex(0x120e1c), depth + tex * 0.3);
          if (r < hNear + 3) nearC = Mix(nearC, Hex(0xc86a4a), 0.6 * (1 - (r - hNear) / 3));  // rim light of the horizon
          farC = Mix(Hex(0x4a3a5a), Hex(0x3a2e4a), tex);
        }
        const Rgb c = Mix(farC, nearC, cover);
        // Haze at the foot so the strip melts into the horizon.
        const double alpha = std::max(cover, coverFar * 0.8) * (r > 80 ? 1 - (r - 80) / 12.0 : 1);
        Put(out, x, y0 + r, alpha > 0 ? c : Rgb{});
        const uint8_t m = Byte(alpha);
        uint8_t* px = out.Row(y0 + 90 + r) + x * 3;
        px[0] = px[1] = px[2] = m;
      }
    }
  }
  return out;
}

// The head-up panel of one game type: strip rows are screen rows 532..599.
void Panel(cairo_t* cr, int variant) {
  // variant 1: shield and hull (game types 1, 2); 2: time (type 0); 3: ammunition and hull (type 3).
  style::SteelPanel(cr, -4, 1, 808, 72, 6);
  SetColour(cr, style::kAccent, 0.9);
  cairo_rectangle(cr, 0, 0, 800, 1.5);
  cairo_fill(cr);
  // Rivets.
  for (int x = 6; x < 800; x += 40) {
    SetColour(cr, Hex(0x5a7088));
    cairo_arc(cr, x, 65, 1.2, 0, 2 * kPi);
    cairo_fill(cr);
  }
  auto label = [cr](const char* text, double x, double y, double size = 8.5) {
    SelectFont(cr, Font::SansBold, size);
    SetColour(cr, Hex(0x9ab4cc));
    TextLeft(cr, text, x, y);
  };
  if (variant != 2) {
    style::Recess(cr, 10, 4, 265, 8, style::kWindow);     // bar at screen (10, 536)
    style::Recess(cr, 288, 4, 27, 11, style::kWindow);    // number at (288, 536)
    style::Recess(cr, 10, 56, 265, 8, style::kWindow);    // hull bar at (10, 588)
    style::Recess(cr, 288, 57, 27, 11, style::kWindow);   // number at (288, 589)
    label(variant == 3 ? "AMMO" : "SHIELD", 320, 12.5);
    label("HULL", 320, 65.5);
    // Icon bay for the equipment (x 11..333) and the active effect (343..391).
    style::Recess(cr, 11, 15, 322, 38, Hex(0x0f1822));
    style::Recess(cr, 343, 15, 48, 38, Hex(0x140f22));
    label("EFFECT", 395, 38, 8);
  } else {
    style::Recess(cr, 11, 15, 214, 38, Hex(0x0f1822));
    style::Recess(cr, 127 + 100, 15, 48, 38, Hex(0x140f22));
    style::Recess(cr, 290, 36, 90, 26, style::kWindow);  // time at (290, 568) and (340, 568)
    SelectFont(cr, Font::MonoBold, 22);
    SetColour(cr, style::kAmber);
    TextCentred(cr, ":", 335, 56);
    label("TIME LEFT", 308, 30);
  }
  style::Recess(cr, 528, 36, 40, 26, style::kWindow);   // enemies left at (528, 568)
  style::Recess(cr, 668, 36, 120, 26, style::kWindow);  // score at (668, 568)
  label("ENEMIES", 526, 30);
  label("SCORE", 668, 30);
  // A small emblem of the game type between the counters.
  const Icon icon = variant == 2 ? Icon::FlakBattery : variant == 3 ? Icon::Gunboat : Icon::LargeShip;
  DrawIcon(cr, icon, 615, 40, 34, Hex(0x6a88a8));
}

Picture24 SeaPanels() {
  Picture24 out = MakePicture(800, 408);
  for (int v = 1; v <= 3; ++v) {
    Canvas c(800, 68);
    Panel(c.Cr(), v);
    PutColourAndMask(out, c, 0, (v - 1) * 136, 0, (v - 1) * 136 + 68);
  }
  return out;
}

// Island i (1..8) standing on row 39, the horizon: the island surfaces the
// game blits are 40 rows high, so rows 40..49 stay empty. 1..4 are the day
// islands of stage 1.
void Island(cairo_t* cr, int i, Random& rnd, uint64_t seed) {
  const bool night = i > 4;
  constexpr double kFoot = 40;
  const Noise n(seed + i, 16);
  const double x0 = rnd.Range(5, 30), x1 = rnd.Range(200, 245);
  const double peak = rnd.Range(8, 22);
  // Profile of the island's top.
  cairo_new_path(cr);
  cairo_move_to(cr, x0, kFoot);
  const int steps = 60;
  std::vector<std::pair<double, double>> top;
  for (int k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps, x = x0 + (x1 - x0) * t;
    const double hill = std::pow(std::sin(t * kPi), 0.6);
    double y = kFoot - (kFoot - peak) * hill * (0.6 + 0.4 * n.Fbm(t * 4, 0.5, 3));
    if (i == 6) y = kFoot - (kFoot - peak) * std::pow(1 - std::abs(2 * t - 1), 1.2);  // volcano
    if (i == 6 && std::abs(t - 0.5) < 0.05) y = peak + 4;
    top.emplace_back(x, y);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, x1, kFoot);
  cairo_close_path(cr);
  const Rgb land = night ? Mix(Hex(0x1a1a26), Hex(0x2a2430), i / 8.0) : (i % 2 ? Hex(0x3a7a3a) : Hex(0x4a6a34));
  const Rgb low = night ? Hex(0x0c0c14) : Hex(0x6a5a3a);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, peak, 0, kFoot);
  cairo_pattern_add_color_stop_rgb(g, 0, land.R, land.G, land.B);
  cairo_pattern_add_color_stop_rgb(g, 1, low.R, low.G, low.B);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Beach and rocks at the foot.
  if (!night) {
    cairo_rectangle(cr, x0, kFoot - 6, x1 - x0, 6);
    SetColour(cr, Hex(0xd8c890), 0.9);
    cairo_fill(cr);
  }
  // Vegetation, buildings and lights along the top.
  for (size_t k = 2; k + 2 < top.size(); k += 1 + rnd.Int(3)) {
    const auto [x, y] = top[k];
    if (!night) {
      if (rnd.Int(3) == 0) {
        // Palm tree.
        SetColour(cr, Hex(0x5a3a20));
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, x, y + 1);
        cairo_curve_to(cr, x + 1, y - 4, x + 2, y - 7, x + 1.5, y - 10);
        cairo_stroke(cr);
        SetColour(cr, Hex(0x2a8a3a));
        for (int f = 0; f < 5; ++f) {
          const double a = -kPi / 2 + (f - 2) * 0.6;
          cairo_move_to(cr, x + 1.5, y - 10);
          cairo_line_to(cr, x + 1.5 + 6 * std::cos(a), y - 10 + 6 * std::sin(a) + 2.5);
        }
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      } else {
        SetColour(cr, Mix(Hex(0x2a6a2a), Hex(0x4a8a3a), rnd.Real()));
        cairo_arc(cr, x, y + 1, rnd.Range(2.5, 5), 0, 2 * kPi);
        cairo_fill(cr);
      }
    } else if (rnd.Int(2) == 0) {
      Glow(cr, x, y + rnd.Range(2, 12), 1.6, i == 7 ? Hex(0xffe070) : Hex(0xffb050), 1);
    }
  }
  if (i == 2 || i == 7) {
    // Lighthouse / harbour tower on the right shoulder.
    const auto [x, y] = top[top.size() * 3 / 4];
    cairo_rectangle(cr, x - 2.5, y - 16, 5, 18);
    SetColour(cr, Hex(0xe8e8e0));
    cairo_fill(cr);
    cairo_rectangle(cr, x - 2.5, y - 10, 5, 3);
    SetColour(cr, Hex(0xc83a2a));
    cairo_fill(cr);
    Glow(cr, x, y - 17, 4, Hex(0xfff0a0), 1);
  }
  if (i == 3 || i == 8) {
    // A small town of white houses (lit windows at night).
    const auto [x, y] = top[top.size() / 3];
    for (int h = 0; h < 5; ++h) {
      const double hx = x + h * 7 - 14, hh = rnd.Range(4, 8);
      cairo_rectangle(cr, hx, y - hh + 3, 6, hh);
      SetColour(cr, night ? Hex(0x2a2a36) : Hex(0xf0e8d8));
      cairo_fill(cr);
      if (night) Glow(cr, hx + 3, y - hh / 2 + 3, 1.4, Hex(0xffd060), 1);
      else {
        cairo_rectangle(cr, hx - 0.5, y - hh + 2, 7, 1.5);
        SetColour(cr, Hex(0xc0503a));
        cairo_fill(cr);
      }
    }
  }
  if (i == 6) Glow(cr, top[top.size() / 2].first, peak + 3, 9, Hex(0xff6a20), 0.9);
}

Picture24 Islands(uint64_t seed) {
  Picture24 out = MakePicture(500, 400);
  Random rnd(seed, "Island_demo");
  for (int i = 1; i <= 8; ++i) {
    Canvas c(250, 50);
    Island(c.Cr(), i, rnd, seed);
    PutColourAndMask(out, c, 0, (i - 1) * 50, 250, (i - 1) * 50);
  }
  return out;
}

// Flames (strips 1..3: red, blue, green fire) and algae (strip 4). Row 0 is the
// foot at the water, row 24 the tip: the game reads row k of an n-row body
// from row Round(k * 24 / n), counting k upward from the water.
Picture24 Fire(uint64_t seed) {
  Picture24 out = MakePicture(400, 50);
  const Noise n(seed, 10);
  const Rgb hot[3] = {Hex(0xfff2a0), Hex(0xe0f4ff), Hex(0xe8ffc0)};
  const Rgb mid[3] = {Hex(0xff8a1a), Hex(0x3a8aff), Hex(0x40e050)};
  const Rgb cool[3] = {Hex(0xa01a08), Hex(0x1a2aa0), Hex(0x106a20)};
  for (int s = 0; s < 4; ++s)
    for (int32_t x = 0; x < 100; ++x) {
      const double h = 0.55 + 0.45 * n.Fbm(x / 10.0, s * 3.0, 3);
      for (int32_t r = 0; r < 25; ++r) {
        const double t = r / 24.0;
        Rgb c;
        double a;
        if (s < 3) {
          const double rel = t / h;
          c = rel < 0.35 ? Mix(hot[s], mid[s], rel / 0.35) : Mix(mid[s], cool[s], std::min(1.0, (rel - 0.35) / 0.65));
          a = std::clamp(1.2 - rel, 0.0, 1.0) * (0.85 + 0.15 * n.At(x / 3.0, r / 3.0 + s * 9));
        } else {
          c = Mix(Hex(0x2a4a18), Hex(0x7a9a30), n.Fbm(x / 6.0, r / 4.0 + 20, 3));
          a = std::clamp(1.1 - t * 0.8, 0.0, 1.0);
        }
        Put(out, s * 100 + x, r, c);
        uint8_t* m = out.Row(25 + r) + (s * 100 + x) * 3;
        m[0] = m[1] = m[2] = Byte(a);
      }
    }
  return out;
}

}  // namespace

bool PaintBackdrop(const PictureInfo& info, uint64_t seed, Picture24& out) {
  const std::string key = info.Key;
  if (key == "Sky1Fon") out = Sky(seed + 101, false);
  else if (key == "Sky2Fon") out = Sky(seed + 202, true);
  else if (key == "MountainsFon_demo") out = Mountains(seed + 303);
  else if (key == "SeaFon") out = SeaPanels();
  else if (key == "Island_demo") out = Islands(seed + 404);
  else if (key == "FireFon") out = Fire(seed + 505);
  else return false;
  return true;
}

}  // namespace kelvarn::makedata

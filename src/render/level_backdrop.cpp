/*
 * Builds a stage's backdrop once and copies it into each game frame. CreateLevelFon paints the far
 * layer in a fixed order: a grained gradient, the sky picture blended over it, the band and sea
 * strip, then the mountains blended over what lies there. Each pixel goes through FarWriter into
 * both the renderer's Far copy and BackgroundSurface, and later painters read Far, so the order
 * matters. PlaceIslands then fills the island layer and the island picture surfaces. Each frame,
 * BlitFarLayer and BlitIslands copy those surfaces into FrameSurface, shifted by FarScroll and
 * IslandScroll.
 */
#include "render/level_backdrop.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "render/blend_table.h"
#include "render/pixel_compose.h"
#include "world/wrap_tables.h"

namespace kelvarn {

namespace {

// The arguments come in TColor3's field order, blue first, which is the reverse of the usual RGB
// order.
constexpr TColor3 Bgr(uint8_t b, uint8_t g, uint8_t r) { return TColor3{b, g, r}; }

// Stages 1 and 2 are the first day and night at sea. The later stages carry
// the voyage on: dawn over mined water, a burning dusk, a night storm, the ice
// fields by pale day, the polar night, and the last battle under a red sky.
// The sky pictures set the weather (1 clouds, 2 a moonlit night); the
// gradient and the band tint them and colour the water.
constexpr std::array<StageBackdrop, 8> kStages{{
    {1, 1, {1, 2, 3, 4}, Bgr(160, 57, 27), Bgr(114, 57, 45), Bgr(170, 70, 50)},
    {2, 2, {5, 6, 7, 8}, Bgr(120, 40, 40), Bgr(60, 20, 20), Bgr(100, 15, 15)},
    {1, 1, {2, 7, 4, 5}, Bgr(110, 175, 255), Bgr(170, 95, 110), Bgr(150, 140, 170)},
    {1, 1, {3, 5, 2, 8}, Bgr(20, 80, 255), Bgr(90, 25, 70), Bgr(40, 50, 150)},
    {1, 2, {8, 3, 6, 1}, Bgr(110, 105, 100), Bgr(70, 70, 70), Bgr(100, 85, 70)},
    {1, 1, {6, 8, 5, 7}, Bgr(235, 215, 200), Bgr(160, 120, 100), Bgr(185, 150, 125)},
    {2, 2, {6, 1, 7, 4}, Bgr(90, 70, 15), Bgr(45, 20, 5), Bgr(85, 55, 10)},
    {2, 2, {7, 2, 5, 3}, Bgr(40, 50, 150), Bgr(20, 10, 60), Bgr(60, 20, 60)},
}};

// A pixel of the far layer, kept in the renderer's copy and on the background surface.
struct FarWriter {
  Renderer& r;
  Surface& surface;
  void operator()(int32_t y, int32_t x, TColor3 c) {
    r.Far(y, x) = c;
    surface.SetPixel(x, y, surface.MapRGB(c.R, c.G, c.B));
  }
};

// Covers rows 0..521 with a linear blend. Running is stepped before each row is painted, so row
// 521 reaches the end colour. For example, start 100 and end 204 give a step of 0.2, and row 0
// holds 100.2, which Trunc makes 100. Each channel gets per-pixel noise from rng and is wrapped at
// 256 by ModPos.
void PaintGradient(Rng& rng, FarWriter& put, const StageBackdrop& look) {
  const uint8_t start[3] = {look.GradientStart.B, look.GradientStart.G, look.GradientStart.R};
  const uint8_t end[3] = {look.GradientEnd.B, look.GradientEnd.G, look.GradientEnd.R};
  float running[3], step[3];
  for (int c = 0; c < 3; ++c) {
    running[c] = start[c];
    step[c] = static_cast<float>((end[c] - start[c]) / 522.0);
  }
  for (int32_t row = 0; row <= 521; ++row) {
    for (int c = 0; c < 3; ++c) running[c] += step[c];
    for (int32_t x = 0; x < 800; ++x) {
      uint8_t v[3];
      for (int c = 0; c < 3; ++c)
        v[c] = static_cast<uint8_t>(ModPos(static_cast<int32_t>(Trunc(running[c])) + rng.RandInt(6) - 3, 256));
      put(row, x, TColor3{v[0], v[1], v[2]});
    }
  }
}

// Rows 20..469 mix the sky picture at weight w/255 with the gradient already in Far, at weight
// (255 - w)/255. So this must run after PaintGradient. Rows 0..19 keep the bare gradient. From row
// 431, w drops by 7 a row: 143 at row 431, down to 17 at row 449.
void PaintSky(const Renderer& r, const Assets& a, FarWriter& put, const StageBackdrop& look) {
  const BlendTableData& blend = BlendTable();
  int32_t w = 150;
  for (int32_t row = 0; row < 450; ++row) {
    if (row > 430) w -= 7;  // the last rows fade into the gradient
    const auto wb = static_cast<uint8_t>(w), wc = static_cast<uint8_t>(255 - w);
    for (int32_t x = 0; x < 800; ++x) {
      const TColor3& s = a.SkyLayers.At(look.Sky, x, row);
      const TColor3 f = r.Far(row + 20, x);
      put(row + 20, x,
          TColor3{static_cast<uint8_t>(blend(s.B, wb) + blend(f.B, wc)),
              static_cast<uint8_t>(blend(s.G, wb) + blend(f.G, wc)),
              static_cast<uint8_t>(blend(s.R, wb) + blend(f.R, wc))});
    }
  }
}

// Rows 414..503 of the far layer. A texel with T 0 replaces the pixel outright. T 255 leaves it as
// it is. Any other T scales what lies under by T/255 and adds the texel's colour, as BlendOver
// does.
void PaintMountains(const Renderer& r, const Assets& a, FarWriter& put, const StageBackdrop& look) {
  const BlendTableData& blend = BlendTable();
  for (int32_t row = 0; row < 90; ++row) {
    const int32_t t = row + 414;
    for (int32_t x = 0; x < 800; ++x) {
      const Texel& m = a.MountainLayers.At(look.Mountains, x, row);
      TColor3 f = r.Far(t, x);
      if (m.T == 0) {
        f = TColor3{m.B, m.G, m.R};
      } else if (m.T != 255) {
        f = TColor3{static_cast<uint8_t>(blend(f.B, m.T) + m.B), static_cast<uint8_t>(blend(f.G, m.T) + m.G),
                static_cast<uint8_t>(blend(f.R, m.T) + m.R)};
      }
      put(t, x, f);
    }
  }
}

// Rows 522..531 are solid band colour. Each sea texel's colour is added to the band colour scaled
// by its T, so the strip's clearer parts take the stage's band tint.
void PaintBandAndSea(const Assets& a, FarWriter& put, const StageBackdrop& look, int32_t seaStrip) {
  const BlendTableData& blend = BlendTable();
  const TColor3& band = look.BandColour;
  for (int32_t row = 522; row <= 531; ++row)
    for (int32_t x = 0; x < 800; ++x) put(row, x, TColor3{band.B, band.G, band.R});
  for (int32_t row = 0; row < 68; ++row)
    for (int32_t x = 0; x < 800; ++x) {
      const Texel& e = a.SeaStrips.At(seaStrip, row, x);
      put(532 + row, x,
          TColor3{static_cast<uint8_t>(e.B + blend(band.B, e.T)), static_cast<uint8_t>(e.G + blend(band.G, e.T)),
              static_cast<uint8_t>(e.R + blend(band.R, e.T))});
    }
}

// Islands sit 400 apart, each shifted right by rng.RandInt(144). For example, slot 3 starts at 800
// plus that draw. Solid pixels go into the island layer from kIslandRow down. Each picture surface
// is first cleared to 0 over its top-left 250 by 40 pixels, then given the same solid pixels.
void PlaceIslands(Renderer& r, Assets& a, Rng& rng, const StageBackdrop& look) {
  std::fill(r.IslandLayer.begin(), r.IslandLayer.end(), TColor3{});
  for (int32_t k = 1; k <= 4; ++k) {
    auto& slot = r.IslandSlots[k];
    slot.X = rng.RandInt(144) + (k - 1) * 400;
    slot.Number = look.Islands[k - 1];
    const TIslandC& island = a.IslandPictures[static_cast<size_t>(slot.Number)];
    for (const IslandSolidPixel& p : island.Solid) r.Island(kIslandRow + p.Y, slot.X + p.X) = TColor3{p.B, p.G, p.R};

    Surface& surface = a.PictureSurfaces[static_cast<size_t>(kSlotIslandFirst + k - 1)];
    // An island with no surface still has its pixels in the island layer.
    if (surface.Empty()) continue;
    surface.Lock();
    for (int32_t y = 0; y < 40 && y < surface.Height(); ++y)
      for (int32_t x = 0; x < 250 && x < surface.Width(); ++x) surface.SetPixel(x, y, 0);
    for (const IslandSolidPixel& p : island.Solid)
      if (p.X < surface.Width() && p.Y < surface.Height()) surface.SetPixel(p.X, p.Y, surface.MapRGB(p.R, p.G, p.B));
    surface.Unlock();
  }
}

}  // namespace

// Out-of-range stages clamp: 0 gives stage 1, and 12 gives stage 8.
const StageBackdrop& StageBackdropOf(int32_t stage) {
  return kStages[static_cast<size_t>(std::clamp(stage, 1, 8) - 1)];
}

void CreateLevelFon(Renderer& r, Assets& a, Rng& rng, const StageBackdrop& look, int32_t seaStrip, int32_t bits) {
  Surface& background = a.BackgroundSurface;
  // `bits` is used only when the surface is recreated; an existing 800 by 600 surface keeps its
  // depth.
  if (background.Width() != 800 || background.Height() != 600) background.Create(800, 600, bits);
  background.Lock();
  FarWriter put{r, background};
  PaintGradient(rng, put, look);
  PaintSky(r, a, put, look);
  PaintBandAndSea(a, put, look, seaStrip);
  r.BandColour = look.BandColour;  // the water of the game frame has the band's colour
  PaintMountains(r, a, put, look);
  background.Unlock();
  PlaceIslands(r, a, rng, look);
  r.Underlaid = false;  // laid from the layers before these
}

void CreateLevelFon(Renderer& r, Assets& a, Rng& rng, int32_t stage, int32_t seaStrip, int32_t bits) {
  CreateLevelFon(r, a, rng, StageBackdropOf(stage), seaStrip, bits);
  // Only this overload records the stage.
  r.BackdropStage = stage;
}

// Frame column x shows background column (x + FarScroll) mod 800, matching Wrap800. For example,
// FarScroll 200 gives o = 600: background columns 0..199 land at x 600, and columns 200..799 land
// at x 0. With FarScroll 0 the second blit has zero width. Rows 532..599, the band's foot and the
// sea, are not scrolled.
void BlitFarLayer(Assets& a, const Renderer& r) {
  Surface& frame = a.FrameSurface;
  const Surface& background = a.BackgroundSurface;
  const int32_t o = (800 - r.FarScroll) % 800;
  frame.Blit(o, 0, background, Rect{0, 0, 800 - o, 532}, false);
  frame.Blit(0, 0, background, Rect{800 - o, 0, 800, 532}, false);
  frame.Blit(0, 532, background, Rect{0, 532, 800, 600}, false);
}

// Island positions wrap over 1600 columns. An island more than 254 columns past the left edge
// moves 1600 to the right. For example, X 100 with scroll 400 gives -300, which becomes 1300 and
// is not drawn.
void BlitIslands(Assets& a, const Renderer& r) {
  for (int32_t k = 1; k <= 4; ++k) {
    int32_t x = r.IslandSlots[k].X - r.IslandScroll;
    if (x < -254) x += 1600;
    if (x < 800)
      a.FrameSurface.Blit(x, kIslandRow, a.PictureSurfaces[static_cast<size_t>(kSlotIslandFirst + k - 1)], true);
  }
}

}  // namespace kelvarn

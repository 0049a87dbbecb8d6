// The renderer against a plain, line-by-line rendering of its rules: every
// optimisation of the drawing loops must give exactly the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "assets/sprite_prep.h"
#include "base/numeric.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/blend_table.h"
#include "render/sprite_renderer.h"
#include "render/underlay.h"
#include "render_test_support.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;

namespace {

// The composition rule, straight.
void ReferenceCompose(Game& g, int32_t x, int32_t y, Texel t) {
  // The plain rule for one screen pixel, which every fast drawing loop must reproduce exactly. A
  // texel with T 0 replaces the pixel. Any other T keeps table(background, T) of the background in
  // each channel and adds the texel's own channel to it. The pixel is then written to the surface
  // at once and marked as drawn.
  Renderer& r = g.renderer;
  TColor3& out = r.FramePixel(y, x);
  if (t.T == 0) {
    out = TColor3{t.B, t.G, t.R};
  } else {
    TColor3 d;
    // The background is this frame's own pixel only if something already drew it this frame.
    // Otherwise it is the island layer, or the far layer where the island's blue is 0. Pixels left
    // over from earlier rounds are therefore ignored once the mask is cleared.
    if (r.IsDrawn(y, x)) {
      d = out;
    } else {
      // The island strip is 1600 columns wide and scrolls by IslandScroll; the far strip is 800
      // wide and scrolls by FarScroll. ModPos keeps each index in range for any screen x.
      const int32_t k = ModPos(x + r.IslandScroll, 1600);
      d = r.Island(y, k).B != 0 ? r.Island(y, k) : r.Far(y, ModPos(x + r.FarScroll, 800));
    }
    const BlendTableData& table = BlendTable();
    // The sum can pass 255 and wraps through % 256. For example, table(250, 253) is 248, and 248 +
    // 100 gives 92.
    out = TColor3{static_cast<uint8_t>((table(d.B, t.T) + t.B) % 256),
                  static_cast<uint8_t>((table(d.G, t.T) + t.G) % 256),
                  static_cast<uint8_t>((table(d.R, t.T) + t.R) % 256)};
  }
  // The reference writes the surface pixel by pixel. The renderer under test writes only when
  // WriteDrawnPixels is called, so the surfaces are compared only after that call.
  Surface& s = g.assets.FrameSurface;
  s.SetPixel(x, y, s.MapRGB(out.R, out.G, out.B));
  // Marking after composing makes a later sprite over the same pixel blend with this one instead
  // of with the layers.
  r.MarkDrawn(y, x);
}

// Draws one frame of a unit turned by angle and, when mirror is -1, flipped left to right. Each
// screen offset (i, j) in the square of side 2 Radius + 1 around the position is turned back into
// sprite space. The nearest texel at Smoothing times the sprite's scale is taken, and the pixel is
// clipped to screen columns 0..799 and rows 20 .. bottom - 1.
void ReferenceDrawUnit(Game& g, TPoint2f pos, int32_t frame, float angle, uint8_t kind, int32_t mirror,
                       int32_t bottom) {
  const TUnitDC& u = g.assets.UnitSprites[kind];
  // A frame below 0 or past the last draws nothing at all; the test asks for frames -1 and 32 on
  // purpose.
  if (frame < 0 || frame > u.FrameCount - 1) return;
  // Pixel centres sit half a pixel in, so 0.5 comes off before splitting the position into a whole
  // part (ix, iy) and a fraction (gx, gy).
  const float fx = F32(pos.X - 0.5), fy = F32(pos.Y - 0.5);
  const auto ix = static_cast<int32_t>(Trunc(fx)), iy = static_cast<int32_t>(Trunc(fy));
  const float gx = fx - static_cast<float>(ix), gy = fy - static_cast<float>(iy);
  // sin and cos are taken in double and narrowed to float with F32. The fast loops must use these
  // same float values, or edge samples would differ.
  const float s = F32(std::sin(-static_cast<double>(angle))), c = F32(std::cos(-static_cast<double>(angle)));
  // half is the half-size of the sprite box plus half a pixel; for Size 3 it is 2.0.
  const float half = F32(u.Size * 0.5 + 0.5);
  for (int32_t j = -u.Radius; j <= u.Radius; ++j)
    for (int32_t i = -u.Radius; i <= u.Radius; ++i) {
      // mirror scales only u, so it swaps left and right and leaves rows alone.
      const float uu = F32(mirror * ((i - static_cast<double>(gx)) * c - (j - static_cast<double>(gy)) * s));
      const float vv = F32((i - static_cast<double>(gx)) * s + (j - static_cast<double>(gy)) * c);
      // The bounds are strict, so a sample exactly on the box edge is skipped.
      if (!(-half < uu && uu < half && -half < vv && vv < half)) continue;
      // For example, at Smoothing 1 with half 2, uu = 0 gives sheet column Round(2.0) = 2.
      const auto su = static_cast<int32_t>(Round((static_cast<double>(uu) + half) * u.Smoothing));
      const auto sv = static_cast<int32_t>(Round((static_cast<double>(vv) + half) * u.Smoothing));
      const Texel t = u.At(frame, su, sv);
      // T 255 marks texels outside the drawn shape; they are neither composed nor marked.
      if (t.T == 255) continue;
      // The world is 3200 columns round, and only 0..799 of the wrapped offset from CameraLeft is
      // on screen. For example, with the camera at 2800, world column 3199 lands on screen column
      // 399.
      const int32_t x = ModPos(ix + i - g.renderer.CameraLeft, 3200), y = iy + j;
      if (!(x < 800 && 19 < y && y < bottom)) continue;
      ReferenceCompose(g, x, y, t);
    }
}

// The window variant always draws frame 0, has no mirror and uses a fixed bottom of 522. It scans
// 2 halfWidth columns by 2 halfHeight rows, from -half to half - 1. It keeps samples strictly
// inside the uLow..uHigh, vLow..vHigh window and shifts them by uOffset and vOffset into the
// sheet.
void ReferenceDrawUnitDC(Game& g, TPoint2f pos, int32_t halfWidth, float angle, int32_t halfHeight, int32_t uLow,
                         int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset, float vOffset, uint8_t kind) {
  const TUnitDC& u = g.assets.UnitSprites[kind];
  // The half-pixel shift applies only when Smoothing is above 1; at Smoothing 1 the position is
  // used as given.
  const float fx = u.Smoothing > 1 ? F32(pos.X - 0.5) : pos.X, fy = u.Smoothing > 1 ? F32(pos.Y - 0.5) : pos.Y;
  const auto ix = static_cast<int32_t>(Trunc(fx)), iy = static_cast<int32_t>(Trunc(fy));
  const float gx = fx - static_cast<float>(ix), gy = fy - static_cast<float>(iy);
  const float s = F32(std::sin(-static_cast<double>(angle))), c = F32(std::cos(-static_cast<double>(angle)));
  for (int32_t j = -halfHeight; j <= halfHeight - 1; ++j)
    for (int32_t i = -halfWidth; i <= halfWidth - 1; ++i) {
      const float uu = F32((i - static_cast<double>(gx)) * c - (j - static_cast<double>(gy)) * s);
      const float vv = F32((i - static_cast<double>(gx)) * s + (j - static_cast<double>(gy)) * c);
      if (!(uLow < uu && uu < uHigh && vLow < vv && vv < vHigh)) continue;
      // The offsets move the window's origin into sheet coordinates before scaling by Smoothing.
      // Samples that land outside the prepared frame are left to At and to the T 255 test.
      const auto su = static_cast<int32_t>(Round((static_cast<double>(uu) + uOffset) * u.Smoothing));
      const auto sv = static_cast<int32_t>(Round((static_cast<double>(vv) + vOffset) * u.Smoothing));
      const Texel t = u.At(0, su, sv);
      if (t.T == 255) continue;
      const int32_t x = ModPos(ix + i - g.renderer.CameraLeft, 3200), y = iy + j;
      if (!(x < 800 && 19 < y && y < 522)) continue;
      ReferenceCompose(g, x, y, t);
    }
}

// Blasts are not turned. Each one is a stored list of pixel offsets, and the list is chosen by the
// frame and by the position's sub-pixel phase in x and y.
void ReferenceDrawBlast(Game& g, TPoint2f pos, int32_t frame, uint8_t kind) {
  const TBlastC& k = g.assets.BlastSprites[kind];
  // A blast above the world (negative y) draws nothing.
  if (pos.Y < 0) return;
  const auto ix = static_cast<int32_t>(Trunc(pos.X)), iy = static_cast<int32_t>(Trunc(pos.Y));
  const int32_t n = k.Phases;
  // The phase is the fraction times Phases, truncated; with Phases 2, x 10.5 gives px 1.
  const auto px = static_cast<int32_t>(Trunc((pos.X - static_cast<float>(ix)) * static_cast<double>(n)));
  const auto py = static_cast<int32_t>(Trunc((pos.Y - static_cast<float>(iy)) * static_cast<double>(n)));
  // There are FrameCount lists per phase pair, with phases counted mirrored as n - 1 - p. For
  // example, with n 4, FrameCount 50, frame 3, px 1 and py 0, the list is ((3 * 4) + 2) * 50 + 3 =
  // 703.
  const int32_t list = frame + ((n - 1 - py) * n + (n - 1 - px)) * k.FrameCount;
  // ListStart holds one more entry than there are lists, so ListStart[list + 1] ends the list.
  for (uint32_t p = k.ListStart[list]; p < k.ListStart[list + 1]; ++p) {
    const BlastPixel& b = k.Pixels[p];
    const int32_t x = ModPos(ix + b.DX - g.renderer.CameraLeft, 3200), y = iy + b.DY;
    // Blasts clip at row 532, lower than the units' bottom rows.
    if (x < 800 && 19 < y && y < 532) ReferenceCompose(g, x, y, Texel{b.B, b.G, b.R, b.T});
  }
}

// A sheet of soft discs with a coloured pattern: frames w x s side by side.
Picture24 DiscSheet(int32_t frames, int32_t w, int32_t s) {
  // Builds a sheet 2 s rows high. The top s rows hold a colour pattern that changes with x, y and
  // the frame. The bottom s rows hold a grey disc that is 255 out to 0.8 of the radius and fades
  // to 0 at the rim.
  Picture24 p;
  p.Width = frames * w;
  p.Height = 2 * s;
  p.Bgr.assign(static_cast<size_t>(p.Width) * p.Height * 3, 0);
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t y = 0; y < s; ++y)
      for (int32_t x = 0; x < w; ++x) {
        // dx and dy run from about -1 to 1, measured from pixel centres; the centre of a 17-wide
        // frame is x 8, giving dx 0.
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - s / 2.0) / (s / 2.0);
        const double m = std::clamp((1.0 - std::sqrt(dx * dx + dy * dy)) * 5, 0.0, 1.0);
        uint8_t* c = p.Row(y) + (f * w + x) * 3;
        // The channel values wrap as uint8_t; the 11 f term makes each frame's colours differ.
        c[0] = static_cast<uint8_t>(37 * x + 11 * f), c[1] = static_cast<uint8_t>(53 * y), c[2] = static_cast<uint8_t>(x * y);
        uint8_t* k = p.Row(s + y) + (f * w + x) * 3;
        k[0] = k[1] = k[2] = static_cast<uint8_t>(m * 255);
      }
  return p;
}

// Two Scenes are built identically so that one can be drawn by the renderer and the other by the
// reference rules. Each sheet is put in WorkPicture just before the prepare call for its kind:
// unit kind 22 from 32 frames of 17 by 17, unit kind 0 from one 60 by 20 frame, and blast kind 33
// from 50 frames of 12 by 12.
struct Scene {
  HeadlessPlatform Platform;
  std::unique_ptr<Game> G;
  explicit Scene(int32_t bits) : G(std::make_unique<Game>(Platform)) {
    Game& g = *G;
    g.settings.GraphicLevel = 4;
    g.assets.Canvas.Clear();
    g.assets.WorkPicture = DiscSheet(32, 17, 17);
    PrepareUnitSprite(g.assets, 22, 0, SpriteSmoothingOf(g.settings.GraphicLevel));  // Q 3, odd size
    g.assets.WorkPicture = DiscSheet(1, 60, 20);
    PrepareUnitSprite(g.assets, 0, 0, SpriteSmoothingOf(g.settings.GraphicLevel));  // Q 8, wide hull
    g.assets.WorkPicture = DiscSheet(50, 12, 12);
    PrepareBlastSprite(g.assets, 33, SpriteSmoothingOf(g.settings.GraphicLevel));  // four phases
    g.assets.FrameSurface.Create(800, 600, bits);
    // The layers are filled one row and one column past the screen. The island is set on every
    // fifth column with a blue of 1 + x % 200, which is never 0, so lookups mix island and far
    // pixels.
    for (int32_t y = 0; y < 601; ++y)
      for (int32_t x = 0; x < 801; ++x)
        g.renderer.Far(y, x) = TColor3{static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y), 3};
    for (int32_t y = 0; y < 601; ++y)
      for (int32_t x = 0; x < 1601; x += 5) g.renderer.Island(y, x) = TColor3{static_cast<uint8_t>(1 + x % 200), 9, 9};
    // The mask must be cleared and the surface locked before any drawing call.
    ClearDrawnMask(g.renderer);
    LockFrameSurface(g.renderer, g.assets.FrameSurface);
  }
};

// A world place for a sprite on the screen seen from `camera`, or just off it.
TPoint2f PlaceNear(std::mt19937& random, float camera) {
  // x falls from 30 left of the camera to 30 past the screen's right edge, wrapped once into
  // 0..3199. One wrap is enough because the camera is in 0..3199. y runs from -10 to 590, so some
  // places are above the world.
  std::uniform_real_distribution<float> unit(0, 1);
  const float x = camera - 30 + 860 * unit(random), y = 600 * unit(random) - 10;
  return TPoint2f{x >= 3200 ? x - 3200 : (x < 0 ? x + 3200 : x), y};
}

}  // namespace

// The parameter is the surface depth in bits per pixel.
class RenderReference : public ::testing::TestWithParam<int32_t> {};

TEST_P(RenderReference, DrawingLoopsMatchThePlainRules) {
  // The scene named fast is drawn by the renderer, and the one named plain by the reference
  // functions above.
  Scene fast(GetParam()), plain(GetParam());
  std::mt19937 random(20261216);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int32_t round = 0; round < 6; ++round) {
    const float camera = 3200 * unit(random);
    SetScrollFromCamera(fast.G->renderer, camera);
    SetScrollFromCamera(plain.G->renderer, camera);
    for (int32_t k = 0; k < 60; ++k) {
      const TPoint2f pos = PlaceNear(random, camera);
      const float angle = 7 * unit(random) - 3.5f;
      // This gives frames -1 to 32; kind 22's sheet has 32 frames, so both ends are out of range.
      const int32_t frame = static_cast<int32_t>(34 * unit(random)) - 1;  // some out of range
      const int32_t mirror = unit(random) < 0.5f ? -1 : 1;
      // The three drawing calls take turns over k.
      switch (k % 3) {
        case 0:
          DrawUnit(fast.G->renderer, fast.G->assets, pos, frame, angle, 22, mirror, kUnitBottomRow);
          ReferenceDrawUnit(*plain.G, pos, frame, angle, 22, mirror, kUnitBottomRow);
          break;
        case 1:
          DrawUnitDC(fast.G->renderer, fast.G->assets, pos, 40, angle, 16, -29, 29, -9, 4, 30.5f, 10.5f, 0);
          ReferenceDrawUnitDC(*plain.G, pos, 40, angle, 16, -29, 29, -9, 4, 30.5f, 10.5f, 0);
          break;
        default:
          // frame % 50 keeps the frame within the 50 frames of the blast sheet.
          if (frame >= 0 && pos.Y >= 0) {
            DrawBlast(fast.G->renderer, fast.G->assets, pos, frame % 50, 33);
            ReferenceDrawBlast(*plain.G, pos, frame % 50, 33);
          }
      }
    }
    // A window scanned wider than the world wraps more than once.
    const TPoint2f wide{3200 * unit(random), 300};
    // halfWidth 1700 scans 3400 columns, more than the 3200-column world, so some world columns
    // map to the same screen column twice.
    DrawUnitDC(fast.G->renderer, fast.G->assets, wide, 1700, 0.2f, 3, -29, 29, -9, 4, 30.5f, 10.5f, 0);
    ReferenceDrawUnitDC(*plain.G, wide, 1700, 0.2f, 3, -29, 29, -9, 4, 30.5f, 10.5f, 0);
    // The masks are compared first. A minimum count of drawn pixels stops an almost empty frame
    // from passing trivially.
    const std::vector<uint8_t> drawn = kelvarn::testing::DrawnMaskOf(fast.G->renderer);
    ASSERT_EQ(drawn, kelvarn::testing::DrawnMaskOf(plain.G->renderer)) << round;
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 1), 5000) << round;
    for (size_t i = 0; i < fast.G->renderer.FramePixels.size(); ++i) {
      const TColor3 a = fast.G->renderer.FramePixels[i], b = plain.G->renderer.FramePixels[i];
      ASSERT_TRUE(a.B == b.B && a.G == b.G && a.R == b.R) << "round " << round << " pixel " << i;
    }
    // Only the fast scene needs this call to bring its surface up to date.
    WriteDrawnPixels(fast.G->renderer);  // the reference writes each pixel as it goes
    const Surface& fs = fast.G->assets.FrameSurface;
    const Surface& ps = plain.G->assets.FrameSurface;
    // The surfaces' storage is compared over 600 rows of Pitch each.
    ASSERT_TRUE(std::equal(fs.Pixels(), fs.Pixels() + fs.Pitch() * 600, ps.Pixels())) << round;
    // Only the mask is cleared. Old FramePixels stay in place, but compose ignores them until they
    // are drawn again.
    ClearDrawnMask(fast.G->renderer);
    ClearDrawnMask(plain.G->renderer);
  }
}

// A busy frame is underlaid (its pixels laid with what lies under them as it
// starts) and its sprites blend with its own pixels alone; a quiet one looks
// at the drawn mask and the layers. Both must draw the same frame, at the
// screen's edges, over islands and over sprites drawn before.
TEST_P(RenderReference, AnUnderlaidFrameDrawsAsOneThatLooksAtTheLayers) {
  // The scene named underlaid takes the busy-frame path and the scene named looking takes the
  // quiet-frame path; their results must match.
  Scene underlaid(GetParam()), looking(GetParam());
  std::mt19937 random(20261218);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int32_t round = 0; round < 4; ++round) {
    const float camera = 3200 * unit(random);
    for (Scene* scene : {&underlaid, &looking}) SetScrollFromCamera(scene->G->renderer, camera);
    // SpriteArea.Pixels must be set before ClearDrawnMask. The assertions below show that clearing
    // chooses Underlaid from it: kUnderlaidSpriteArea gives true and 0 gives false.
    underlaid.G->renderer.SpriteArea.Pixels = kUnderlaidSpriteArea;  // as if the last frame was busy
    looking.G->renderer.SpriteArea.Pixels = 0;
    for (Scene* scene : {&underlaid, &looking}) ClearDrawnMask(scene->G->renderer);
    ASSERT_TRUE(underlaid.G->renderer.Underlaid);
    ASSERT_FALSE(looking.G->renderer.Underlaid);
    for (int32_t k = 0; k < 90; ++k) {
      const TPoint2f pos = PlaceNear(random, camera);
      const float angle = 7 * unit(random) - 3.5f;
      // Unlike the first test, every frame here is from 0 to 31.
      const auto frame = static_cast<int32_t>(32 * unit(random));
      for (Scene* scene : {&underlaid, &looking}) {
        Game& g = *scene->G;
        switch (k % 3) {
          case 0:  // some asked to reach below the blasts' bottom row
            // k % 2 alternates both the mirror and the bottom row, so half the units may reach
            // down to kScreenHeight.
            DrawUnit(g.renderer, g.assets, pos, frame, angle, 22, k % 2 ? 1 : -1, k % 2 ? kUnitBottomRow : kScreenHeight);
            break;
          case 1: DrawUnitDC(g.renderer, g.assets, pos, 40, angle, 16, -29, 29, -9, 4, 30.5f, 10.5f, 0); break;
          // Blasts here are drawn at any y, including places above the world.
          default: DrawBlast(g.renderer, g.assets, pos, frame, 33);
        }
      }
    }
    // Only the masks and the written surfaces are compared here, not FramePixels.
    const std::vector<uint8_t> drawn = kelvarn::testing::DrawnMaskOf(underlaid.G->renderer);
    ASSERT_EQ(drawn, kelvarn::testing::DrawnMaskOf(looking.G->renderer)) << round;
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 1), 5000) << round;
    for (Scene* scene : {&underlaid, &looking}) WriteDrawnPixels(scene->G->renderer);
    const Surface& a = underlaid.G->assets.FrameSurface;
    const Surface& b = looking.G->assets.FrameSurface;
    ASSERT_TRUE(std::equal(a.Pixels(), a.Pixels() + a.Pitch() * 600, b.Pixels())) << round;
  }
}

// Each test runs at 32 and 16 bits, named "32bit" and "16bit".
INSTANTIATE_TEST_SUITE_P(Formats, RenderReference, ::testing::Values(32, 16),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

/*
 * Prepares sprite data from the picture archive in stages, UpdatePicData1 to UpdatePicData5. Each
 * stage reads a sheet into WorkPicture with LoadFromData and turns its colour and mask parts into
 * premultiplied texels or pixel lists kept in Assets. Unit and blast sheets pass frame by frame
 * through the shared work canvas, where SampleAt resamples them. The archive must already be open.
 * UpdatePicData5 clears WorkPicture and closes the archive, so it is the last stage to run.
 */
#include "assets/sprite_prep.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/picture_loader.h"
#include "assets/sprite_tables.h"
#include "base/numeric.h"

namespace kelvarn {

namespace {

// Sheets are read through WorkPicture; one smaller than its layout is a damaged archive.
void RequireSheet(const Assets& a, const std::string& key, int32_t minWidth, int32_t minHeight) {
  const Picture24& p = a.WorkPicture;
  // Only a lower bound: a larger sheet passes, and pixels beyond the layout are not read.
  if (p.Width < minWidth || p.Height < minHeight)
    throw DataFileError(a.PictureArchive.Path() + ": entry \"" + key + "\": picture is " + std::to_string(p.Width) +
                        "x" + std::to_string(p.Height) + ", its layout needs at least " + std::to_string(minWidth) +
                        "x" + std::to_string(minHeight));
}

// Frames are copied into the canvas with a margin of a few pixels; they must fit.
void RequireCanvasFit(const Assets& a, const std::string& key, int32_t width, int32_t height) {
  // Three pixels below kHi are kept for the margin frames are copied with.
  constexpr int32_t kLargest = WorkCanvas::kHi - 3;
  if (width > kLargest || height > kLargest)
    throw DataFileError(a.PictureArchive.Path() + ": entry \"" + key + "\": frames of " + std::to_string(width) + "x" +
                        std::to_string(height) + " exceed the " + std::to_string(kLargest) +
                        "-pixel limit of sprite preparation");
}

// Three bytes a pixel, blue first, as Premultiply and the copies below read them.
const uint8_t* Pixel(const Picture24& p, int32_t x, int32_t row) { return p.Row(row) + static_cast<std::size_t>(x) * 3; }

// Colour scaled by coverage m, with T = (1 - m) * 255.
Texel Premultiply(const uint8_t* colour, float m) {
  // T is transparency, not opacity. m = 1 keeps the colour with T = 0, and m = 0 gives black with
  // T = 255. Blue 200 at m = 0.5 gives B = 100 and T = Trunc(127.5) = 127.
  Texel t;
  t.B = static_cast<uint8_t>(Trunc(colour[0] * static_cast<double>(m)));
  t.G = static_cast<uint8_t>(Trunc(colour[1] * static_cast<double>(m)));
  t.R = static_cast<uint8_t>(Trunc(colour[2] * static_cast<double>(m)));
  t.T = static_cast<uint8_t>(Trunc((1 - static_cast<double>(m)) * 255));
  return t;
}

// Only the blue byte of a mask pixel counts, scaled to coverage 0..1.
float MaskValue(const uint8_t* maskPixel) { return F32(maskPixel[0] / 255.0); }

void EnsureCanvas(Assets& a) {
  // Clear runs only when the canvas is not yet allocated; an allocated canvas keeps its contents.
  if (!a.Canvas.Allocated()) a.Canvas.Clear();
}

// Copies one 25-row strip of FireFon into the canvas: colour rows 0..24, opacity from rows 25..49.
void CopyFireStrip(Assets& a, int32_t firstColumn) {
  // A strip is 100 columns wide from firstColumn, and the mask's blue byte becomes the canvas
  // alpha.
  const Picture24& p = a.WorkPicture;
  for (int32_t r = 0; r <= 24; ++r)
    for (int32_t x = 0; x <= 99; ++x) {
      const uint8_t* c = Pixel(p, firstColumn + x, r);
      a.Canvas.At(x, r) = CanvasPixel{c[0], c[1], c[2], Pixel(p, firstColumn + x, r + 25)[0]};
    }
}

// Sets four offsets, in sprite pixels, chosen by kind range and scaled by S for most kinds.
void SetProbePoints(TUnitDC& u, int32_t kind) {
  const float s = static_cast<float>(u.Size);
  auto set = [&u](int n, double x, double y) { u.ProbePoints[n] = TPoint2f{F32(x), F32(y)}; };
  if (kind >= 52 && kind <= 55) {
    set(0, 5, 4), set(1, -5, 4), set(2, 5, -4), set(3, -5, -4);
  } else if ((kind >= 56 && kind <= 64) || kind == 65) {
    // Kind 65 uses the same square as 56..64, only at half size. With S = 20 and factor 0.9, kinds
    // 56..64 get points (9, 9), (-9, 9), (9, -9) and (-9, -9).
    const double factor = kind == 65 ? 0.5 : 0.9;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i)
        set(j * 2 + i, (s * 0.5 - s * i) * factor, (s * 0.5 - s * j) * factor);
  } else if (kind >= 66 && kind <= 68) {
    set(0, 0, 0.5 * s), set(1, 0, -0.5 * s), set(2, -0.5, 0.5 * s), set(3, -0.5, -0.5 * s);
  } else if (kind == 77) {
    set(0, 0, 4), set(1, -2, 0), set(2, 0, -4), set(3, 2, 0);
  } else {
    set(0, 0, -0.5 * s), set(1, 0, 0.5 * s), set(2, 0, 0.2 * s), set(3, 0, -0.2 * s);
  }
}

}  // namespace

void UpdatePicData1(Assets& a) {
  // p refers to WorkPicture, so each LoadFromData below changes what p shows.
  const Picture24& p = a.WorkPicture;
  LoadFromData(a, "MountainsFon_demo", true);
  RequireSheet(a, "MountainsFon_demo", 800, 360);
  for (int32_t v = 1; v <= 2; ++v)
    for (int32_t r = 0; r <= 89; ++r)
      for (int32_t x = 0; x <= 799; ++x) {
        // Each mountain layer takes 180 rows: 90 colour rows, then 90 mask rows. Layer 2, row 10
        // reads colour row 190 and mask row 280.
        const float m = MaskValue(Pixel(p, x, (v - 1) * 180 + 90 + r));
        a.MountainLayers.At(v, x, r) = Premultiply(Pixel(p, x, (v - 1) * 180 + r), m);
      }
  for (int32_t v = 1; v <= 2; ++v) {
    // Reads Sky1Fon and Sky2Fon, both copied as opaque colour without a mask.
    const std::string key = "Sky" + std::to_string(v) + "Fon";
    LoadFromData(a, key, true);
    RequireSheet(a, key, 800, 450);
    for (int32_t r = 0; r <= 449; ++r)
      for (int32_t x = 0; x <= 799; ++x) {
        const uint8_t* c = Pixel(p, x, r);
        TColor3& out = a.SkyLayers.At(v, x, r);
        out = TColor3{c[0], c[1], c[2]};
      }
  }
}

void UpdatePicData2(Assets& a) {
  const Picture24& p = a.WorkPicture;
  LoadFromData(a, "SeaFon", true);
  // Every column of the picture is read, so it must be exactly as wide as the screen.
  RequireSheet(a, "SeaFon", 800, 408);
  if (p.Width != 800)
    throw DataFileError(a.PictureArchive.Path() + ": entry \"SeaFon\": picture is " + std::to_string(p.Width) +
                        " pixels wide, the sea strips need 800");
  // Three sea strips of 136 rows each, every strip 68 colour rows over 68 mask rows.
  for (int32_t v = 1; v <= 3; ++v)
    for (int32_t r = 0; r <= 67; ++r)
      for (int32_t x = 0; x <= 799; ++x) {
        float m = MaskValue(Pixel(p, x, (v - 1) * 136 + 68 + r));
        // Coverage under 0.02 means mask values 0..5, and these become fully transparent.
        if (m < 0.02f) m = 0;
        a.SeaStrips.At(v, r, x) = Premultiply(Pixel(p, x, (v - 1) * 136 + r), m);
      }

  LoadFromData(a, "Island_demo", true);
  RequireSheet(a, "Island_demo", 500, 400);
  // Eight islands stacked 50 rows apart fill IslandPictures[1..8]: colour in columns 0..249, mask
  // in columns 250..499. Both lists are rebuilt from empty.
  for (int32_t i = 1; i <= 8; ++i) {
    TIslandC& island = a.IslandPictures[static_cast<std::size_t>(i)];
    island.Edges.clear();
    island.Solid.clear();
    for (int32_t r = 0; r <= 49; ++r)
      for (int32_t x = 0; x <= 249; ++x) {
        const int32_t row = (i - 1) * 50 + r;
        const uint8_t k = Pixel(p, x + 250, row)[0];
        const uint8_t* c = Pixel(p, x, row);
        // The casts hold because x is at most 249 and r at most 49.
        const auto px = static_cast<uint8_t>(x), py = static_cast<uint8_t>(r);
        // Mask 0 is left out and 255 is solid; any value between is an edge pixel with
        // premultiplied colour.
        if (k == 0) continue;
        if (k == 255) {
          // Blue at least 1: a solid island pixel is told from empty by its blue byte.
          island.Solid.push_back(IslandSolidPixel{px, py, std::max<uint8_t>(c[0], 1), c[1], c[2]});
        } else {
          const Texel t = Premultiply(c, F32(k / 255.0));
          island.Edges.push_back(IslandEdgePixel{px, py, t.B, t.G, t.R, t.T});
        }
      }
  }
}

void UpdatePicData3(Assets& a) {
  // The whole canvas is cleared before the fire strips are copied into it.
  a.Canvas.Clear();
  LoadFromData(a, "FireFon", true);
  RequireSheet(a, "FireFon", 400, 50);
  // Strips 1..3 (sheet columns 0..299) give the fire columns; the fourth strip (300..399) gives
  // the algae tops.
  for (int32_t s = 1; s <= 3; ++s) {
    CopyFireStrip(a, (s - 1) * 100);
    for (int32_t x = 0; x <= 99; ++x)
      for (int32_t n = 1; n <= 16; ++n)
        for (int32_t k = 1; k <= n; ++k) {
          // For a column of n rows, row k samples canvas row Round(24 k / n), and a single row
          // samples row 20. For n = 4, k = 1..4 gives rows 6, 12, 18 and 24.
          const int32_t q = n == 1 ? 20 : static_cast<int32_t>(Round(k * 24.0 / n));
          a.FireColumns.At(n, k, x, s - 1) = a.Canvas.At(x, q);
        }
  }
  CopyFireStrip(a, 300);
  for (int32_t x = 0; x <= 99; ++x)
    for (int32_t n = 1; n <= 6; ++n)
      for (int32_t k = 1; k <= n; ++k) {
        // The same mapping with 23 as the top. For n = 3 the rows are 8, 15 and 23.
        const int32_t q = n == 1 ? 20 : static_cast<int32_t>(Round(k * 23.0 / n));
        CanvasPixel c = a.Canvas.At(x, q);
        // The top row of an algae layer is at most half opaque.
        if (k == n && c.A > 128) c.A = 128;
        a.AlgaeTops.At(n, k, x) = c;
      }
}

void PrepareUnitSprite(Assets& a, int32_t kind, int32_t wreckFrame, int32_t spriteSmoothing) {
  // kind needs a sheet key; UpdatePicData4 skips kinds whose key is null.
  const std::string key = UnitSheetKeys[static_cast<std::size_t>(kind)];
  const Picture24& p = a.WorkPicture;
  TUnitDC& u = a.UnitSprites[static_cast<std::size_t>(kind)];
  u.FrameCount = UnitFrameCount(kind);
  u.Smoothing = UnitSmoothing(kind, spriteSmoothing);
  // Only kinds 18..34 take a wreck frame; the others keep their earlier value.
  if (kind >= 18 && kind <= 34) u.WreckFrame = wreckFrame;
  // The sheet holds S colour rows over S mask rows, with frames side by side. A 240x40 sheet of 6
  // frames gives S = 20 and W = 40.
  const int32_t s = static_cast<int32_t>(Round(p.Height / 2.0));
  const int32_t w = static_cast<int32_t>(Round(static_cast<double>(p.Width) / u.FrameCount));
  RequireCanvasFit(a, key, w, s);
  RequireSheet(a, key, w * u.FrameCount, 2 * s);
  u.Size = s;
  u.Radius = static_cast<int32_t>(Trunc((s + 2) / 2.0));
  SetProbePoints(u, kind);

  const int32_t q = u.Smoothing;
  // With W = 40, S = 20 and Q = 4 this gives Columns = 42 * 4 + 1 = 169 and Rows = 22 * 4 + 1 =
  // 89.
  u.Columns = (w + 2) * q + 1;
  u.Rows = (s + 2) * q + 1;
  u.Frames.assign(static_cast<std::size_t>(u.FrameCount) * u.Columns * u.Rows, Texel{});

  // Where each supersampled row falls on the canvas; the same for every column and frame.
  std::vector<SampleAxis> rowAxis(static_cast<std::size_t>(u.Rows)), columnAxis(static_cast<std::size_t>(u.Columns));
  // The sample positions depend only on the index, so they are worked out once for all frames.
  for (int32_t cy = 0; cy < u.Rows; ++cy) rowAxis[static_cast<std::size_t>(cy)] = SplitSample(q, static_cast<float>(cy));
  for (int32_t cx = 0; cx < u.Columns; ++cx)
    columnAxis[static_cast<std::size_t>(cx)] = SplitSample(q, static_cast<float>(cx));

  WorkCanvas& canvas = a.Canvas;
  for (int32_t f = 0; f < u.FrameCount; ++f) {
    // The frame is copied one pixel in from the canvas corner, matching the one-pixel border of a
    // prepared frame.
    ZeroPicrure(canvas, 1, 1, w, s);
    for (int32_t r = 0; r < s; ++r)
      for (int32_t x = f * w; x < f * w + w; ++x) {
        const uint8_t* c = Pixel(p, x, r);
        canvas.At(x - f * w + 1, r + 1) = CanvasPixel{c[0], c[1], c[2], Pixel(p, x, s + r)[0]};
      }
    for (int32_t cy = 0; cy < u.Rows; ++cy) {
      // A prepared row lies contiguous in memory, so out indexes along one row.
      Texel* out = &u.At(f, 0, cy);
      for (int32_t cx = 0; cx < u.Columns; ++cx)
        out[cx] = SampleAt(canvas, columnAxis[static_cast<std::size_t>(cx)], rowAxis[static_cast<std::size_t>(cy)]);
    }
  }
  // Spans are found only after every frame is filled, because they scan the finished texels.
  PrepareUnitSpans(u);
}

void UpdatePicData4(Assets& a, int32_t spriteSmoothing) {
  EnsureCanvas(a);
  // Wreck frames go three at a time to kinds 18..34 that have a sheet, in kind order; the third
  // such kind starts at frame 6.
  int32_t wreckFrame = 0;
  for (int32_t kind = 0; kind < kUnitSpriteKinds; ++kind) {
    const char* key = UnitSheetKeys[static_cast<std::size_t>(kind)];
    if (key == nullptr) continue;
    LoadFromData(a, key, true);
    PrepareUnitSprite(a, kind, wreckFrame, spriteSmoothing);
    if (kind >= 18 && kind <= 34) wreckFrame += 3;
  }
}

void PrepareBlastSprite(Assets& a, int32_t kind, int32_t spriteSmoothing) {
  const BlastKindInfo& info = BlastKinds[static_cast<std::size_t>(kind)];
  const Picture24& p = a.WorkPicture;
  TBlastC& k = a.BlastSprites[static_cast<std::size_t>(kind)];
  const int32_t frames = info.FrameCount;
  // A phased kind gets spriteSmoothing + 1 phases on each axis, and any other kind gets one.
  // Smoothing 3 gives 4 x 4 = 16 lists a frame.
  const int32_t n = info.Phased ? spriteSmoothing + 1 : 1;
  k.FrameCount = frames;
  k.BlastRate = info.BlastRate;
  k.Phases = n;
  // Blast frames are square: S is half the sheet height, and the sheet must be S * frames wide.
  const int32_t s = static_cast<int32_t>(Round(p.Height / 2.0));
  RequireCanvasFit(a, info.Key, s, s);
  RequireSheet(a, info.Key, s * frames, 2 * s);
  k.Size = s;
  // Offsets are stored relative to c, so they run from -1 - c to S - c. For S = 9, c = 4 and the
  // offsets run -5..5.
  const int32_t c = static_cast<int32_t>(Trunc(s / 2.0));
  // Off the pixel grid, samples shift by -0.25 for odd S and by -0.75 for even S.
  const double o = SampledOnPixelGrid(kind) ? 0 : (s % 2 == 1 ? -0.25 : -0.75);

  std::vector<std::vector<BlastPixel>> lists(static_cast<std::size_t>(frames) * n * n);
  std::vector<SampleAxis> axis(static_cast<std::size_t>(s + 2));
  WorkCanvas& canvas = a.Canvas;
  for (int32_t f = 0; f < frames; ++f) {
    // Unlike unit frames, blast frames are copied to the canvas corner with no offset.
    ZeroPicrure(canvas, 0, 0, s - 1, s - 1);
    for (int32_t r = 0; r < s; ++r)
      for (int32_t x = 0; x < s; ++x) {
        const uint8_t* col = Pixel(p, f * s + x, r);
        canvas.At(x, r) = CanvasPixel{col[0], col[1], col[2], Pixel(p, f * s + x, s + r)[0]};
      }
    // Inside these loops `a` is the column phase and hides the Assets parameter.
    for (int32_t a = 0; a < n; ++a)
      for (int32_t b = 0; b < n; ++b) {
        std::vector<BlastPixel>& list = lists[static_cast<std::size_t>(k.ListIndex(f, a, b))];
        // i and j run -1..S; the row phase depends on b, the column phase on a.
        for (int32_t i = -1; i <= s; ++i)
          axis[static_cast<std::size_t>(i + 1)] = SplitSample(1, F32(i + static_cast<double>(a) / n + o));
        for (int32_t j = -1; j <= s; ++j) {
          const SampleAxis ay = SplitSample(1, F32(j + static_cast<double>(b) / n + o));
          for (int32_t i = -1; i <= s; ++i) {
            const Texel t = SampleAt(canvas, axis[static_cast<std::size_t>(i + 1)], ay);
            // Fully transparent samples are left out, so a list holds only pixels that show.
            if (t.T == 255) continue;
            list.push_back(BlastPixel{static_cast<int8_t>(i - c), static_cast<int8_t>(j - c), t.B, t.G, t.R, t.T});
          }
        }
      }
  }
  // Lay the lists out one after another in list order.
  k.Pixels.clear();
  // ListStart has one entry more than there are lists, so list i spans ListStart[i] up to
  // ListStart[i + 1], and an empty list has equal bounds.
  k.ListStart.assign(lists.size() + 1, 0);
  std::size_t total = 0;
  for (const auto& list : lists) total += list.size();
  k.Pixels.reserve(total);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    k.ListStart[i] = static_cast<uint32_t>(k.Pixels.size());
    k.Pixels.insert(k.Pixels.end(), lists[i].begin(), lists[i].end());
  }
  k.ListStart[lists.size()] = static_cast<uint32_t>(k.Pixels.size());
  PrepareBlastBlocks(k);
}

void PrepareUnitSpans(TUnitDC& u) {
  // Each row starts as the empty span (First 1 > Last 0) and keeps it when it has no visible
  // texel.
  u.Spans.assign(static_cast<std::size_t>(u.FrameCount) * u.Rows, TexelSpan{});
  // When the frame texels are shorter than the counts say, every span stays empty.
  if (u.Frames.size() < static_cast<std::size_t>(u.FrameCount) * u.Rows * u.Columns) return;
  for (int32_t f = 0; f < u.FrameCount; ++f)
    for (int32_t cy = 0; cy < u.Rows; ++cy) {
      const Texel* row = &u.At(f, 0, cy);
      int32_t first = 0, last = u.Columns - 1;
      while (first <= last && row[first].T == 255) ++first;
      while (last >= first && row[last].T == 255) --last;
      if (first <= last)
        u.Spans[static_cast<std::size_t>(f) * u.Rows + cy] =
            TexelSpan{static_cast<uint16_t>(first), static_cast<uint16_t>(last)};
    }
}

void PrepareBlastBlocks(TBlastC& k) {
  // An empty ListStart means no lists; otherwise there is one list fewer than its entries.
  const std::size_t lists = k.ListStart.empty() ? 0 : k.ListStart.size() - 1;
  k.Blocks.assign(lists, BlastBlock{});
  k.BlockTexels.assign(kTexelSlack, Texel{});  // the vector loops read a few texels before a block's rows
  // Reach starts inverted so that the first list sets it. With no pixels at all it stays inverted,
  // Left > Right, which means no reach.
  k.Reach = {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
  for (std::size_t list = 0; list < lists; ++list) {
    const BlastPixel* const first = k.Pixels.data() + k.ListStart[list];
    const BlastPixel* const end = k.Pixels.data() + k.ListStart[list + 1];
    // An empty list keeps its default block of Rows 0.
    if (first == end) continue;
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (const BlastPixel* p = first; p != end; ++p) {
      left = std::min<int32_t>(left, p->DX), right = std::max<int32_t>(right, p->DX);
      top = std::min<int32_t>(top, p->DY), bottom = std::max<int32_t>(bottom, p->DY);
    }
    k.Reach = {std::min(k.Reach.Left, left), std::max(k.Reach.Right, right), std::min(k.Reach.Top, top),
               std::max(k.Reach.Bottom, bottom)};
    BlastBlock& block = k.Blocks[list];
    // Rows are padded to a multiple of kBlockAlign texels, so a width of 13 gives a stride of 16.
    const int32_t width = right - left + 1, stride = (width + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
    block = BlastBlock{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<uint16_t>(width),
                       static_cast<uint16_t>(stride), static_cast<uint16_t>(bottom - top + 1),
                       static_cast<uint32_t>(k.BlockTexels.size())};
    // New texels start empty, so columns a list leaves out read as empty.
    k.BlockTexels.resize(k.BlockTexels.size() + static_cast<std::size_t>(stride) * block.Rows, Texel{});
    // A list holds each pixel once, as the sprite was sampled.
    for (const BlastPixel* p = first; p != end; ++p)
      k.BlockTexels[block.TexelStart + static_cast<std::size_t>(p->DY - top) * stride + (p->DX - left)] =
          Texel{p->B, p->G, p->R, p->T};
  }
  // The slack after the last block matches the one put before the first.
  k.BlockTexels.insert(k.BlockTexels.end(), kTexelSlack, Texel{});
}

void UpdatePicData5(Assets& a, int32_t spriteSmoothing) {
  EnsureCanvas(a);
  for (int32_t kind = 0; kind < kBlastSpriteKinds; ++kind) {
    // Every blast kind is loaded here; none is skipped.
    LoadFromData(a, BlastKinds[static_cast<std::size_t>(kind)].Key, true);
    PrepareBlastSprite(a, kind, spriteSmoothing);
  }
  // Last stage: the working picture and the archive are released.
  a.WorkPicture = Picture24{};
  ClosePictureArchive(a);
}

}  // namespace kelvarn

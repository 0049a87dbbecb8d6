#include "render/sprite_renderer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "assets/work_canvas.h"
#include "base/numeric.h"
#include "render/band_workers.h"
#include "render/draw_list.h"
#include "render/pixel_compose.h"
#include "render/pixel_kernels.h"
#include "render/round_sample.h"
#include "render/underlay.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

// Whole part toward zero and the signed fraction left over.
struct SplitPosition {
  int32_t Whole;
  float Fraction;
};
SplitPosition Split(float v) {
  const auto whole = static_cast<int32_t>(Trunc(v));
  return {whole, v - static_cast<float>(whole)};
}

// Calls run(first, last, toScreen) for every run of steps n = first..last of
// 0..lastStep, a scan from world column `start` (less the camera), that lands
// on screen columns n + toScreen after wrapping.
template <class Run>
[[gnu::always_inline]] inline void ForEachVisibleRun(int32_t start, int32_t lastStep, Run&& run) {
  const int32_t x0 = Wrap3200[start];
  if (x0 < kScreenWidth) run(0, std::min(lastStep, kScreenWidth - 1 - x0), x0);
  // The k-th wrap from world 3199 to 0 comes at step k * 3200 - x0.
  for (int64_t wrapAt = kWorldWidth - x0; wrapAt <= lastStep; wrapAt += kWorldWidth)
    run(static_cast<int32_t>(wrapAt), static_cast<int32_t>(std::min<int64_t>(lastStep, wrapAt + kScreenWidth - 1)),
        static_cast<int32_t>(-wrapAt));
}

// Largest Radius of a prepared unit: frames are at most 252 pixels high.
constexpr int32_t kMaxRadius = (WorkCanvas::kHi - 3 + 2) / 2;
static_assert(kVectorReach <= kTexelSlack);

// Composes `n` texels onto screen columns x .. x + n - 1 of the row, in
// pieces along which neither the island strip nor the far layer wraps.
[[gnu::always_inline]] inline void ComposeOnRow(const PixelKernels& kernels, const Renderer& r, const ComposeRow& row,
                                                int32_t x, int32_t n, const Texel* texels) {
  if (r.Underlaid) return kernels.Compose(ComposeSpan{texels, row.Frame + x, row.Mark, nullptr, nullptr, n});
  while (n > 0) {
    const int32_t island = Wrap1600[x + r.IslandScroll], far = Wrap800[x + r.FarScroll];
    const int32_t piece = std::min({n, 1600 - island, 800 - far});
    kernels.Compose(ComposeSpan{texels, row.Frame + x, row.Mark, row.Island + island, row.Far + far, piece});
    x += piece;
    texels += piece;
    n -= piece;
  }
}

// The steps j of from..to whose row whole + j lies in the band.
struct StepRange {
  int32_t First, Last;
};
StepRange StepsInBand(int32_t whole, int32_t from, int32_t to, RowBand band) {
  const int64_t first = std::max<int64_t>(from, int64_t{band.Top} - whole);
  const int64_t last = std::min<int64_t>(to, int64_t{band.Bottom} - 1 - whole);
  if (first > last) return {1, 0};
  return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

void DrawUnitRows(Renderer& r, const TUnitDC& u, const TPoint2f& pos, int32_t frame, float angle, int32_t mirror,
                  int32_t bottom, RowBand band) {
  const SplitPosition px = Split(F32(pos.X - 0.5)), py = Split(F32(pos.Y - 0.5));
  const float s = F32(std::sin(-static_cast<double>(angle)));
  const float c = F32(std::cos(-static_cast<double>(angle)));
  const float half = F32(u.Size * 0.5 + 0.5);
  const int32_t radius = std::min(u.Radius, kMaxRadius);
  const Texel* texels = &u.At(frame, 0, 0);
  const TexelSpan* spans = u.SpansOf(frame);
  const PixelKernels& kernels = Kernels();
  bottom = std::min(bottom, kScreenHeight);
  const StepRange steps = StepsInBand(py.Whole, -radius, radius, band);
  if (steps.First > steps.Last) return;

  // The column terms (i - gx) c and (i - gx) s are the same on every row; the
  // mirror only flips signs, which is exact, so it is folded in here.
  double columnCos[2 * kMaxRadius + 1], columnSin[2 * kMaxRadius + 1];
  for (int32_t i = -radius; i <= radius; ++i) {
    const double dx = i - static_cast<double>(px.Fraction);
    columnCos[i + radius] = mirror * (dx * c);
    columnSin[i + radius] = dx * s;
  }

  // Texel indices stay inside frames that are as wide as high; others are checked.
  const bool checkIndex = static_cast<int64_t>(u.Size + 1) * u.Smoothing > u.Columns - 1;
  const int32_t scanStart = px.Whole - radius - r.CameraLeft;
  const double halfD = half;

  // Set once as far as any run reaches: the vector loops read past a run's last step.
  int32_t sampleColumn[2 * kMaxRadius + 1 + kVectorReach], sampleRow[2 * kMaxRadius + 1 + kVectorReach];
  std::fill_n(sampleColumn, 2 * radius + 1 + kVectorReach, 0);
  std::fill_n(sampleRow, 2 * radius + 1 + kVectorReach, 0);
  Texel found[2 * kMaxRadius + 1 + kVectorReach];
  for (int32_t j = steps.First; j <= steps.Last; ++j) {
    const int32_t y = py.Whole + j;
    if (y <= kTopClipRow || y >= bottom) continue;
    const double dy = j - static_cast<double>(py.Fraction);
    const double rowSin = mirror * (dy * s), rowCos = dy * c;
    // Along a row u and v are monotone in n (a rounded product with a constant,
    // less a constant, rounded again), so the steps inside the frame form one
    // run: find its ends, then sample the steps between them without testing.
    auto inside = [&](int32_t n) __attribute__((always_inline)) {
      return std::fabs(F32(columnCos[n] - rowSin)) < half && std::fabs(F32(columnSin[n] + rowCos)) < half;
    };
    const ComposeRow row = RowOfMarkedBox(r, y);
    ForEachVisibleRun(scanStart, 2 * radius, [&](int32_t first, int32_t last, int32_t toScreen)
                                                  __attribute__((always_inline)) {
      while (first <= last && !inside(first)) ++first;
      while (last >= first && !inside(last)) --last;
      const int32_t n = last - first + 1;
      if (n <= 0) return;
      kernels.Sample(SampleSpan{columnCos + first, columnSin + first, rowSin, rowCos, halfD, halfD,
                                static_cast<double>(u.Smoothing), sampleColumn, sampleRow, n});
      const TexelsFound f = kernels.Gather(GatherSpan{texels, spans, static_cast<uint32_t>(u.Columns),
                                                      static_cast<uint32_t>(u.Rows), checkIndex, sampleColumn,
                                                      sampleRow, n, found});
      if (f.First <= f.Last)
        ComposeOnRow(kernels, r, row, first + f.First + toScreen, f.Last - f.First + 1, found + f.First);
    });
  }
}

void DrawUnitWindowRows(Renderer& r, const TUnitDC& u, const TPoint2f& pos, int32_t halfWidth, float angle,
                        int32_t halfHeight, int32_t uLow, int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset,
                        float vOffset, RowBand band) {
  const bool smoothed = u.Smoothing > 1;
  const SplitPosition px = Split(smoothed ? F32(pos.X - 0.5) : pos.X);
  const SplitPosition py = Split(smoothed ? F32(pos.Y - 0.5) : pos.Y);
  const float s = F32(std::sin(-static_cast<double>(angle)));
  const float c = F32(std::cos(-static_cast<double>(angle)));
  const Texel* texels = &u.At(0, 0, 0);
  const TexelSpan* spans = u.SpansOf(0);
  const PixelKernels& kernels = Kernels();
  if (halfWidth <= 0) return;

  // A visible run is at most a screen wide.
  double columnCos[kScreenWidth], columnSin[kScreenWidth];
  int32_t sampleColumn[kScreenWidth + kVectorReach], sampleRow[kScreenWidth + kVectorReach];
  const int32_t longestRun = std::min(2 * halfWidth, kScreenWidth);
  std::fill_n(sampleColumn, longestRun + kVectorReach, 0);
  std::fill_n(sampleRow, longestRun + kVectorReach, 0);
  Texel found[kScreenWidth + kVectorReach];
  const StepRange steps = StepsInBand(py.Whole, -halfHeight, halfHeight - 1, band);
  for (int32_t j = steps.First; j <= steps.Last; ++j) {
    const int32_t y = py.Whole + j;
    if (y <= kTopClipRow || y >= kUnitBottomRow) continue;
    const double dy = j - static_cast<double>(py.Fraction);
    const double rowSin = dy * s, rowCos = dy * c;
    const ComposeRow row = RowOfMarkedBox(r, y);
    // Step n is column i = n - HalfWidth. As in DrawUnit, u and v are monotone
    // along the row, so the steps inside the window form one run.
    auto windowU = [&](int32_t n) __attribute__((always_inline)) { return F32((n - halfWidth - static_cast<double>(px.Fraction)) * c - rowSin); };
    auto windowV = [&](int32_t n) __attribute__((always_inline)) { return F32((n - halfWidth - static_cast<double>(px.Fraction)) * s + rowCos); };
    auto inside = [&](int32_t n) __attribute__((always_inline)) {
      const float wu = windowU(n), wv = windowV(n);
      return uLow < wu && wu < uHigh && vLow < wv && wv < vHigh;
    };
    ForEachVisibleRun(px.Whole - halfWidth - r.CameraLeft, 2 * halfWidth - 1,
                      [&](int32_t first, int32_t last, int32_t toScreen) __attribute__((always_inline)) {
      while (first <= last && !inside(first)) ++first;
      while (last >= first && !inside(last)) --last;
      const int32_t n = last - first + 1;
      if (n <= 0) return;
      for (int32_t m = 0; m < n; ++m) {
        const double dx = first + m - halfWidth - static_cast<double>(px.Fraction);
        columnCos[m] = dx * c;
        columnSin[m] = dx * s;
      }
      kernels.Sample(SampleSpan{columnCos, columnSin, rowSin, rowCos, uOffset, vOffset,
                                static_cast<double>(u.Smoothing), sampleColumn, sampleRow, n});
      // The caller's window should keep inside the sheet; a sample outside is skipped.
      const TexelsFound f = kernels.Gather(GatherSpan{texels, spans, static_cast<uint32_t>(u.Columns),
                                                      static_cast<uint32_t>(u.Rows), true, sampleColumn, sampleRow, n,
                                                      found});
      if (f.First <= f.Last)
        ComposeOnRow(kernels, r, row, first + f.First + toScreen, f.Last - f.First + 1, found + f.First);
    });
  }
}

// The list of a blast frame for the sub-pixel phase of pos, and the whole
// pixel it is placed from; -1 when nothing is to be drawn.
int32_t FindBlastList(const TBlastC& k, const TPoint2f& pos, int32_t frame, int32_t& ix, int32_t& iy) {
  // Further off than any blast reaches onto the screen (and than a whole number fits).
  constexpr float kFarOff = 1 << 20;
  if (!(pos.Y >= 0 && pos.Y < kFarOff && std::fabs(pos.X) < kFarOff)) return -1;
  if (frame < 0 || frame >= k.FrameCount || k.Phases <= 0) return -1;
  const int32_t n = k.Phases;
  // Left of x 0 the whole part steps down, so the phase stays within 0..N-1.
  ix = static_cast<int32_t>(pos.X >= 0 ? Trunc(pos.X) : std::floor(pos.X));
  iy = static_cast<int32_t>(Trunc(pos.Y));
  const auto pxPhase = static_cast<int32_t>(Trunc((pos.X - static_cast<float>(ix)) * static_cast<double>(n)));
  const auto pyPhase = static_cast<int32_t>(Trunc((pos.Y - static_cast<float>(iy)) * static_cast<double>(n)));
  return k.ListIndex(frame, n - 1 - pxPhase, n - 1 - pyPhase);
}

// Where blast frame `frame` at pos lands; false where none of its kind's
// frames could show. The list's own block is read when it is drawn, by the
// drawing threads, and clipped there.
bool PlaceBlast(const Renderer& r, const TBlastC& k, const TPoint2f& pos, int32_t frame, BlastPlace& place) {
  int32_t ix, iy;
  const int32_t list = FindBlastList(k, TPoint2f{WithinOneWorld(pos.X), pos.Y}, frame, ix, iy);
  if (list < 0 || static_cast<std::size_t>(list) >= k.Blocks.size()) return false;
  // The kind covers world columns base + Left .. base + Right, past the
  // camera; the screen shows 0..799 and, one world on, 3200..3999, farther
  // apart than a blast is wide.
  const int32_t base = Wrap3200[ix - r.CameraLeft];
  const int32_t column = base + k.Reach.Right >= kWorldWidth ? base - kWorldWidth : base;
  if (column + k.Reach.Left >= kScreenWidth || column + k.Reach.Right < 0) return false;
  if (iy + k.Reach.Top >= kBlastBottomRow || iy + k.Reach.Bottom <= kTopClipRow) return false;
  place = BlastPlace{list, iy, column};
  return true;
}

void DrawBlastBlock(Renderer& r, const TBlastC& k, const BlastPlace& place, RowBand band) {
  const BlastBlock& b = k.Blocks[static_cast<std::size_t>(place.List)];
  const int32_t top = std::max({kTopClipRow + 1, band.Top, place.Row + b.Top});
  const int32_t bottom = std::min({kBlastBottomRow, band.Bottom, place.Row + b.Top + b.Rows});
  if (top >= bottom) return;
  const Texel* texels = k.BlockTexels.data() + b.TexelStart + std::ptrdiff_t{top - place.Row - b.Top} * b.Stride;
  const int32_t left = place.Column + b.Left;
  if (left >= 0 && left + b.Width <= kScreenWidth) {
    if (r.Underlaid)
      return Kernels().ComposeBlock(ComposeBlockSpan{texels, b.Stride, b.Width, bottom - top,
                                                     &r.FramePixel(top, left), r.DrawnMark, nullptr, nullptr});
    const int32_t island = Wrap1600[left + r.IslandScroll], far = Wrap800[left + r.FarScroll];
    if (island + b.Width <= 1600 && far + b.Width <= 800)
      return Kernels().ComposeBlock(ComposeBlockSpan{texels, b.Stride, b.Width, bottom - top, &r.FramePixel(top, left),
                                                     r.DrawnMark, &r.Island(top, island), &r.Far(top, far)});
  }
  // Across the screen's edge, or over a wrap of the layers under it: row by row.
  const int32_t from = std::max(left, 0), to = std::min(left + b.Width, kScreenWidth);
  for (int32_t y = top; y < bottom && from < to; ++y, texels += b.Stride)
    ComposeOnRow(Kernels(), r, RowOfMarkedBox(r, y), from, to - from, texels + (from - left));
}

template <class Writer>
void DrawBlastUpWith(uint8_t* first, int32_t pitch, int32_t width, int32_t height, const TBlastC& k,
                     const TPoint2f& pos, int32_t frame) {
  int32_t ix, iy;
  const int32_t list = FindBlastList(k, pos, frame, ix, iy);
  if (list < 0) return;
  const BlendTableData& table = BlendTable();
  const int32_t maxX = std::min(width, kScreenWidth), maxY = std::min(height, kScreenHeight);
  const BlastPixel* p = k.Pixels.data() + k.ListStart[static_cast<std::size_t>(list)];
  const BlastPixel* const end = k.Pixels.data() + k.ListStart[static_cast<std::size_t>(list) + 1];
  for (; p != end; ++p) {
    const int32_t x = ix + p->DX, y = iy + p->DY;
    if (x < 0 || x >= maxX || y < 0 || y >= maxY) continue;
    uint8_t* row = first + static_cast<std::ptrdiff_t>(y) * pitch;
    const TColor3 out =
        p->T == 0 ? TColor3{p->B, p->G, p->R} : BlendOver(table, Writer::Get(row, x), p->B, p->G, p->R, p->T);
    Writer::Put(row, x, out);
  }
}

// Drawing as asked, when nothing is listed: every row of the frame.
constexpr RowBand kWholeFrame{0, kScreenHeight};

// One listed sprite, drawn into the rows of a band.
void DrawCommandInBand(Renderer& r, const DrawCommand& c, RowBand band) {
  switch (c.Op) {
    case DrawOp::Unit: {
      const UnitDraw& d = c.Unit;
      DrawUnitRows(r, *d.Unit, d.Pos, d.Frame, d.Angle, d.Mirror, d.Bottom, band);
      break;
    }
    case DrawOp::UnitWindow: {
      const UnitWindowDraw& d = c.Window;
      DrawUnitWindowRows(r, *d.Unit, d.Pos, d.HalfWidth, d.Angle, d.HalfHeight, d.ULow, d.UHigh, d.VLow, d.VHigh,
                         d.UOffset, d.VOffset, band);
      break;
    }
    case DrawOp::Blast: DrawBlastBlock(r, *c.Blast.Blast, c.Blast.Place, band); break;
  }
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// A fed list's workers are told of newly listed sprites this often.
constexpr int32_t kFeedStep = 8;
// A worker waiting for sprites to be listed watches this long, then sleeps:
// the game's thread lists them between its simulation's steps, and a thread
// that only waits takes a processor that other programs could have had.
constexpr auto kWatchForSprites = std::chrono::microseconds(20);

// What one drawing thread does: the whole list, in order, in its band; of a
// fed list, each sprite once it is listed, until the list is complete.
void DrawListBand(void* context, int32_t band) {
  ListJob& job = *static_cast<ListJob*>(context);
  Renderer& r = *job.R;
  const auto started = Clock::now();
  const RowBand rows = job.Rows[band];
  const DrawCommand* const commands = r.List.Commands.data();
  double waited = 0;
  if (!job.Fed) {
    for (const DrawCommand *c = commands, *const end = c + r.List.Count; c != end; ++c) DrawCommandInBand(r, *c, rows);
  } else {
    int32_t drawn = 0;
    auto waitingSince = started;
    Watch watch(kWatchForSprites);
    for (;;) {
      const int32_t listed = job.Listed.load();
      if ((listed & ~kListComplete) > drawn) {
        waited += SecondsSince(waitingSince, Clock::now());
        for (; drawn < (listed & ~kListComplete); ++drawn) DrawCommandInBand(r, commands[drawn], rows);
        waitingSince = Clock::now();
        watch = Watch(kWatchForSprites);
      } else if ((listed & kListComplete) != 0) {
        break;
      } else if (!watch.Wait()) {
        // Counted asleep before the next look: a Feed after the last one wakes this thread.
        job.Sleepers.fetch_add(1);
        job.Listed.wait(listed);
        job.Sleepers.fetch_sub(1);
      }
    }
  }
  job.Timing[band].Start = SecondsSince(job.Started, started) + waited;
  job.Timing[band].End = SecondsSince(job.Started, Clock::now());
}

// Starts a list: fed to the workers where the list at its place was shared
// in the last frame and its bands were learned.
void BeginList(Renderer& r) {
  DrawList& list = r.List;
  ListJob& job = *list.Job;
  job.R = &r;
  job.Fed = false;
  const int32_t index = std::min(list.ListsThisFrame, kLearnedLists - 1);
  const BandShares& shares = list.Shares[index];
  if (list.Workers == nullptr || (list.SharedLastFrame >> index & 1) == 0 || shares.Bands != list.Workers->Bands())
    return;
  job.Fed = true;
  job.Bands = shares.Bands;
  std::copy(shares.Rows, shares.Rows + shares.Bands, job.Rows);
  job.Listed.store(0, std::memory_order_relaxed);
  job.WokenAt = 0;
  job.Started = Clock::now();
  list.Workers->Begin(DrawListBand, &job);
}

// The next free entry of the list; a full list is drawn first. The sprite
// covers about `width` pixels of rows top .. top + rows - 1.
DrawCommand& NextCommand(Renderer& r, int32_t top, int32_t rows, int32_t width) {
  DrawList& list = r.List;
  if (list.Count == static_cast<int32_t>(list.Commands.size())) DrawListedSprites(r);
  if (list.Count == 0)
    BeginList(r);
  else if (list.Count % kFeedStep == 0 && list.Job->Fed)
    Feed(*list.Job, list.Count);  // all before this one are written
  AddRowWork(list, top, rows, width);
  return list.Commands[static_cast<std::size_t>(list.Count++)];
}

// The work of each band from the complete list, and the shares and rows the
// next frame's list at this place starts from.
void LearnFromBands(DrawList& list, ListJob& job, BandShares& shares) {
  for (int32_t band = 0; band < job.Bands; ++band) {
    int64_t work = 0;
    for (int32_t bucket = job.Rows[band].Top / kRowsPerWorkBucket; bucket * kRowsPerWorkBucket < job.Rows[band].Bottom; ++bucket)
      work += list.RowWork[bucket];
    job.Timing[band].Work = work;
  }
  LearnBandShares(shares, job.Timing, job.Bands);
  for (int32_t band = 0; band < job.Bands; ++band) shares.Rows[band] = BalancedBand(list, band, job.Bands, shares);
}

// Pixels of tiles not marked as drawn on are not drawn: checked builds look.
void CheckNothingDrawn([[maybe_unused]] const Renderer& r, [[maybe_unused]] int32_t y, [[maybe_unused]] int32_t from,
                       [[maybe_unused]] int32_t to) {
#if defined(KELVARN_CHECKED)
  for (int32_t x = from; x < to; ++x)
    if (r.IsDrawn(y, x)) {
      std::fprintf(stderr, "pixel %d of row %d was drawn in a tile not marked as drawn on\n", x, y);
      std::abort();
    }
#endif
}

// The drawn pixels onto the locked surface, looked for only in the tiles
// marked as drawn on.
void WriteDrawnRows(Renderer& r) {
  // The writing loops take runs of a multiple of 16 pixels.
  static_assert(kDrawnTileColumns % 16 == 0 && kScreenWidth % 16 == 0);
  const PixelKernels& kernels = Kernels();
  const auto write = r.TargetBits == 16 ? kernels.WriteDrawn16 : kernels.WriteDrawn32;
  const int32_t bytes = r.TargetBits / 8;
  for (int32_t y = 0; y < kScreenHeight; ++y) {
    uint8_t* row = r.Target + static_cast<std::ptrdiff_t>(y) * r.TargetPitch;
    const PaddedColour* frame = &r.FramePixel(y, 0);
    uint32_t tiles = r.DrawnTiles[static_cast<std::size_t>(y / kDrawnTileRows)];
    int32_t done = 0;
    while (tiles != 0) {  // a run of marked tiles at a time
      const int32_t first = __builtin_ctz(tiles), count = __builtin_ctz(~(tiles >> first));
      const int32_t from = first * kDrawnTileColumns, to = std::min(kScreenWidth, (first + count) * kDrawnTileColumns);
      CheckNothingDrawn(r, y, done, from);
      write(frame + from, r.DrawnMark, row + std::ptrdiff_t{from} * bytes, to - from);
      tiles &= ~(((1u << count) - 1) << first);
      done = to;
    }
    CheckNothingDrawn(r, y, done, kScreenWidth);
  }
}

// The box a sprite centred on `pos` may draw in, `across` columns and `down`
// rows either side of it and a pixel more, on the screen or a world away.
void MarkSpriteBox(Renderer& r, const TPoint2f& pos, int32_t across, int32_t down) {
  if (r.Underlaid) return;
  constexpr float kFarOff = 1 << 20;
  const int32_t width = 2 * across + 3;
  if (!(std::fabs(pos.X) < kFarOff && std::fabs(pos.Y) < kFarOff) || width >= kWorldWidth)
    return r.MarkDrawnBox(0, kFramePixelRows, 0, kScreenWidth);  // whatever it may reach
  const auto x = static_cast<int32_t>(std::floor(pos.X)), y = static_cast<int32_t>(std::floor(pos.Y));
  const int32_t left = ((x - r.CameraLeft) % kWorldWidth + kWorldWidth) % kWorldWidth - across - 1;
  for (int32_t world = -kWorldWidth; world <= kWorldWidth; world += kWorldWidth)
    r.MarkDrawnBox(y - down - 1, y + down + 2, left + world, left + world + width);
}

struct RowsJob {
  Renderer* R;
  int32_t Bands;
  void (*Rows)(Renderer& r, RowBand rows);
};

void RowsJobBand(void* context, int32_t band) {
  const RowsJob& job = *static_cast<const RowsJob*>(context);
  job.Rows(*job.R, BandOf(band, job.Bands));
}

// Work on every row of the frame: shared by the drawing threads, a band
// each, where they are known to be awake; else done at once.
void ForEveryRow(Renderer& r, bool workersWatching, void (*rows)(Renderer& r, RowBand rows)) {
  if (r.List.Workers != nullptr && workersWatching) {
    RowsJob job{&r, r.List.Workers->Bands(), rows};
    r.List.Workers->Run(RowsJobBand, &job);
  } else {
    rows(r, kWholeFrame);
  }
}

}  // namespace

void SetScrollFromCamera(Renderer& r, float cameraX) {
  DrawListedSprites(r);  // drawn with the scroll they were asked for
  r.CameraLeft = Wrap3200[static_cast<int32_t>(Trunc(cameraX))];
  const int32_t island = Wrap1600[static_cast<int32_t>(Trunc(cameraX / 2.0))];
  const int32_t far = Wrap800[static_cast<int32_t>(Trunc(cameraX / 4.0))];
  // The underlay laid lies at the old scroll: the frame's other sprites look at the layers.
  if (island != r.IslandScroll || far != r.FarScroll) r.Underlaid = false;
  r.IslandScroll = island;
  r.FarScroll = far;
}

void ClearDrawnMask(Renderer& r) {
  DrawListedSprites(r);
  DrawList& list = r.List;
  // A frame that shared its lists is most likely followed by another: the
  // workers are woken now, ahead of its first list.
  if (list.SharedThisFrame != 0 && list.Workers != nullptr) list.Workers->Rouse();
  list.SharedLastFrame = list.SharedThisFrame;
  list.SharedThisFrame = 0;
  list.ListsThisFrame = 0;
  r.Underlaid = r.SpriteArea.Pixels >= kUnderlaidSpriteArea;
  r.SpriteArea.Pixels = 0;
  // The underlay clears every pixel's mark; else, every 255 frames, no pixel
  // may keep a mark from long ago.
  if (r.Underlaid)
    ForEveryRow(r, list.SharedLastFrame != 0, LayUnderlay);
  else if (r.DrawnMark == 255)
    for (PaddedColour& c : r.FramePixels) c.Spare = 0;
  // A busy frame is looked at all over: its sprites need mark nothing.
  r.DrawnTiles.fill(r.Underlaid ? kAllDrawnTiles : 0);
  r.DrawnMark = r.DrawnMark == 255 ? 1 : r.DrawnMark + 1;
}

void WriteDrawnPixels(Renderer& r) {
  DrawListedSprites(r);
  if (r.Target == nullptr) return;
  // By the game's thread alone: shared by bands, it measured no faster.
  WriteDrawnRows(r);
}

void AttachTarget(Renderer& r, Surface& surface) {
  DrawListedSprites(r);
  // The world renderers write anywhere in 800x600; a smaller surface gets nothing.
  if (surface.Width() < kScreenWidth || surface.Height() < kScreenHeight) {
    r.Target = nullptr;
    return;
  }
  r.Target = surface.Pixels();
  r.TargetPitch = surface.Pitch();
  r.TargetBits = surface.BitsPerPixel();
}

void LockFrameSurface(Renderer& r, Surface& frame) {
  frame.Lock();
  AttachTarget(r, frame);
  r.List.Recording = r.List.Workers != nullptr && r.List.Workers->Bands() > 1;
}

void UnlockFrameSurface(Renderer& r, Surface& frame) {
  WriteDrawnPixels(r);
  r.List.Recording = false;
  frame.Unlock();
  r.Target = nullptr;
}

void StartBandWorkers(Renderer& r, int32_t bands) {
  DrawListedSprites(r);
  bands = std::min(bands, kMaxDrawingBands);
  r.List.Workers = bands > 1 ? std::make_shared<BandWorkers>(bands, bands) : nullptr;
  if (r.List.Workers != nullptr && r.List.Workers->Threads() == 1) r.List.Workers = nullptr;  // no thread could be had: drawn at once
}

int32_t DrawingBands(const Renderer& r) { return r.List.Workers != nullptr ? r.List.Workers->Threads() : 1; }

void DrawUnit(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, float angle, uint8_t kind,
              int32_t mirror, int32_t bottom) {
  if (kind >= kUnitSpriteKinds || r.Target == nullptr) return;
  const TUnitDC& u = a.UnitSprites[kind];
  if (!u.HasFrame(frame)) return;
  const int32_t radius = std::min(u.Radius, kMaxRadius), side = 2 * radius + 1;
  r.SpriteArea.Pixels += int64_t{side} * side;
  MarkSpriteBox(r, pos, radius, radius);
  if (!r.List.Recording) return DrawUnitRows(r, u, pos, frame, angle, mirror, bottom, kWholeFrame);
  NextCommand(r, static_cast<int32_t>(pos.Y) - radius, side, side) =
      DrawCommand(UnitDraw{&u, pos, frame, angle, mirror, bottom});
}

void DrawUnitDC(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t halfWidth, float angle, int32_t halfHeight,
                int32_t uLow, int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset, float vOffset, uint8_t kind) {
  if (kind >= kUnitSpriteKinds || r.Target == nullptr) return;
  const TUnitDC& u = a.UnitSprites[kind];
  if (!u.HasFrame(0)) return;
  r.SpriteArea.Pixels += int64_t{2 * halfHeight} * 2 * std::max(halfWidth, 0);
  MarkSpriteBox(r, pos, std::max(halfWidth, 0), std::max(halfHeight, 0));
  if (!r.List.Recording)
    return DrawUnitWindowRows(r, u, pos, halfWidth, angle, halfHeight, uLow, uHigh, vLow, vHigh, uOffset, vOffset,
                              kWholeFrame);
  NextCommand(r, static_cast<int32_t>(pos.Y) - halfHeight, 2 * halfHeight, 2 * std::max(halfWidth, 0)) =
      DrawCommand(UnitWindowDraw{&u, pos, angle, halfWidth, halfHeight, uLow, uHigh, vLow, vHigh, uOffset, vOffset});
}

void DrawBlast(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, uint8_t kind) {
  if (kind >= kBlastSpriteKinds || r.Target == nullptr) return;
  const TBlastC& k = a.BlastSprites[kind];
  BlastPlace place;
  if (!PlaceBlast(r, k, pos, frame, place)) return;
  const int32_t rows = k.Reach.Bottom - k.Reach.Top + 1, width = k.Reach.Right - k.Reach.Left + 1;
  r.SpriteArea.Pixels += int64_t{rows} * width;
  if (!r.Underlaid)
    r.MarkDrawnBox(place.Row + k.Reach.Top, place.Row + k.Reach.Bottom + 1, place.Column + k.Reach.Left,
                   place.Column + k.Reach.Right + 1);
  if (!r.List.Recording) return DrawBlastBlock(r, k, place, kWholeFrame);
  NextCommand(r, place.Row + k.Reach.Top, rows, width) = DrawCommand(BlastDraw{&k, place});
}

void DrawListedSprites(Renderer& r) {
  DrawList& list = r.List;
  if (list.Count == 0) return;
  ListJob& job = *list.Job;
  const int32_t index = std::min(list.ListsThisFrame++, kLearnedLists - 1);
  BandShares& shares = list.Shares[index];
  if (job.Fed) {
    Feed(job, list.Count | kListComplete);
    list.Workers->Finish();
    job.Fed = false;
  } else if (list.Workers != nullptr && ListedWork(list) >= kSharedDrawListArea) {
    job.Bands = list.Workers->Bands();
    for (int32_t band = 0; band < job.Bands; ++band) job.Rows[band] = BalancedBand(list, band, job.Bands, shares);
    job.Started = Clock::now();
    list.Workers->Run(DrawListBand, &job);
  } else {
    job.Bands = 1;
    job.Rows[0] = kWholeFrame;
    DrawListBand(&job, 0);
  }
  if (job.Bands > 1) {
    LearnFromBands(list, job, shares);
    list.SharedThisFrame |= 1u << index;
  }
  list.Count = 0;
  std::fill(std::begin(list.RowWork), std::end(list.RowWork), 0);
}

void DrawBlastUp(const Assets& a, Surface& target, const TPoint2f& pos, int32_t frame, uint8_t kind) {
  if (kind >= kBlastSpriteKinds || target.Empty()) return;
  const TBlastC& k = a.BlastSprites[kind];
  if (target.BitsPerPixel() == 16)
    DrawBlastUpWith<PixelWriter16>(target.Pixels(), target.Pitch(), target.Width(), target.Height(), k, pos, frame);
  else
    DrawBlastUpWith<PixelWriter32>(target.Pixels(), target.Pitch(), target.Width(), target.Height(), k, pos, frame);
}

}  // namespace kelvarn

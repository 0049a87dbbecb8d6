#include "render/sprite_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "assets/work_canvas.h"
#include "base/numeric.h"
#include "render/pixel_compose.h"
#include "render/round_sample.h"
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

template <class Writer>
void DrawUnitWith(Renderer& r, const TUnitDC& u, const TPoint2f& pos, int32_t frame, float angle, int32_t mirror,
                  int32_t bottom) {
  const SplitPosition px = Split(F32(pos.X - 0.5)), py = Split(F32(pos.Y - 0.5));
  const float s = F32(std::sin(-static_cast<double>(angle)));
  const float c = F32(std::cos(-static_cast<double>(angle)));
  const float half = F32(u.Size * 0.5 + 0.5);
  const int32_t radius = std::min(u.Radius, kMaxRadius);
  const double q = u.Smoothing;
  const Texel* texels = &u.At(frame, 0, 0);
  const auto columns = static_cast<uint32_t>(u.Columns), rows = static_cast<uint32_t>(u.Rows);
  const BlendTableData& table = BlendTable();
  bottom = std::min(bottom, kScreenHeight);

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

  // Each row in two passes: first where every step samples the frame (or -1),
  // then the composition of the texels found. Short loops keep it in registers.
  int32_t sample[2 * kMaxRadius + 1];
  for (int32_t j = -radius; j <= radius; ++j) {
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
    ForEachVisibleRun(scanStart, 2 * radius, [&](int32_t first, int32_t last, int32_t) __attribute__((always_inline)) {
      while (first <= last && !inside(first)) sample[first++] = -1;
      while (last >= first && !inside(last)) sample[last--] = -1;
      for (int32_t n = first; n <= last; ++n) {
        const float su0 = F32(columnCos[n] - rowSin);
        const float sv0 = F32(columnSin[n] + rowCos);
        const auto su = static_cast<uint32_t>(RoundSample((su0 + halfD) * q));
        const auto sv = static_cast<uint32_t>(RoundSample((sv0 + halfD) * q));
        sample[n] = (!checkIndex || (su < columns && sv < rows)) ? static_cast<int32_t>(su * rows + sv) : -1;
      }
    });
    const ComposeRow row = RowOf(r, y);
    ForEachVisibleRun(scanStart, 2 * radius, [&](int32_t first, int32_t last, int32_t toScreen)
                                                  __attribute__((always_inline)) {
      const ComposeRun run = RunOf<Writer>(row, first + toScreen);
      const int32_t* runSample = sample + first;
      const std::ptrdiff_t length = last - first + 1;
      for (std::ptrdiff_t m = 0; m < length; ++m) {
        const int32_t at = runSample[m];
        if (at < 0) continue;
        const Texel t = texels[at];
        if (t.T == 255) continue;
        ComposeInRun<Writer>(r, row, run, table, m, t);
      }
    });
  }
}

template <class Writer>
void DrawUnitDCWith(Renderer& r, const TUnitDC& u, const TPoint2f& pos, int32_t halfWidth, float angle,
                    int32_t halfHeight, int32_t uLow, int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset,
                    float vOffset) {
  const bool smoothed = u.Smoothing > 1;
  const SplitPosition px = Split(smoothed ? F32(pos.X - 0.5) : pos.X);
  const SplitPosition py = Split(smoothed ? F32(pos.Y - 0.5) : pos.Y);
  const float s = F32(std::sin(-static_cast<double>(angle)));
  const float c = F32(std::cos(-static_cast<double>(angle)));
  const double q = u.Smoothing;
  const Texel* texels = &u.At(0, 0, 0);
  const auto columns = static_cast<uint32_t>(u.Columns), rows = static_cast<uint32_t>(u.Rows);
  const BlendTableData& table = BlendTable();
  if (halfWidth <= 0) return;

  for (int32_t j = -halfHeight; j <= halfHeight - 1; ++j) {
    const int32_t y = py.Whole + j;
    if (y <= kTopClipRow || y >= kUnitBottomRow) continue;
    const double dy = j - static_cast<double>(py.Fraction);
    const double rowSin = dy * s, rowCos = dy * c;
    const ComposeRow row = RowOf(r, y);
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
      if (first > last) return;
      const ComposeRun run = RunOf<Writer>(row, first + toScreen);
      for (int32_t n = first; n <= last; ++n) {
        const int32_t su = RoundSample((static_cast<double>(windowU(n)) + uOffset) * q);
        const int32_t sv = RoundSample((static_cast<double>(windowV(n)) + vOffset) * q);
        // The caller's window should keep inside the sheet; a sample outside is skipped.
        if (static_cast<uint32_t>(su) >= columns || static_cast<uint32_t>(sv) >= rows) continue;
        const Texel t = texels[static_cast<uint32_t>(su) * rows + static_cast<uint32_t>(sv)];
        if (t.T == 255) continue;
        ComposeInRun<Writer>(r, row, run, table, n - first, t);
      }
    });
  }
}

// The pixel list of a blast frame for the sub-pixel phase of pos, and the whole
// pixel it is placed from. False when nothing is to be drawn.
bool FindBlastList(const TBlastC& k, const TPoint2f& pos, int32_t frame, int32_t& ix, int32_t& iy,
                   const BlastPixel*& first, const BlastPixel*& last) {
  // Further off than any blast reaches onto the screen (and than a whole number fits).
  constexpr float kFarOff = 1 << 20;
  if (!(pos.Y >= 0 && pos.Y < kFarOff && std::fabs(pos.X) < kFarOff)) return false;
  if (frame < 0 || frame >= k.FrameCount || k.Phases <= 0) return false;
  const int32_t n = k.Phases;
  // Left of x 0 the whole part steps down, so the phase stays within 0..N-1.
  ix = static_cast<int32_t>(pos.X >= 0 ? Trunc(pos.X) : std::floor(pos.X));
  iy = static_cast<int32_t>(Trunc(pos.Y));
  const auto pxPhase = static_cast<int32_t>(Trunc((pos.X - static_cast<float>(ix)) * static_cast<double>(n)));
  const auto pyPhase = static_cast<int32_t>(Trunc((pos.Y - static_cast<float>(iy)) * static_cast<double>(n)));
  const int32_t list = k.ListIndex(frame, n - 1 - pxPhase, n - 1 - pyPhase);
  first = k.Pixels.data() + k.ListStart[static_cast<std::size_t>(list)];
  last = k.Pixels.data() + k.ListStart[static_cast<std::size_t>(list) + 1];
  return first != last;
}

template <class Writer>
void DrawBlastWith(Renderer& r, const TBlastC& k, const TPoint2f& pos, int32_t frame) {
  int32_t ix, iy;
  const BlastPixel *p, *end;
  if (!FindBlastList(k, TPoint2f{WithinOneWorld(pos.X), pos.Y}, frame, ix, iy, p, end)) return;
  const BlendTableData& table = BlendTable();
  const int32_t base = Wrap3200[ix - r.CameraLeft];
  // Records come row by row: the row's buffers are found once per row.
  int32_t rowDY = INT32_MIN;
  bool rowShown = false;
  ComposeRow row{};
  for (; p != end; ++p) {
    if (p->DY != rowDY) {
      rowDY = p->DY;
      const int32_t y = iy + rowDY;
      rowShown = y > kTopClipRow && y < kBlastBottomRow;
      if (rowShown) row = RowOf(r, y);
    }
    if (!rowShown) continue;
    int32_t x = base + p->DX;
    if (x >= kWorldWidth) x -= kWorldWidth;
    else if (x < 0) x += kWorldWidth;
    if (x < kScreenWidth) ComposePixel<Writer>(r, row, table, x, p->B, p->G, p->R, p->T);
  }
}

template <class Writer>
void DrawBlastUpWith(uint8_t* first, int32_t pitch, int32_t width, int32_t height, const TBlastC& k,
                     const TPoint2f& pos, int32_t frame) {
  int32_t ix, iy;
  const BlastPixel *p, *end;
  if (!FindBlastList(k, pos, frame, ix, iy, p, end)) return;
  const BlendTableData& table = BlendTable();
  const int32_t maxX = std::min(width, kScreenWidth), maxY = std::min(height, kScreenHeight);
  for (; p != end; ++p) {
    const int32_t x = ix + p->DX, y = iy + p->DY;
    if (x < 0 || x >= maxX || y < 0 || y >= maxY) continue;
    uint8_t* row = first + static_cast<std::ptrdiff_t>(y) * pitch;
    const TColor3 out =
        p->T == 0 ? TColor3{p->B, p->G, p->R} : BlendOver(table, Writer::Get(row, x), p->B, p->G, p->R, p->T);
    Writer::Put(row, x, out);
  }
}

}  // namespace

void SetScrollFromCamera(Renderer& r, float cameraX) {
  r.CameraLeft = Wrap3200[static_cast<int32_t>(Trunc(cameraX))];
  r.IslandScroll = Wrap1600[static_cast<int32_t>(Trunc(cameraX / 2.0))];
  r.FarScroll = Wrap800[static_cast<int32_t>(Trunc(cameraX / 4.0))];
}

void ClearDrawnMask(Renderer& r) { std::memset(r.DrawnMask.data(), 0, r.DrawnMask.size()); }

void AttachTarget(Renderer& r, Surface& surface) {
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
}

void UnlockFrameSurface(Renderer& r, Surface& frame) {
  frame.Unlock();
  r.Target = nullptr;
}

void DrawUnit(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, float angle, uint8_t kind,
              int32_t mirror, int32_t bottom) {
  if (kind >= kUnitSpriteKinds || r.Target == nullptr) return;
  const TUnitDC& u = a.UnitSprites[kind];
  if (!u.HasFrame(frame)) return;
  if (r.TargetBits == 16)
    DrawUnitWith<PixelWriter16>(r, u, pos, frame, angle, mirror, bottom);
  else
    DrawUnitWith<PixelWriter32>(r, u, pos, frame, angle, mirror, bottom);
}

void DrawUnitDC(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t halfWidth, float angle, int32_t halfHeight,
                int32_t uLow, int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset, float vOffset, uint8_t kind) {
  if (kind >= kUnitSpriteKinds || r.Target == nullptr) return;
  const TUnitDC& u = a.UnitSprites[kind];
  if (!u.HasFrame(0)) return;
  if (r.TargetBits == 16)
    DrawUnitDCWith<PixelWriter16>(r, u, pos, halfWidth, angle, halfHeight, uLow, uHigh, vLow, vHigh, uOffset, vOffset);
  else
    DrawUnitDCWith<PixelWriter32>(r, u, pos, halfWidth, angle, halfHeight, uLow, uHigh, vLow, vHigh, uOffset, vOffset);
}

void DrawBlast(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, uint8_t kind) {
  if (kind >= kBlastSpriteKinds || r.Target == nullptr) return;
  const TBlastC& k = a.BlastSprites[kind];
  if (r.TargetBits == 16)
    DrawBlastWith<PixelWriter16>(r, k, pos, frame);
  else
    DrawBlastWith<PixelWriter32>(r, k, pos, frame);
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

#pragma once
// What the game asks drawn while the frame is locked, kept in order: unit
// sprites, windows of them and blasts. The list is drawn when something that
// is not in it touches the frame (the sea surface, the ice, the end of the
// frame), in horizontal bands of the frame, one band per drawing thread. Each
// band draws the whole list in order, clipped to its rows, and a pixel depends
// only on what was drawn before it on the same pixel, so the frame comes out
// byte for byte as if every sprite had been drawn when it was asked for.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/sprite_data.h"
#include "base/types.h"

namespace kelvarn {

class BandWorkers;

enum class DrawOp : uint8_t { Unit, UnitWindow, Blast };

// Where a blast's list lands: the screen row and column of its corner, the
// column taken in whichever copy of the wrapped world shows on the screen.
struct BlastPlace {
  int32_t List = 0, Row = 0, Column = 0;
};

// The arguments of each drawing function, one sprite's worth.
struct UnitDraw {
  const TUnitDC* Unit;
  TPoint2f Pos;
  int32_t Frame;
  float Angle;
  int32_t Mirror, Bottom;
};
struct UnitWindowDraw {
  const TUnitDC* Unit;
  TPoint2f Pos;
  float Angle;
  int32_t HalfWidth, HalfHeight, ULow, UHigh, VLow, VHigh;
  float UOffset, VOffset;
};
struct BlastDraw {
  const TBlastC* Blast;
  BlastPlace Place;
};

// One sprite to draw: a cache line, of which a blast, the most listed,
// writes less than half.
struct alignas(64) DrawCommand {
  DrawOp Op = DrawOp::Blast;
  union {
    UnitDraw Unit;
    UnitWindowDraw Window;
    BlastDraw Blast;
  };
  DrawCommand() : Blast{} {}
  explicit DrawCommand(const UnitDraw& d) : Op(DrawOp::Unit), Unit(d) {}
  explicit DrawCommand(const UnitWindowDraw& d) : Op(DrawOp::UnitWindow), Window(d) {}
  explicit DrawCommand(const BlastDraw& d) : Op(DrawOp::Blast), Blast(d) {}
};
static_assert(sizeof(DrawCommand) == 64);

// A busy frame's sprites fit many times over; a fuller list is drawn and
// started again, which keeps the order.
constexpr int32_t kDrawListCapacity = 8192;

// A list whose sprites cover fewer pixels is drawn by the game's thread
// alone: waking the others (a tenth of a millisecond or more) would cost more
// than they save. A fed list (ListJob) is shared whatever it comes to.
constexpr int64_t kSharedDrawListArea = 400000;

// The listed sprites' work by rows of the frame, eight rows a bucket, by
// which the bands are cut: sprites crowd some rows (aircraft high up, falling
// blasts low down), and a band with more of them would keep the others waiting.
constexpr int32_t kWorkRows = 600;  // the frame's
constexpr int32_t kRowsPerWorkBucket = 8;
constexpr int32_t kWorkBuckets = kWorkRows / kRowsPerWorkBucket;

// The rows [Top, Bottom) of the frame a drawing thread draws.
struct RowBand {
  int32_t Top = 0, Bottom = 0;
};

// The threads do not draw equally fast: the game's own thread comes to a list
// from the simulation with other things in its caches, a worker wakes late, a
// shared machine slows one processor. Bands cut by the listed work alone would
// leave the faster threads waiting, so each band's share of the work is
// learned from how long the bands took. A frame draws its lists in the same
// order every frame, and each of the first few keeps shares of its own.
constexpr int32_t kMaxDrawingBands = 8;
constexpr int32_t kLearnedLists = 16;

// The fractions of a list's work the bands take, summing to 1, and the rows
// they came to on the list they were last learned from.
struct BandShares {
  int32_t Bands = 0;  // 0: not learned yet, even shares
  float Of[kMaxDrawingBands] = {};
  RowBand Rows[kMaxDrawingBands];
};

// How a band of a shared list went: its work and when it started and ended,
// in seconds from the start of the list. A band that waited for sprites to be
// listed counts as started that long later.
struct BandTiming {
  int64_t Work = 0;
  double Start = 0, End = 0;
};

// A list drawn while it is listed. Where the list at the same place in the
// last frame was shared, the workers draw their bands of each sprite soon
// after it is listed, while the game's thread goes on simulating and
// listing, and the game's thread draws its own band when the list is drawn.
// The bands are then cut as the last frame's list was, by its learned
// shares: this list's own work is known only once it is complete.
constexpr int32_t kListComplete = 1 << 30;
static_assert(kListComplete > kDrawListCapacity);

struct Renderer;
struct ListJob {
  Renderer* R = nullptr;
  int32_t Bands = 1;
  RowBand Rows[kMaxDrawingBands];  // each band's, fixed before it is drawn
  bool Fed = false;  // drawn while listed
  // Of a fed list: the sprites the workers may draw, with kListComplete once
  // no more will be listed; and the workers asleep until it changes.
  std::atomic<int32_t> Listed{0};
  std::atomic<int32_t> Sleepers{0};
  int32_t WokenAt = 0;  // Listed when the game's thread last woke them
  std::chrono::steady_clock::time_point Started;
  BandTiming Timing[kMaxDrawingBands];
};

// Workers asleep on a fed list are woken for this many newly listed sprites
// (or the list's end): waking one costs the game's thread a call into the system.
constexpr int32_t kWakeStep = 64;

// Tells the workers of a fed list that it holds `listed` sprites (with
// kListComplete: all it will hold), waking those asleep.
void Feed(ListJob& job, int32_t listed);

// Moves `shares` toward those with which every band would have ended at once,
// had each band drawn at the speed it drew, from when it started. A band
// without work tells nothing of its speed and keeps its share.
void LearnBandShares(BandShares& shares, const BandTiming* bands, int32_t count);

struct DrawList {
  std::vector<DrawCommand> Commands = std::vector<DrawCommand>(kDrawListCapacity);
  int32_t Count = 0;
  int64_t RowWork[kWorkBuckets] = {};  // pixels a bucket's rows of the listed sprites cover
  // Sprites are listed rather than drawn at once: while the frame is locked
  // and there is more than one band to draw in.
  bool Recording = false;
  // The drawing threads, started once (StartBandWorkers); none: one band.
  std::shared_ptr<BandWorkers> Workers;
  std::shared_ptr<ListJob> Job = std::make_shared<ListJob>();
  // The shares of the first lists of a frame, the lists drawn so far this
  // frame (from 0 each frame: ClearDrawnMask), and which of them were shared
  // this frame and the last (a bit a list).
  BandShares Shares[kLearnedLists];
  int32_t ListsThisFrame = 0;
  uint32_t SharedThisFrame = 0, SharedLastFrame = 0;

  DrawList() = default;
  DrawList(const DrawList&) = default;
  DrawList& operator=(const DrawList&) = default;
  // A list fed to the workers is completed first: they wait for it.
  ~DrawList();
};

// Band `band` of `bands`: the rows the world's sprites reach are shared
// evenly; the first band also has the rows above them, the last those below.
RowBand BandOf(int32_t band, int32_t bands);

// Counts `width` pixels of work on each of rows top .. top + rows - 1.
void AddRowWork(DrawList& list, int32_t top, int32_t rows, int32_t width);
// The pixels the listed sprites cover on the frame: the work of drawing them.
int64_t ListedWork(const DrawList& list);
// Band `band` of `bands`, cut where the listed work above it reaches the
// shares of the bands before it (to whole buckets; even shares where `shares`
// holds none for this many bands); BandOf where nothing is counted. Bands may
// be empty.
RowBand BalancedBand(const DrawList& list, int32_t band, int32_t bands, const BandShares& shares = {});

}  // namespace kelvarn

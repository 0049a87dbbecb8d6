#pragma once
// The loops over runs of pixels that take most of a frame's time, each in
// three builds that give the same bytes: a plain loop (the reference, and
// what processors other than x86-64 run), SSE2 (every x86-64 processor) and
// AVX2 (chosen once, at first use, where the processor has it).
#include <cstdint>

#include "assets/sprite_data.h"
#include "base/types.h"
#include "render/renderer_state.h"

namespace kelvarn {

// The vector loops read up to this many elements past a span's end (texels,
// frame pixels, island and far pixels) and write the frame pixels among them
// back unchanged: the buffers are laid out with this much room after each row.
constexpr int32_t kVectorReach = 8;

// A run of texels onto adjacent pixels of one row. The island strip and the
// far layer are given where they lie under the run's first pixel and must not
// wrap along it; or neither is, where the frame's pixels were laid with what
// lies under them (LayUnderlay). A frame pixel whose Spare byte is Mark was
// drawn this frame.
struct ComposeSpan {
  const Texel* Texels;
  PaddedColour* Frame;
  uint8_t Mark;
  const PaddedColour* Island;
  const PaddedColour* Far;
  int32_t Length;
};

// Rows of a block of texels onto the frame, Width texels a row, the block's
// rows Stride texels apart and the frame's one row apart. Frame, Island and
// Far are where the first texel lands; neither the island strip nor the far
// layer may wrap along a row. Island and Far are null where the frame was
// laid with what lies under it, as in ComposeSpan. The loops may work in
// vectors on the frame's 32-byte lines (the frame's rows start on one), so
// besides reading up to kVectorReach elements past a row's end they read the
// up to seven texels, island and far pixels before its start, and read and
// rewrite unchanged the frame pixels from the start of its line.
struct ComposeBlockSpan {
  const Texel* Texels;
  int32_t Stride, Width, Rows;
  PaddedColour* Frame;
  uint8_t Mark;
  const PaddedColour* Island;
  const PaddedColour* Far;
};

// A run of the frame's pixels, to be laid with what lies under them: the
// solid island pixels (blue not 0), the far layer elsewhere. Island and Far
// are where the run's first pixel lies and must not wrap along it.
struct UnderlaySpan {
  PaddedColour* Frame;
  const PaddedColour* Island;
  const PaddedColour* Far;
  int32_t Length;
};

// Where the steps of a screen row sample a turned sprite: step n samples
// column Round((F32(ColumnCos[n] - RowSin) + ColumnOffset) * Q) and row
// Round((F32(ColumnSin[n] + RowCos) + RowOffset) * Q) of the sheet.
struct SampleSpan {
  const double* ColumnCos;
  const double* ColumnSin;
  double RowSin, RowCos, ColumnOffset, RowOffset, Q;
  int32_t* Column;  // out
  int32_t* Row;     // out
  int32_t Length;
};

// The texels of a unit frame at a row of sample positions: step m finds the
// texel at column Column[m] and row Row[m] of a frame Columns wide, or an
// empty texel where the position is outside the frame (when Checked: else it
// must be inside). Spans, where given, are the frame rows' own
// (PrepareUnitSpans): a loop may skip the texels outside them, which are all
// empty. Column and Row are read, and Out written, up to kVectorReach steps
// past Length; those texels of Out come out empty.
struct GatherSpan {
  const Texel* FrameTexels;
  const TexelSpan* Spans;  // null: every texel of a row may be drawn
  uint32_t Columns, Rows;
  bool Checked;
  const int32_t* Column;
  const int32_t* Row;
  int32_t Length;
  Texel* Out;
};

// The first and last step that found a texel that is not empty; First > Last for none.
struct TexelsFound {
  int32_t First, Last;
};

enum class PixelIsa : uint8_t { Plain, Sse2, Avx2 };

struct PixelKernels {
  PixelIsa Isa;
  // Each texel that is not empty (T 255) joins its frame pixel: the texel's
  // colour plus the destination times T / 255 (rounded, wrapping at 256), the
  // destination being the frame's own pixel where one was drawn (or where the
  // frame was laid with what lies under it), else a solid island pixel (blue
  // not 0), else the far layer. The pixel is marked drawn (its Spare byte set
  // to the span's Mark).
  void (*Compose)(const ComposeSpan& span);
  // Compose over each row of a block.
  void (*ComposeBlock)(const ComposeBlockSpan& span);
  // The sample positions of a run of steps.
  void (*Sample)(const SampleSpan& span);
  TexelsFound (*Gather)(const GatherSpan& span);
  // Lays what lies under each pixel of a run into the frame, not drawn (Spare 0).
  void (*LayUnderlay)(const UnderlaySpan& span);
  // Writes the drawn pixels (Spare byte `mark`) of `n` frame pixels (a
  // multiple of 16) to a row of the locked surface, at 16 and at 32 bits per pixel.
  void (*WriteDrawn16)(const PaddedColour* frame, uint8_t mark, uint8_t* target, int32_t n);
  void (*WriteDrawn32)(const PaddedColour* frame, uint8_t mark, uint8_t* target, int32_t n);
};

// The best loops this processor runs, chosen once.
const PixelKernels& Kernels();
// The loops of one instruction set; null where this processor cannot run them.
const PixelKernels* KernelsFor(PixelIsa isa);

}  // namespace kelvarn

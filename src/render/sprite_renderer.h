#pragma once
// The software sprite renderer: units, windows of units, blasts and the
// overlay blast of the menu pointer, drawn pixel by pixel into the locked
// frame surface. Nothing here allocates.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"
#include "base/types.h"
#include "render/renderer_state.h"

namespace kelvarn {

// Rows the world renderers never touch: the top bar above, the bottom bar below.
constexpr int32_t kTopClipRow = 19;      // drawn rows start below it
constexpr int32_t kUnitBottomRow = 522;  // exclusive
constexpr int32_t kBlastBottomRow = 532;  // exclusive

// The scroll of the frame from the camera's world x.
void SetScrollFromCamera(Renderer& r, float cameraX);
// Clears the drawn mask (a new DrawnMark): nothing has been software-drawn this frame yet.
void ClearDrawnMask(Renderer& r);
// Locks the frame surface and points the renderer at it (pixel format from the surface).
void LockFrameSurface(Renderer& r, Surface& frame);
// Writes the pixels drawn this frame to the surface and unlocks it.
void UnlockFrameSurface(Renderer& r, Surface& frame);
// Writes every pixel drawn so far (FramePixels marked drawn) to the
// locked surface, in its pixel format. The drawing itself touches only the
// renderer's own copy; this is how the surface gets it. Only the tiles marked
// as drawn on are looked at (Renderer::DrawnTiles): whatever draws into the
// frame's copy marks where, as the sprites and RowOf do.
void WriteDrawnPixels(Renderer& r);
// Points the renderer at any locked surface of 16 or 32 bits (tests, benchmarks).
void AttachTarget(Renderer& r, Surface& surface);

// Starts the threads that draw the frame in `bands` horizontal bands (the
// calling thread draws one of them); 1 draws every sprite when it is asked
// for, as one thread. Once, before the frames.
void StartBandWorkers(Renderer& r, int32_t bands);
int32_t DrawingBands(const Renderer& r);
// Draws the sprites listed while the frame is locked (render/draw_list.h) and
// empties the list. Whatever touches the frame's pixels other than through
// the list calls it first.
void DrawListedSprites(Renderer& r);

// The sprites: drawn at once, or listed while the frame is locked and drawn
// in bands (DrawListedSprites).
// A unit sprite, rotated by angle, mirrored about its vertical axis when mirror is -1.
void DrawUnit(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, float angle, uint8_t kind,
              int32_t mirror, int32_t bottom);
// A rotated window ULow < u < UHigh, VLow < v < VHigh of frame 0 of a unit
// sprite, with sheet point (UOffset, VOffset) placed on pos.
void DrawUnitDC(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t halfWidth, float angle, int32_t halfHeight,
                int32_t uLow, int32_t uHigh, int32_t vLow, int32_t vHigh, float uOffset, float vOffset, uint8_t kind);
// A blast frame at a sub-pixel position of the world.
void DrawBlast(Renderer& r, const Assets& a, const TPoint2f& pos, int32_t frame, uint8_t kind);
// A blast frame at screen coordinates, blended with the target surface's own
// pixels (the menu pointer). The target must be locked.
void DrawBlastUp(const Assets& a, Surface& target, const TPoint2f& pos, int32_t frame, uint8_t kind);

}  // namespace kelvarn

#pragma once
// The picture families of the generator. Each painter draws the keys of its
// family and returns false for any other key.
#include <functional>

#include "art.h"
#include "assets/manifest.h"
#include "base/picture.h"

namespace kelvarn::makedata {

bool PaintAircraft(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintCraft(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintOrdnance(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintEffects(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintInterface(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintScreens(const PictureInfo& info, uint64_t seed, Picture24& out);
bool PaintBackdrop(const PictureInfo& info, uint64_t seed, Picture24& out);

// Draws each frame of a sprite sheet on its own transparent canvas and stores it
// as colour rows over mask rows. `draw(cr, frame, w, s)`.
using FramePainter = std::function<void(cairo_t*, int32_t, int32_t, int32_t)>;
Picture24 PaintSheet(const PictureInfo& info, const FramePainter& draw);

}  // namespace kelvarn::makedata

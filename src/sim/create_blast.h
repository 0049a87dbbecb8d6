#pragma once
// Creation of blasts, with the sounds of the kinds that make one, and the
// damage marks on the player's craft. Refused creations do nothing and play
// nothing.
#include <cstdint>

#include "base/types.h"
#include "game.h"

namespace kelvarn {

// A free blast of blast kind `kind` at pos, starting at `frame` (negative:
// it appears later), moving with vel, animating at `rate` frames per time
// unit. Refused at or above MaxBlasts of the graphic detail level.
void CreateBlast(Game& g, TPoint2f pos, uint8_t kind, int32_t frame, TPoint2f vel, float rate);

// A blast of unit sprite kind `sprite` attached to slot `unit` at `offset`
// from its centre (world axes). A unit carries at most one target marker.
void CreateBlastUnit(Game& g, TPoint2f offset, uint8_t sprite, int32_t unit, int32_t frame, TPoint2f vel, float rate,
                     bool sound);

// Adds a damage mark at world point p when the four corners of a square of
// side 8 round it lie on the craft and fewer than 50 marks exist.
void CreateDamage(Game& g, TPoint2f p);

}  // namespace kelvarn

#pragma once
// Creation of the surface effects: foam, algae, ice floes, waves, rising
// waves and burning fuel. A refused creation does nothing.
#include <cstdint>

#include "base/types.h"
#include "game.h"

namespace kelvarn {

// Foam at world x pos.X and pos.Y below the surface, animating a blast kind.
void CreateFoam(Game& g, TPoint2f pos, uint8_t kind, int32_t frame, TPoint2f vel, float rate);
// Refused when amount is below 0.5.
void CreateAlgae(Game& g, float thickness, float drift, float x, float amount);
// Refused when mass is below 0.5 or ten floes exist. The floe spreads from here.
void CreateIce(Game& g, int32_t x, float halfWidth, float mass);
// The sign of speed gives the direction. A plain wave (kind 0) takes its
// height out of the water of its column and is refused over a dry column.
void CreateWawe(Game& g, uint8_t kind, uint8_t damped, float x, float speed, float height);
void CreateWaweUp(Game& g, float x, float vx, float height);
// Refused when height is below 0.5.
void CreateFire(Game& g, uint8_t colour, float x, float drift, float height, float fuel);

}  // namespace kelvarn

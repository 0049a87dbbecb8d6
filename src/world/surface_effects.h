#pragma once
// Creation and removal of the surface effects. A refused creation does
// nothing; each Delete removes the record at its list's processing position
// and steps that position back.
#include <cstdint>

#include "base/types.h"

namespace kelvarn {

struct Game;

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

void DeleteFoam(Game& g);
void DeleteAlgae(Game& g);
void DeleteIce(Game& g);
void DeleteWawe(Game& g);
void DeleteWaweUp(Game& g);
void DeleteFire(Game& g);

// Empties all six lists (a new game).
void DeleteAllSurfaceEffects(Game& g);

}  // namespace kelvarn

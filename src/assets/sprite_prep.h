#pragma once
// The five preparation steps that turn the archive's sprite sheets into the
// data the renderer and the backdrop draw from. They run one per frame during
// the staged loading of the main menu, in order, on the archive UpdatePic left
// open; the last one closes it.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Mountains and skies.
void UpdatePicData1(Game& g);
// Sea strips and island pixel lists.
void UpdatePicData2(Game& g);
// Flame columns and algae tops (clears the whole WorkCanvas first).
void UpdatePicData3(Game& g);
// Unit sprites: smoothed, supersampled frames of every kind.
void UpdatePicData4(Game& g);
// Blast sprites: every frame pre-rendered at every sub-pixel phase; closes the archive.
void UpdatePicData5(Game& g);

// The supersampling of the detail level in force.
int32_t CurrentSpriteSmoothing(const Game& g);

// Single kinds, for the steps above and for tests. The sheet must be in WorkPicture.
void PrepareUnitSprite(Game& g, int32_t kind, int32_t wreckFrame);
void PrepareBlastSprite(Game& g, int32_t kind);

}  // namespace kelvarn

#pragma once
// The five preparation steps that turn the archive's sprite sheets into the
// data the renderer and the backdrop draw from. They run one per frame during
// the staged loading of the main menu, in order, on the archive UpdatePic left
// open; the last one closes it. The unit and blast sprites are supersampled
// by the SpriteSmoothing of the graphic detail in force.
#include <cstdint>

#include "assets/assets_state.h"

namespace kelvarn {

// Mountains and skies.
void UpdatePicData1(Assets& a);
// Sea strips and island pixel lists.
void UpdatePicData2(Assets& a);
// Flame columns and algae tops (clears the whole WorkCanvas first).
void UpdatePicData3(Assets& a);
// Unit sprites: smoothed, supersampled frames of every kind.
void UpdatePicData4(Assets& a, int32_t spriteSmoothing);
// Blast sprites: every frame pre-rendered at every sub-pixel phase; closes the archive.
void UpdatePicData5(Assets& a, int32_t spriteSmoothing);

// Single kinds, for the steps above and for tests. The sheet must be in WorkPicture.
void PrepareUnitSprite(Assets& a, int32_t kind, int32_t wreckFrame, int32_t spriteSmoothing);
void PrepareBlastSprite(Assets& a, int32_t kind, int32_t spriteSmoothing);

// What the renderer draws from besides the texels, made once when a sprite is
// prepared (the steps above do it): the non-empty span of every row of every
// frame of a unit sprite, and a blast's pixel lists as blocks of texels.
void PrepareUnitSpans(TUnitDC& u);
void PrepareBlastBlocks(TBlastC& k);

}  // namespace kelvarn

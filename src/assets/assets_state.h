#pragma once
// Pictures on display surfaces and the sprite data prepared from the archive.
#include <array>

#include "assets/sprite_data.h"
#include "render/surface.h"

namespace kelvarn {

struct Assets {
  Surface FrameSurface;       // the off-screen frame of the game screen
  Surface BackgroundSurface;  // the current screen's background picture
  std::array<TUnitDC, kUnitSpriteKinds> UnitSprites;
  std::array<TBlastC, kBlastSpriteKinds> BlastSprites;
  std::array<TIslandC, 9> IslandPictures;  // 1..8 used
};

}  // namespace kelvarn

#pragma once
// Pictures on display surfaces and the sprite data prepared from the archive.
#include <array>
#include <cstdint>
#include <vector>

#include "assets/archive.h"
#include "assets/layer_data.h"
#include "assets/sprite_data.h"
#include "assets/work_canvas.h"
#include "base/picture.h"
#include "base/surface.h"

namespace kelvarn {

constexpr int32_t kPictureSurfaceCount = 20;

// Slots of PictureSurfaces.
enum PictureSlot : int32_t {
  kSlotScreenCursor = 0,
  kSlotIslandFirst = 1,  // 1..4: the island surfaces
  kSlotIslandLast = 4,
  kSlotNumberSc = 5,
  kSlotNumberUp = 6,
  kSlotNumberBa = 7,
  kSlotNumberUn = 8,
  kSlotShipDamage = 9,
  kSlotScore = 10,
  kSlotLevelPic = 11,
  kSlotExitCheck = 12,
  kSlotSBonus = 13,
  kSlotButton = 14,
  kSlotButtonCh = 15,
  kSlotButtonMo = 16,
  kSlotUpBar = 17,
  kSlotKeyLetters = 18,
  kSlotFocusRims = 19,
};

struct Assets {
  Surface FrameSurface;       // the off-screen frame of the game screen
  Surface BackgroundSurface;  // the current screen's background picture
  std::array<Surface, kPictureSurfaceCount> PictureSurfaces;

  // The picture archive while it is open, with the entry last copied and the
  // picture last decoded from it.
  Archive PictureArchive;
  std::vector<uint8_t> EntryBytes;
  Picture24 WorkPicture;
  WorkCanvas Canvas;  // scratch of the sprite preparation

  std::array<TUnitDC, kUnitSpriteKinds> UnitSprites;
  std::array<TBlastC, kBlastSpriteKinds> BlastSprites;
  std::array<TIslandC, 9> IslandPictures;  // 1..8 used
  SkyLayerSet SkyLayers;
  MountainLayerSet MountainLayers;
  SeaStripSet SeaStrips;
  FireColumnSet FireColumns;
  AlgaeTopSet AlgaeTops;
};

}  // namespace kelvarn

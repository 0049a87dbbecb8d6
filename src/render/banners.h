#pragma once
// The banners of "LevelPic_demo", each a full-width band 40 rows high drawn
// with its colour key at 290,280 on the back buffer, and the exit box's picture.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"

namespace kelvarn {

// First rows of the bands: the levels of a stage at 40 x (n - 1), then these.
constexpr int32_t kBannerRows = 40;
constexpr int32_t kPauseBanner = 320;
constexpr int32_t kLostBanner = 360;
constexpr int32_t kWonBanner = 400;
constexpr int32_t kLoadingBanner = 440;

// The band of level 1..64: its place within its stage.
constexpr int32_t LevelBannerRow(int32_t level) { return kBannerRows * ((level - 1) % 8); }

// The band starting at `firstRow`.
void DrawBanner(Surface& back, const Assets& a, int32_t firstRow);

// "ExitCheckPic" at 210,200; its two buttons are the menus'.
void DrawExitBoxPicture(Surface& back, const Assets& a);

}  // namespace kelvarn

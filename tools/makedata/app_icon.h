#pragma once
// The game's icon for the desktop: a battleship firing flak into a dusk sky
// at an attacking aircraft, drawn anew at each size (the small sizes leave
// out what would only blur), as the hicolor theme's PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace kelvarn::makedata {

inline constexpr int32_t kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon of side `size` as PNG bytes.
std::vector<uint8_t> MakeAppIconPng(int32_t size);

// Writes DIR/hicolor/NxN/apps/kelvarn.png for every size.
void WriteAppIcons(const std::string& dir);

}  // namespace kelvarn::makedata

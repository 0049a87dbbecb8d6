#pragma once
// The scores screen: the table of the ten best games and the name entry.
#include <string_view>

#include "app/game.h"

namespace kelvarn {

// What the screen says after "Save page" (capitals: every letter strip has them).
inline constexpr std::string_view kPageWrittenText = "PAGE SAVED";
inline constexpr std::string_view kPageFailedText = "PAGE NOT SAVED";

void DrawScoresScreen(Game& g);

}  // namespace kelvarn

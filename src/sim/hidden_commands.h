#pragma once
// What the hidden typed commands do to a game in progress.
#include "game.h"

namespace kelvarn {

// Ends the stage: the level becomes the stage's last (60 at most) with no
// enemies left, so the next frame goes on to the next stage.
void FinishStage(Game& g);

// The flak battery gets a minute more; the ships get a full shield and hull.
void RepairPlayerCraft(Game& g);

}  // namespace kelvarn

#pragma once
// The staged loading of the main menu. The slow sprite preparation runs one
// step per frame while a banner and a progress bar show: LoadStage counts 7
// down to 0; stages 7 and 6 only show the banner, stages 5..1 run
// UpdatePicData1..5.
#include "app/app.h"

namespace kelvarn {

// Runs the preparation step of the current LoadStage (none at 7 and 6).
void RunLoadingStep(App& app);

// The main menu's frame while LoadStage > 0, after its background: banner and
// bar, the step of this stage, then one stage down. Going from 1 to 0 asks for
// the menu music (MusicRestart = -1).
void RunStagedLoadingFrame(App& app);

}  // namespace kelvarn

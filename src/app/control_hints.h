#pragma once
// The player's own keys and buttons written into the screens that name them:
// the help screen's table and the settings' sound and music switches.
#include "app/app.h"

namespace kelvarn {

void DrawHelpControls(App& app);
void DrawSettingsKeyHints(App& app);

}  // namespace kelvarn

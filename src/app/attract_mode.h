#pragma once
// The main menu's demonstration: after a while without input the computer
// plays a game, marked "DEMO", and any key or click brings the menu back.
// Nothing of the demonstration is kept: no score, no progress, no setting.
#include <cstdint>

#include "app/input_script.h"
#include "app/app.h"

namespace kelvarn {

// Seconds without input on the main menu before the demonstration starts.
constexpr float kAttractIdleSeconds = 30;
// A demonstration ends after this long, so the next one shows another game type.
constexpr float kAttractSeconds = 180;

// After a frame: counts the main menu's idle time and starts a demonstration
// when it is up; ends a running one when its game is over or its time is up.
void FollowAttractMode(App& app);

// An outside event (the window's, a script's, a replay's). During a
// demonstration a key or a click ends it and is used up (true); any other
// event is ignored there (true); a click counts when its button comes up.
// Otherwise the idle time starts again (false).
bool AttractTakesEvent(App& app, const ScriptEvent& e);

bool DemoRunning(const App& app);

void StartDemo(App& app);
void EndDemo(App& app);

}  // namespace kelvarn

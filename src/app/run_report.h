#pragma once
// The run report (--report FILE): one JSON object written when the program
// ends, so that scripted runs and tests can check a game without reading
// pixels. The keys are listed in the README.
#include <string>

#include "app/app.h"

namespace kelvarn {

// After every frame: counts it and follows the level being played, closing it
// as won when the next level starts or the game is won, as lost when the game
// is lost or left.
void RecordFrame(App& app);

// The level part of RecordFrame, for a game started between frames.
void FollowLevel(App& app);

// The report as JSON text.
std::string RunReportText(const App& app);

// Writes the report to `path`; false with `error` when the file cannot be written.
bool WriteRunReport(const App& app, const std::string& path, std::string& error);

}  // namespace kelvarn

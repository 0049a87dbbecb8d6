#pragma once
// Telling the player that the settings store could not be read or written:
// a line on standard error with the reason for each save that fails, and a
// short line in the game's own letters where the player is, on the menus
// while changes wait unsaved (they are tried again at every save) and in the
// game for a few seconds after a save failed (a checkpoint's progress).
#include <string>

#include "app/app.h"

namespace kelvarn {

// How long the game shows a failed save.
inline constexpr int32_t kSaveNoticeGameFrames = 200;

// Takes the store's latest outcome; a new failure is written to standard
// error and starts the game's notice. Each frame.
void FollowSaves(App& app);
// Draws the notice where this screen shows it, when there is one.
void DrawSaveNotice(App& app);

// "NOT SAVED: DISK FULL", "SETTINGS NOT READ: NOT A FILE".
std::string SaveNoticeText(const SaveOutcome& outcome);
// "settings: cannot write PATH: REASON; ...", the line for standard error.
std::string SaveFailureLine(const SaveOutcome& outcome);

}  // namespace kelvarn

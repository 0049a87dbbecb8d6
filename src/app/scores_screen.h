#pragma once
// The scores screen: the table of the ten best games and the name entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/app.h"
#include "persist/name_entry.h"

namespace kelvarn {

// What the screen says after "Save page" (capitals: every letter strip has them).
inline constexpr std::string_view kPageWrittenText = "PAGE SAVED";
inline constexpr std::string_view kPageFailedText = "PAGE NOT SAVED";

void DrawScoresScreen(App& app);

// A key on the scores screen while a name is entered: edits the name, and
// ends the entry (EndNameEntry) when the key finishes it.
NameKey NameEntryKeyDown(Game& g, int32_t key);

// The screen's per-frame state: ends an entry that has nothing to name (no
// score, or a score that stayed out of the table) and runs the caret's blink.
// True when the caret shows this frame (13 of every 26 frames).
bool StepNameEntry(Game& g);

// Stores the table and the name (WriteScores) and ends a running name entry
// (clears GameOver). Returns the stored table text.
std::string EndNameEntry(Game& g);

// "Save page": ends a running name entry and stores the table, then writes
// the score page into `dir`.
bool SaveScorePage(Game& g, const std::string& dir);
// Into the data folder, where the build puts the page's pictures (img/), so
// its relative links find them wherever KELVARN_DATA_DIR points. An installed
// game's data folder belongs to the system: there the page goes beside the
// settings with a copy of img/, so it can be opened or moved with them.
bool SaveScorePage(Game& g);

}  // namespace kelvarn

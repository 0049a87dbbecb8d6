#pragma once
// The window kept between runs and the scaling of the picture.
//
// Stored values (strings; numbers in decimal):
//   "Scaling"          "smooth", "sharp" or "integer"   absent or damaged: smooth
//   "FrameRate"        "display" or "50"                absent or damaged: display
//   "WindowX"          the window's left edge           -1000000..1000000
//   "WindowY"          its top edge                     -1000000..1000000
//   "WindowWidth"      its width                        400..65535
//   "WindowHeight"     its height                       300..65535
//   "WindowMaximized"  "On"/"Off"                        absent: off
//   "Display"          the monitor it was on, from 0    0..255, absent: 0
// The place counts only when all four numbers are there and good; otherwise
// the window opens centred at 800x600. Written when the game ends.
#include "persist/settings_saves.h"
#include "persist/settings_state.h"
#include "persist/settings_store.h"
#include "platform/platform.h"
#include "platform/window_place.h"

namespace kelvarn {

// The scaling, the frame rate and the kept place.
Scaling ReadScaling(const SettingsKey& key);
FramePacing ReadFrameRate(const SettingsKey& key);
WindowPlace ReadWindowPlace(const SettingsKey& key);
void WriteWindowPlace(SettingsTable& values, const WindowPlace& place);

// Keeps the window's place as the platform reports it (nothing without a
// window), when the game ends: the last save, which also tries again what
// earlier saves could not write.
SaveOutcome SaveWindowPlace(Settings& settings, const Platform& platform);

}  // namespace kelvarn

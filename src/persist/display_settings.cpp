/*
 * Reads the display settings (scaling, frame pacing and the kept window place) from a settings key
 * and writes the window place back into a table of changes. Every reader falls back to a default
 * when a value is absent or does not parse, so a damaged store still starts the game.
 * SaveWindowPlace asks the platform for the current place, adds it to a StoreChanges only when the
 * place is known, and always hands the changes to the store's Save.
 */
#include "persist/display_settings.h"

#include <string>

#include "persist/value_text.h"

namespace kelvarn {

namespace {

constexpr int32_t kFarestEdge = 1000000, kLargestSide = 65535, kLastDisplay = 255;

// Empty both when the value is absent and when ParseInRange rejects its text, so callers cannot
// tell the two apart.
std::optional<int32_t> ReadNumber(const SettingsKey& key, std::string_view name, int32_t lo, int32_t hi) {
  const std::string* text = key.Read(name);
  return text ? ParseInRange(*text, lo, hi) : std::nullopt;
}

}  // namespace

Scaling ReadScaling(const SettingsKey& key) {
  const std::string* text = key.Read("Scaling");
  return (text ? ParseScaling(*text) : std::nullopt).value_or(Scaling::Smooth);
}

FramePacing ReadFrameRate(const SettingsKey& key) {
  const std::string* text = key.Read("FrameRate");
  return (text ? ParseFramePacing(*text) : std::nullopt).value_or(FramePacing::Display);
}

// Display is read on its own, so it keeps a good stored monitor even when the four numbers are
// incomplete and Known stays false.
WindowPlace ReadWindowPlace(const SettingsKey& key) {
  WindowPlace place;
  const auto x = ReadNumber(key, "WindowX", -kFarestEdge, kFarestEdge);
  const auto y = ReadNumber(key, "WindowY", -kFarestEdge, kFarestEdge);
  const auto w = ReadNumber(key, "WindowWidth", kMinWindowWidth, kLargestSide);
  const auto h = ReadNumber(key, "WindowHeight", kMinWindowHeight, kLargestSide);
  place.Display = ReadNumber(key, "Display", 0, kLastDisplay).value_or(0);
  // One missing or bad number discards all four: a stored X and Y with no width gives an unknown
  // place, not a partial one.
  if (!(x && y && w && h)) return place;
  place.Known = true;
  place.X = *x;
  place.Y = *y;
  place.Width = *w;
  place.Height = *h;
  const std::string* maximized = key.Read("WindowMaximized");
  // Any text other than exactly "On" counts as not maximized.
  place.Maximized = maximized && *maximized == "On";
  return place;
}

void WriteWindowPlace(SettingsTable& values, const WindowPlace& p) {
  values.Set("WindowX", std::to_string(p.X));
  values.Set("WindowY", std::to_string(p.Y));
  values.Set("WindowWidth", std::to_string(p.Width));
  values.Set("WindowHeight", std::to_string(p.Height));
  values.Set("WindowMaximized", p.Maximized ? "On" : "Off");
  values.Set("Display", std::to_string(p.Display));
}

SaveOutcome SaveWindowPlace(Settings& settings, const Platform& platform) {
  StoreChanges changes;
  const WindowPlace place = platform.CurrentWindowPlace();
  if (place.Known) WriteWindowPlace(changes.Values, place);
  // With nothing to add, the save still tries again what an earlier one could not write.
  return settings.Store->Save(ConfigDir(), std::move(changes));
}

}  // namespace kelvarn

#pragma once
// Settings and saved progress, read at start and kept between runs.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "platform/frame_pacing.h"
#include "platform/window_place.h"

namespace kelvarn {

class SettingsStore;  // persist/settings_saves.h
std::shared_ptr<SettingsStore> NewSettingsStore();

struct Settings {
  int32_t GameMode = 3;     // game type 0..3
  int32_t Difficulty = 1;   // 0..3
  bool MusicOn = true;
  bool SoundOn = true;
  int32_t MusicVolume = 136;  // 0..273
  int32_t SoundVolume = 273;  // 0..273
  int32_t GraphicLevel = 2;   // 0..4
  bool TrueColor = true;
  std::string PlayerName = "NONE";
  int32_t PlayerId = 0;
  std::array<int32_t, 4> LevelProgress{1, 1, 1, 1};
  int32_t GraphicSlider = 136;  // knob place of the detail slider, Round(GraphicLevel * 68.2)
  std::string ScoreSiteHost = "scores.example.org";  // host the score page sends scores to
  Scaling DisplayScaling = Scaling::Smooth;
  FramePacing FrameRate = FramePacing::Display;  // "FrameRate": the display's refresh or 50
  WindowPlace Window;  // where the window was when the last run ended
  Controls PlayerControls;       // keys, controller buttons, mouse and sticks (control_settings.h)
  uint32_t ControlWarnings = 0;  // the damaged control values already named this run
  // The settings file as last read or saved, the changes waiting to be saved
  // and the saver; the person's settings put aside for a demonstration share it.
  std::shared_ptr<SettingsStore> Store = NewSettingsStore();
};

// Bits per pixel of every surface: 32 in true colour, else 16 (5-6-5).
inline int32_t SurfaceBits(const Settings& s) { return s.TrueColor ? 32 : 16; }

}  // namespace kelvarn

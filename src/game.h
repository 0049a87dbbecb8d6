#pragma once
// The one object that owns the whole game, split into one plain state struct
// per subsystem, each declared in its own module. Only sim/, app/ and main
// see it; the layers below take their own state and plain values. The
// application's shell (screens, menus, the demonstration, the run's record)
// is not part of it: app/ keeps it beside the game.
#include "assets/assets_state.h"
#include "audio/audio_state.h"
#include "base/rng.h"
#include "persist/scores_state.h"
#include "persist/settings_state.h"
#include "platform/platform.h"
#include "render/renderer_state.h"
#include "sim/frame_state.h"
#include "sim/play_state.h"
#include "sim/player_state.h"
#include "world/sea_state.h"
#include "world/world_state.h"

namespace kelvarn {

struct Game {
  explicit Game(Platform& p) : platform(p) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform;
  Rng rng;

  FrameState frame;  // filled by the application before each game frame
  Settings settings;
  Scores scores;
  Audio audio;
  Assets assets;
  Renderer renderer;
  World world;
  Sea sea;
  Play play;
  Player player;
};

}  // namespace kelvarn

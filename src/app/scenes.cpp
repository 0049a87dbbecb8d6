#include "app/scenes.h"

#include <cstdlib>
#include <string>

#include "app/run_report.h"
#include "app/screens.h"
#include "app/staged_loading.h"
#include "sim/create_level.h"
#include "sim/create_surface_effects.h"
#include "sim/sea/sea_frame.h"
#include "sim/sea_blasts.h"
#include "world/surface_effects.h"
#include "world/unit_kinds.h"

namespace kelvarn {

namespace {

// A fire bomb landing at x: its sparks, and a carpet of fires drifting apart.
void DropFireBomb(Game& g, int32_t x, uint8_t colour, uint8_t seaBlast) {
  CreateSeaBlast(g, x, seaBlast, 5);
  const int32_t n = g.rng.RandInt(40) + 20;
  const auto fuel = static_cast<float>(g.rng.RandInt(100) + 20);
  for (int32_t i = -n; i <= n; ++i)
    CreateFire(g, colour, static_cast<float>(x), i / 10.0f, (std::abs(i) + 15) / 25.0f, fuel);
}

// An algae bomb landing at x: a spread of patches drifting apart.
void DropAlgaeBomb(Game& g, int32_t x) {
  const int32_t n = g.rng.RandInt(80) + 20;
  for (int32_t i = -n; i <= n; ++i)
    CreateAlgae(g, 5, i / 8.0f, static_cast<float>(x), static_cast<float>(g.rng.RandInt(80) + 20));
}

struct Scene {
  const char* Name;
  GameType Type;
  int32_t Level;
  void (*Make)(Game&);
};

// The sea scenes are on the flak battery's sea, which no craft hides.
constexpr Scene kScenes[] = {
    {"fire-carpet", GameType::FlakBattery, 1, MakeFireCarpetScene},
    {"algae-over-fire", GameType::FlakBattery, 1, MakeAlgaeOverFireScene},
    {"ice-under-field", GameType::FlakBattery, 1, MakeIceUnderFieldScene},
    {"sea-blasts", GameType::FlakBattery, 1, MakeSeaBlastRowScene},
    {"won", GameType::Battleship, 64, MakeWonGameScene},
    {"wreck", GameType::Cruiser, 1, MakeWreckScene},
};

const Scene* FindScene(std::string_view name) {
  for (const Scene& s : kScenes)
    if (name == s.Name) return &s;
  return nullptr;
}

}  // namespace

const char* SceneNames() {
  static const std::string names = [] {
    std::string joined;
    for (const Scene& s : kScenes) joined += (joined.empty() ? "" : ", ") + std::string(s.Name);
    return joined;
  }();
  return names.c_str();
}

bool IsSceneName(std::string_view name) { return FindScene(name) != nullptr; }

void StartScene(Game& g, std::string_view name) {
  const Scene* scene = FindScene(name);
  if (scene == nullptr) return;
  for (; g.shell.LoadStage > 0; --g.shell.LoadStage) RunLoadingStep(g);
  g.settings.GameMode = static_cast<int32_t>(scene->Type);
  StartNewGame(g, scene->Level);
  // No banner, nobody else on the sea, all the time in the world, the pointer in the sky.
  g.shell.Paused = false;
  g.play.LevelBannerTime = 0;
  g.play.SpawnQueue.fill(0);
  g.play.TimeLeft = 3600;
  g.shell.MouseX = 400;
  g.shell.MouseY = 120;
  scene->Make(g);
  FollowLevel(g);  // the report follows the scene's level from its first frame
}

void MakeFireCarpetScene(Game& g) {
  DropFireBomb(g, 220, 0, kSeaBlastFireRed);
  DropFireBomb(g, 400, 2, kSeaBlastFireGreen);
  DropFireBomb(g, 580, 1, kSeaBlastFireBlue);
  CreateSeaBlast(g, 60, kSeaBlastOrdnance, 0);  // its waves push a current under the fires
}

void MakeAlgaeOverFireScene(Game& g) {
  DropAlgaeBomb(g, 400);
  DropFireBomb(g, 400, 0, kSeaBlastFireRed);
}

void MakeIceUnderFieldScene(Game& g) {
  // The field reaches 250 either side of the craft's x (400 on the battery's
  // sea): one floe inside it, one outside to compare.
  g.player.TimedEffects[kElectricFieldEffect].Active = 1;
  g.player.TimedEffects[kElectricFieldEffect].Elapsed = 0;
  CreateIce(g, 400, 0, 50);
  CreateIce(g, 720, 0, 50);
  CreateSeaBlast(g, 560, kSeaBlastOrdnance, 0);  // waves to rock them
}

void MakeSeaBlastRowScene(Game& g) {
  for (int32_t kind = 0; kind < kSeaBlastKinds; ++kind) {
    const bool byStrength = kind == kSeaBlastFall || kind == kSeaBlastWake || kind == kSeaBlastFireRed ||
                            kind == kSeaBlastFireGreen || kind == kSeaBlastFireBlue;
    CreateSeaBlast(g, 40 + 60 * kind, static_cast<uint8_t>(kind), byStrength ? 5.0f : 0.0f);
  }
}

// The last enemy of the last level is gone: the next frame wins the game.
void MakeWonGameScene(Game& g) { g.play.EnemiesLeft = 0; }

// The craft's hull is gone: the next frame loses the game and the wreck burns.
void MakeWreckScene(Game& g) { g.world.Units[0].Health = 0; }

}  // namespace kelvarn

#include "app/scenes.h"
#include "app/game_screen.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/run_report.h"
#include "app/screens.h"
#include "app/staged_loading.h"
#include "sim/create_blast.h"
#include "sim/create_level.h"
#include "sim/create_surface_effects.h"
#include "sim/create_unit.h"
#include "sim/sea/sea_frame.h"
#include "sim/sea_blasts.h"
#include "world/difficulty_tables.h"
#include "world/surface_effects.h"
#include "world/unit_kinds.h"
#include "world/units.h"
#include "world/world_math.h"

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

// What a crowded sky holds: a tenth aircraft of each family, the rest shots,
// mines, torpedoes, bombs and missiles of many kinds, a bonus and a wreck piece.
constexpr uint8_t kCrowdKinds[] = {0,   23,  51,  79,  80,  82,  87,  88,  91,  79,  80,  87,  118, 122,
                                   128, 131, 132, 137, 147, 150, 151, 156, 160, 105, 76,  79,  80,  87,
                                   131, 132, 133, 140, 144, 147, 148, 149, 150, 152, 154, 158, 3,   27};

// Units until the list is full, over the screen and a little beyond, aircraft
// of both sides, every one moving.
void FillWithUnits(Game& g) {
  for (int32_t i = 0; !g.world.Units.Full() && i < 4 * kMaxUnits; ++i) {
    const uint8_t kind = kCrowdKinds[static_cast<size_t>(i) % std::size(kCrowdKinds)];
    const TPoint2f at{WrapX(static_cast<float>(-60 + (i * 37) % 920)), static_cast<float>(30 + (i * 13) % 470)};
    const float vx = static_cast<float>(i % 5) - 2;
    const int32_t code = IsAircraft(kind) ? (i % 2 ? kCodeEnemyNoTarget : kCodeFriendNoTarget) : 0;
    CreateUnit(g, at, TPoint2f{vx, 0.5f}, vx < 0 ? -1.4f : 1.4f, kind, code);
  }
}

// Free blasts until the detail level allows no more: smoke and trails most,
// explosions of every size, sparks, drops and flashes, each somewhere in its
// animation, over the whole screen.
void FillWithBlasts(Game& g) {
  static constexpr uint8_t kKinds[] = {
      kBlastSmokeSmall,        kBlastSmokeMedium,     kBlastSmokeBig,          kBlastMissileTrailSmall,
      kBlastMissileTrailMedium, kBlastMissileTrailBig, kBlastSmallExplosion,    kBlastMediumExplosion + 2,
      kBlastBigExplosion + 4,  kBlastSmokeMedium,     kBlastWaterDrop,         kBlastWreckSpark,
      kBlastFireSparkRed,      kBlastMuzzleFlash,     kBlastSmokeSmall,        kBlastMissileTrailSmall,
  };
  const int32_t limit = DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].MaxBlasts;
  for (int32_t i = 0; g.world.Blasts.Count() < limit && i < kBlastSlots; ++i) {
    const uint8_t kind = kKinds[static_cast<size_t>(i) % std::size(kKinds)];
    const int32_t frames = g.assets.BlastSprites[kind].FrameCount;
    const int32_t frame = frames > 1 ? g.rng.RandInt(frames - 1) : 0;
    const TPoint2f at{WrapX(static_cast<float>((i * 53) % 800)), static_cast<float>(10 + (i * 29) % 500)};
    const TPoint2f vel{0.2f * static_cast<float>(i % 7 - 3), -0.1f * static_cast<float>(i % 4)};
    CreateBlast(g, at, kind, frame, vel, 0.5f);
  }
}

struct Scene {
  std::string Name;
  GameType Type;
  int32_t Level;
  void (*Make)(Game&);
  uint8_t Bonus = 0;  // a bonus scene's kind: the level's enemies stay, and this bonus falls
};

// The sea scenes are on the flak battery's sea, which no craft hides. The
// bonus scenes ("bonus-96" .. "bonus-117") drop one bonus onto the cruiser
// in a level with its enemies, which several bonuses work on.
const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = [] {
    std::vector<Scene> all = {
        {"fire-carpet", GameType::FlakBattery, 1, MakeFireCarpetScene},
        {"algae-over-fire", GameType::FlakBattery, 1, MakeAlgaeOverFireScene},
        {"ice-under-field", GameType::FlakBattery, 1, MakeIceUnderFieldScene},
        {"sea-blasts", GameType::FlakBattery, 1, MakeSeaBlastRowScene},
        {"won", GameType::Battleship, 64, MakeWonGameScene},
        {"wreck", GameType::Cruiser, 1, MakeWreckScene},
        {"busiest", GameType::Cruiser, 41, MakeBusiestScene},
    };
    for (int32_t kind = kFirstBonus; kind <= kLastBonus; ++kind)
      all.push_back({"bonus-" + std::to_string(kind), GameType::Cruiser, 9, nullptr, static_cast<uint8_t>(kind)});
    return all;
  }();
  return scenes;
}

const Scene* FindScene(std::string_view name) {
  for (const Scene& s : Scenes())
    if (name == s.Name) return &s;
  return nullptr;
}

// A bonus on its parachutes, high over the craft, falling onto it.
void DropBonusOnCraft(Game& g, uint8_t kind) {
  const TUnit& craft = g.world.Units[0];
  CreateUnit(g, TPoint2f{craft.X, 80}, TPoint2f{0, 0}, 0, kind, 0);
}

}  // namespace

const char* SceneNames() {
  static const std::string names = [] {
    std::string joined;
    for (const Scene& s : Scenes())
      if (s.Bonus == 0) joined += (joined.empty() ? "" : ", ") + s.Name;
    return joined + ", bonus-96 .. bonus-117";
  }();
  return names.c_str();
}

bool IsSceneName(std::string_view name) { return FindScene(name) != nullptr; }

std::vector<std::string> EverySceneName() {
  std::vector<std::string> names;
  for (const Scene& s : Scenes()) names.push_back(s.Name);
  return names;
}

void StartScene(App& app, std::string_view name) {
  Game& g = app.game;
  const Scene* scene = FindScene(name);
  if (scene == nullptr) return;
  for (; app.shell.LoadStage > 0; --app.shell.LoadStage) RunLoadingStep(app);
  g.settings.GameMode = static_cast<int32_t>(scene->Type);
  StartNewGame(app, scene->Level);
  // No banner, nobody else on the sea (but in a bonus scene), all the time in
  // the world, the pointer in the sky.
  g.frame.Paused = false;
  g.play.LevelBannerTime = 0;
  if (scene->Bonus == 0) g.play.SpawnQueue.fill(0);
  g.play.TimeLeft = 3600;
  g.frame.MouseX = 400;
  g.frame.MouseY = 120;
  if (scene->Bonus != 0)
    DropBonusOnCraft(g, scene->Bonus);
  else
    scene->Make(g);
  FollowLevel(app);  // the report follows the scene's level from its first frame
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

void MakeBusiestScene(Game& g) {
  MakeFireCarpetScene(g);
  DropAlgaeBomb(g, 130);
  DropAlgaeBomb(g, 670);
  for (int32_t i = 0; i < kMaxIceFloes; ++i) CreateIce(g, 60 + 76 * i, 0, 40);
  FillWithUnits(g);
  FillWithBlasts(g);
}

// The last enemy of the last level is gone: the next frame wins the game.
void MakeWonGameScene(Game& g) { g.play.EnemiesLeft = 0; }

// The craft's hull is gone: the next frame loses the game and the wreck burns.
void MakeWreckScene(Game& g) { g.world.Units[0].Health = 0; }

}  // namespace kelvarn

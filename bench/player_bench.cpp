#include <benchmark/benchmark.h>

#include <memory>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "sim/equipment_presets.h"
#include "sim/game_passes.h"

using namespace kelvarn;

namespace {

std::unique_ptr<Game> MakeGame(HeadlessPlatform& platform, int32_t gameMode) {
  auto g = std::make_unique<Game>(platform);
  g->settings.SoundOn = false;
  g->settings.GraphicLevel = 4;
  g->settings.GameMode = gameMode;
  g->frame.FrameFactor = 1;
  g->play.SpeedFactor = 0.6f;
  for (auto& b : g->assets.BlastSprites) b.FrameCount = 25;
  g->sea.WaterLevel.fill(10);
  g->sea.ColumnWater.Fill(10);
  for (long j = 0; j < 800; ++j) g->sea.SurfaceLine[j] = TSurfacePoint{511, kSurfaceWater};
  PresetEquipment(g->player, gameMode, 61);
  TUnit& craft = g->world.Units[0];
  craft.X = 400;
  craft.Y = 500;
  craft.MaxThrust = 4;
  return g;
}

// One frame of the cruiser under way: five sub-steps of eleven hull points,
// with the spray and foam checks of a frame that has them.
void BM_CruiserRidesTheWaves(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeGame(platform, 2);
  for (int i = 0; i < 200; ++i) MoveShipOnWaves(*g);
  for (auto _ : state) {
    g->world.Units[0].Thrust = 4;
    g->player.HullTimer = 1;
    MoveShipOnWaves(*g);
    state.PauseTiming();
    g->world.Foams.Clear();
    g->world.RisingWaves.Clear();
    g->world.Blasts.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CruiserRidesTheWaves);

// A frame of the battleship's four turrets firing: aim, flashes, bursts.
void BM_BattleshipGunsFire(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeGame(platform, 1);
  g->frame.LeftHeld = true;
  g->frame.MouseX = 400;
  g->frame.MouseY = 200;
  for (auto _ : state) {
    g->player.StrikeZoneCount = 0;
    FirePlayerGuns(*g);
    state.PauseTiming();
    g->world.Blasts.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BattleshipGunsFire);

}  // namespace

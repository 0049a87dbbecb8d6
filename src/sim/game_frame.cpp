#include "sim/game_frame.h"

#include "render/banners.h"
#include "render/level_backdrop.h"
#include "render/locked_phase.h"
#include "sim/camera.h"
#include "sim/difficulty_parameters.h"
#include "sim/freeze_banners.h"
#include "sim/game_end.h"
#include "sim/game_passes.h"
#include "sim/head_up_display.h"
#include "sim/player/strike_zones.h"
#include "sim/unit_release.h"
#include "world/difficulty_tables.h"
#include "world/world_math.h"

namespace kelvarn {

void RunGameFrame(Game& g) {
  Shell& s = g.shell;
  Play& p = g.play;
  Assets& a = g.assets;
  Renderer& r = g.renderer;
  const GameType type = GameTypeOf(g.settings.GameMode);

  ClearStrikeZones(g.player);
  CopyDifficultyParameters(g);
  if (!s.Paused) MoveCamera(g);
  WrapCamera(g);

  BlitFarLayer(a, r);
  EquipmentPass(g);
  TimedEffectsPass(g);
  BlitIslands(a, r);
  ShowHeadUpDisplay(g);
  if (Sails(type) && !s.Paused) MoveShipOnWaves(g);

  BeginLockedPhase(r, a);
  if (!s.Paused && !s.GameOver) FirePlayerGuns(g);
  DrawPlayerCraft(g);
  s.RightPressed = false;
  if (!s.Paused) SeaSimulation(g);
  if (type == GameType::FlakBattery) g.world.Units[0].X = WrapIntoWorld(static_cast<float>(r.CameraLeft + 400));
  UnitPass(g);
  IceAndAttachedBlasts(g);
  SeaSurfacePasses(g);
  if (!s.ExitConfirm) DrawAimingMark(r, a, s.MouseX, s.MouseY);
  EndLockedPhase(r, a, s.BackBuffer);

  CompleteLevel(g);
  ReleaseUnits(g);
  if (type == GameType::FlakBattery && p.TimeLeft < 0) p.TimeLeft = 0;
  if (s.GameOver) {
    DrawBanner(s.BackBuffer, a, p.GameWon ? kWonBanner : kLostBanner);
    RunAfterGame(g);
  } else {
    TestForLoss(g);
  }
  RunFreezeBanners(g);
}

}  // namespace kelvarn

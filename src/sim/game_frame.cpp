#include "sim/game_frame.h"

#include <algorithm>

#include "assets/picture_loader.h"
#include "app/buttons.h"
#include "app/input_handlers.h"
#include "app/screens.h"
#include "base/numeric.h"
#include "render/digit_strips.h"
#include "render/level_backdrop.h"
#include "render/locked_phase.h"
#include "sim/camera.h"
#include "sim/game_end.h"
#include "sim/game_passes.h"
#include "sim/player/strike_zones.h"
#include "sim/unit_release.h"
#include "world/create_level.h"
#include "world/difficulty_tables.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr int32_t kBannerX = 290, kBannerY = 280, kBannerRows = 40;
constexpr int32_t kPauseBanner = 320, kLostBanner = 360, kWonBanner = 400;

void DrawBanner(Game& g, int32_t firstRow) {
  if (const Surface* pic = PictureSurface(g.assets, kSlotLevelPic))
    g.shell.BackBuffer.Blit(kBannerX, kBannerY, *pic, Rect{0, firstRow, pic->Width(), firstRow + kBannerRows}, true);
}

// A bar of the head-up display: Round(v * 265 / m) pixels of rows `row`..`row`+7 of "ShipDamage".
void DrawBar(Game& g, int32_t x, int32_t y, int32_t row, float value, float maximum) {
  const Surface* bars = PictureSurface(g.assets, kSlotShipDamage);
  const auto width = static_cast<int32_t>(Round(value * 265.0 / maximum));
  if (!bars || width <= 0) return;
  g.assets.FrameSurface.Blit(x, y, *bars, Rect{0, row, width, row + 8}, false);
}

void DrawHeadUpDisplay(Game& g) {
  Play& p = g.play;
  const GameType type = GameTypeOf(g.settings.GameMode);
  const TUnit& craft = g.world.Units[0];
  if (p.Score < 0) p.Score = 0;
  if (type == GameType::Battleship || type == GameType::Cruiser) {
    DrawBar(g, 10, 536, 0, craft.Shield, 500);
    const double shield = craft.Shield * 0.2 * (type == GameType::Battleship ? 1.4 : 1.0);
    DrawNumber(g, 288, 536, static_cast<int32_t>(Round(shield)), 3, kSlotNumberUn, true, false);
  }
  if (type != GameType::FlakBattery) {
    DrawBar(g, 10, 588, 8, craft.Health, 1000);
    const float armour = ArmourFactor(type, g.player.Equipment(kEquipArmour).Grade);
    DrawNumber(g, 288, 589, static_cast<int32_t>(Round(craft.Health * 0.1 * armour)), 3, kSlotNumberUn, true, false);
  }
  if (type == GameType::Gunboat) {
    const float full = static_cast<float>(45 * g.player.Equipment(kEquipGuns).Grade + 55);
    DrawBar(g, 10, 536, 16, g.player.BoatAmmo, full);
    DrawNumber(g, 288, 536, static_cast<int32_t>(Round(g.player.BoatAmmo)), 3, kSlotNumberUn, true, false);
  }
  if (type == GameType::FlakBattery) {
    const auto seconds = static_cast<int32_t>(Round(p.TimeLeft));
    DrawNumber(g, 290, 568, seconds / 60, 2, kSlotNumberBa, false, true);
    DrawNumber(g, 340, 568, seconds % 60, 2, kSlotNumberBa, false, true);
  }
  DrawNumber(g, 528, 568, p.EnemiesLeft, 2, kSlotNumberBa, true, false);
  DrawNumber(g, 668, 568, static_cast<int32_t>(Round(p.Score)), 6, kSlotNumberBa, false, true);

  if (const Surface* bar = PictureSurface(g.assets, kSlotUpBar)) g.assets.FrameSurface.Blit(0, 0, *bar, false);
  DrawNumber(g, 140, 0, StageOfLevel(p.Level), 1, kSlotNumberUp, false, false);
  DrawNumber(g, 772, 0, (p.Level - 1) % 8 + 1, 1, kSlotNumberUp, false, false);
}

void MoveCamera(Game& g) {
  const GameType type = GameTypeOf(g.settings.GameMode);
  if (!Sails(type)) {
    MoveFreeCamera(g, SteerLeftHeld(g), SteerRightHeld(g));
  } else {
    SteerPlayer(g);
    FollowCraft(g, g.world.Units[0].X);
  }
}

void FreezeBannersAndExitBox(Game& g) {
  Shell& s = g.shell;
  Play& p = g.play;
  if (s.Paused) {
    if (p.LevelBannerTime > 0) {
      p.LevelBannerTime -= 25 / s.Fps;  // real time: the frame factor is 0 while frozen
      DrawBanner(g, kBannerRows * ((p.Level - 1) % 8));
      if (!(p.LevelBannerTime > 0) && !s.ExitConfirm) s.Paused = false;
    } else {
      DrawBanner(g, kPauseBanner);
    }
  }
  if (s.ExitConfirm) {
    if (const Surface* box = PictureSurface(g.assets, kSlotExitCheck)) s.BackBuffer.Blit(210, 200, *box, true);
    DrawButton(g, 23);
    DrawButton(g, 22);
  }
}

}  // namespace

float ArmourFactor(GameType type, int32_t grade) {
  static constexpr float kShips[6] = {1, 1.1f, 1.25f, 1.4f, 1.65f, 2.0f};
  static constexpr float kWarship[6] = {1.4f, 1.45f, 1.44f, 1.43f, 1.455f, 1.4f};
  static constexpr float kGunboat[6] = {0.5f, 1.1f * 0.5f, 1.25f * 0.52f, 1.4f * 0.5f, 1.65f * 0.485f, 2.0f * 0.5f};
  const size_t i = static_cast<size_t>(std::clamp(grade, 0, 5));
  if (type == GameType::Gunboat) return kGunboat[i];
  return type == GameType::Battleship ? kShips[i] * kWarship[i] : kShips[i];
}

void CopyDifficultyParameters(Game& g) {
  const TDifficulty& d = DifficultyTable[static_cast<size_t>(std::clamp(g.settings.Difficulty, 0, 3))];
  Play& p = g.play;
  const bool gunboat = GameTypeOf(g.settings.GameMode) == GameType::Gunboat;
  p.SpeedFactor = gunboat ? d.SpeedFactor3 : d.SpeedFactor;
  p.PlayerDamageFactor = gunboat ? d.PlayerDamageFactor3 : d.PlayerDamageFactor;
  p.AmmoFactor = gunboat ? d.AmmoFactor3 : d.AmmoFactor;
  p.MaxEnemies = static_cast<int32_t>(gunboat ? d.MaxEnemies3 : d.MaxEnemies);
  p.ReloadFactor = gunboat ? d.ReloadFactor3 : d.ReloadFactor;
  p.BonusRarity = gunboat ? d.BonusRarity3 : d.BonusRarity;
}

void RunGameFrame(Game& g) {
  Shell& s = g.shell;
  Play& p = g.play;
  const GameType type = GameTypeOf(g.settings.GameMode);

  ClearStrikeZones(g.player);
  CopyDifficultyParameters(g);
  if (!s.Paused) MoveCamera(g);
  WrapCamera(g);

  BlitFarLayer(g);
  EquipmentPass(g);
  TimedEffectsPass(g);
  BlitIslands(g);
  DrawHeadUpDisplay(g);
  if (type != GameType::FlakBattery && !s.Paused) MoveShipOnWaves(g);  // the battleship only leaves a wake

  BeginLockedPhase(g.renderer, g.assets);
  if (!s.Paused && !s.GameOver) FirePlayerGuns(g);
  DrawPlayerCraft(g);
  s.RightPressed = false;
  if (!s.Paused) SeaSimulation(g);
  if (type == GameType::FlakBattery) g.world.Units[0].X = WrapWorldX(g.renderer.CameraLeft + 400);
  UnitPass(g);
  IceAndAttachedBlasts(g);
  SeaSurfacePasses(g);
  if (!s.ExitConfirm) DrawAimingMark(g.renderer, g.assets, s.MouseX, s.MouseY);
  EndLockedPhase(g.renderer, g.assets, s.BackBuffer);

  CompleteLevel(g);
  ReleaseUnits(g);
  if (type == GameType::FlakBattery && p.TimeLeft < 0) p.TimeLeft = 0;
  if (s.GameOver) {
    DrawBanner(g, p.GameWon ? kWonBanner : kLostBanner);
    RunAfterGame(g);
  } else {
    TestForLoss(g);
  }
  FreezeBannersAndExitBox(g);
}

}  // namespace kelvarn

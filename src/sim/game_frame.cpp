/*
 * Runs one frame of the game screen as a fixed table of named passes. RunGameFrame calls them in
 * array order and then CheckPoolLimits. The order sets both the drawing layers and the data flow.
 * The camera moves first. The background layers and the head-up display are drawn before the
 * locked phase begins. The player's craft fires and draws before the units and the sea. The level,
 * release, loss test and banners come last. GameFramePasses exposes the same table read-only.
 */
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
#include "sim/pool_limits.h"
#include "sim/unit_release.h"
#include "world/difficulty_tables.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

GameType TypeOf(const Game& g) { return GameTypeOf(g.settings.GameMode); }

// The strike zones are cleared first, so the guns and bombs of this frame start from an empty
// list. The difficulty parameters are copied before any pass reads them. The camera moves only
// when not paused, but it is wrapped every frame.
void StartFrame(Game& g) {
  ClearStrikeZones(g.player);
  CopyDifficultyParameters(g);
  if (!g.frame.Paused) MoveCamera(g);
  WrapCamera(g);
}

void FarLayer(Game& g) { BlitFarLayer(g.assets, g.renderer); }
void Islands(Game& g) { BlitIslands(g.assets, g.renderer); }

// The sailing ships ride the waves unless the game is held; the battleship
// lies still, but the waves break at its bow and stern every frame (held, its
// time step is 0 and nothing breaks).
void ShipOnWaves(Game& g) {
  if (TypeOf(g) == GameType::Battleship)
    RunWarshipWake(g);
  else if (Sails(TypeOf(g)) && !g.frame.Paused)
    MoveShipOnWaves(g);
}

void LockFrame(Game& g) { BeginLockedPhase(g.renderer, g.assets); }

void PlayerCraft(Game& g) {
  FrameState& s = g.frame;
  if (!s.Paused && !s.GameOver) FirePlayerGuns(g);
  DrawPlayerCraft(g);
  // EquipmentPass runs earlier in the frame and drops a bomb when RightPressed is set. Clearing
  // the flag here means one press drops at most one bomb.
  s.RightPressed = false;
}

void SimulateSea(Game& g) {
  if (!g.frame.Paused) SeaSimulation(g);
}

void RunUnits(Game& g) {
  // The battery covers the whole sea: its craft is wherever the screen's middle is.
  if (TypeOf(g) == GameType::FlakBattery)
    g.world.Units[0].X = WrapIntoWorld(static_cast<float>(g.renderer.CameraLeft + 400));
  UnitPass(g);
}

void AimAndCopy(Game& g) {
  FrameState& s = g.frame;
  if (!s.ExitConfirm) DrawAimingMark(g.renderer, g.assets, s.MouseX, s.MouseY);
  EndLockedPhase(g.renderer, g.assets, g.renderer.BackBuffer);
}

void LevelAndRelease(Game& g) {
  CompleteLevel(g);
  ReleaseUnits(g);
  // Floors the battery's clock at 0. TestForLoss still treats 0 as lost, since !(0 > 0) holds.
  if (TypeOf(g) == GameType::FlakBattery && g.play.TimeLeft < 0) g.play.TimeLeft = 0;
}

void EndAndBanners(Game& g) {
  FrameState& s = g.frame;
  // The frame in which TestForLoss first sets GameOver draws no end banner; the next frame draws
  // it and starts the after-game run.
  if (s.GameOver) {
    DrawBanner(g.renderer.BackBuffer, g.assets, g.play.GameWon ? kWonBanner : kLostBanner);
    RunAfterGame(g);
  } else {
    TestForLoss(g);
  }
  RunFreezeBanners(g);
}

constexpr GameFramePass kPasses[] = {
    {"start", StartFrame},
    {"far_layer", FarLayer},
    {"equipment", EquipmentPass},
    {"timed_effects", TimedEffectsPass},
    {"islands", Islands},
    {"head_up_display", ShowHeadUpDisplay},
    {"ship_on_waves", ShipOnWaves},
    {"lock", LockFrame},
    {"player_craft", PlayerCraft},
    {"sea_simulation", SimulateSea},
    {"unit_pass", RunUnits},
    {"ice_and_attached", IceAndAttachedBlasts},
    {"sea_surface", SeaSurfacePass},
    {"foam", FoamPass},
    {"free_blasts", FreeBlastPass},
    {"aim_and_copy", AimAndCopy},
    {"level_and_release", LevelAndRelease},
    {"end_and_banners", EndAndBanners},
};

}  // namespace

std::span<const GameFramePass> GameFramePasses() { return kPasses; }

void RunGameFrame(Game& g) {
  for (const GameFramePass& pass : kPasses) pass.Run(g);
  CheckPoolLimits(g);
}

}  // namespace kelvarn

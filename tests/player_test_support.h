#pragma once
// A game with the player's craft ready on a calm, flat sea, for the tests of
// the craft's steering, motion, guns, equipment and timed effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "sim/equipment_presets.h"
#include "world/difficulty_tables.h"
#include "world/sea_state.h"

namespace kelvarn::testing {

class PlayerTest : public ::testing::Test {
 protected:
  static constexpr float kCalmWater = 8;  // the sea's height above the calm line 521

  PlayerTest() : game_(std::make_unique<Game>(platform_)) {
    Game& g = *game_;
    g.rng.Seed(11);
    g.settings.GraphicLevel = 2;
    g.settings.Difficulty = 1;
    g.settings.SoundOn = true;
    g.frame.InGame = true;
    g.frame.FrameFactor = 1;
    for (size_t i = 0; i < g.player.TimedEffects.size(); ++i)
      g.player.TimedEffects[i].Duration = TimedEffectDurations[i];
    CalmSea();
  }

  Game& g() { return *game_; }
  TUnit& craft() { return game_->world.Units[0]; }
  Player& player() { return game_->player; }

  // The craft of `gameMode` as a new game at `level` sets it up, the
  // difficulty's parameters of the frame in place.
  void Craft(int32_t gameMode, int32_t level = 1) {
    Game& g = *game_;
    g.settings.GameMode = gameMode;
    PresetEquipment(g.player, gameMode, level);
    g.player.BoatAmmo = static_cast<float>(45 * g.player.Equipment(kEquipGuns).Grade + 55);
    TUnit& c = craft();
    c = TUnit{};
    c.X = 400;
    c.Y = gameMode == 1 ? 467.0f : 500.0f;
    c.MaxThrust = 4;
    c.Radius = 110;
    c.Health = 1000;
    c.Friendly = 1;
    const TDifficulty& d = DifficultyTable[static_cast<size_t>(g.settings.Difficulty)];
    g.play.SpeedFactor = gameMode == 3 ? d.SpeedFactor3 : d.SpeedFactor;
  }

  // Water `kCalmWater` high everywhere, open and without fire or algae.
  void CalmSea() {
    Sea& sea = game_->sea;
    sea.WaterLevel.fill(kCalmWater);
    for (long j = ScreenColumns<float>::kLo; j <= ScreenColumns<float>::kHi; ++j) {
      sea.ColumnWater[j] = kCalmWater;
      sea.SurfaceLine[j] = TSurfacePoint{521 - static_cast<int32_t>(kCalmWater), kSurfaceWater};
    }
  }

  // Puts a live unit into the next slot by hand.
  TUnit& Place(uint8_t kind, float x, float y, uint8_t friendly = 0) {
    World& w = game_->world;
    TUnit& u = w.Units[w.Units.Add()];
    u = TUnit{};
    u.InUse = 1;
    u.Kind = kind;
    u.X = x;
    u.Y = y;
    u.Friendly = friendly;
    u.Radius = 10;
    u.Health = 10;
    return u;
  }

  int64_t SoundCount() const { return game_->audio.SoundLogCount; }
  // How many of the sounds since `start` had this name.
  int32_t SoundsNamed(int64_t start, const char* name) const {
    int32_t n = 0;
    const auto& log = game_->audio.SoundLog;
    for (int64_t i = start; i < game_->audio.SoundLogCount; ++i)
      n += std::string(log[static_cast<size_t>(i) % log.size()].Name) == name;
    return n;
  }

  // Live free blasts of a blast kind.
  int32_t BlastsOfKind(uint8_t kind) const {
    const World& w = game_->world;
    int32_t n = 0;
    for (int32_t p = 1; p <= w.Blasts.Count(); ++p) n += w.Blasts.At(p).Owner < 0 && w.Blasts.At(p).Kind == kind;
    return n;
  }

  HeadlessPlatform platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace kelvarn::testing

// The player's craft through whole frames of the game, as the program runs them.
#include <gtest/gtest.h>

#include <cmath>

#include "app/frame_loop.h"
#include "started_game.h"
#include "sim/create_level.h"

using namespace kelvarn;
using kelvarn::testing::StartedGame;

namespace {

void PlayFrames(StartedGame& f, int frames) {
  for (int i = 0; i < frames; ++i) {
    f.platform.WaitForNextFrame();
    RunFrame(*f.app);
  }
}

// A new game of `mode` at `level`, run past its banner, with bombs aboard.
void Begin(StartedGame& f, int32_t mode, int32_t level) {
  PlayFrames(f, 2);
  f.g->settings.GameMode = mode;
  f.g->frame.MouseX = 400;
  f.g->frame.MouseY = 200;
  CreateLevel(*f.g, level, true, false);
  EnterScreen(*f.app, kScreenGame);
  PlayFrames(f, 102);
  ASSERT_FALSE(f.g->frame.Paused);
  f.g->player.Equipment(kEquipBombs).Stock = 5;
}

int32_t ZonesOfPower(const Player& p, float power) {
  int32_t n = 0;
  for (int32_t i = 0; i < p.StrikeZoneCount; ++i) n += p.StrikeZones[static_cast<size_t>(i)].Power == power;
  return n;
}

}  // namespace

TEST(PlayerFrames, EveryCraftFiresAndBombsAtThePointer) {
  for (int32_t mode = 0; mode < 4; ++mode) {
    StartedGame f;
    Begin(f, mode, 25);
    Game& g = *f.g;
    g.frame.LeftHeld = true;
    PlayFrames(f, 6);
    if (mode == 3) {
      EXPECT_LT(g.player.BoatAmmo, 45 * 3 + 55) << "the gunboat fires shells";
      EXPECT_EQ(g.player.StrikeZoneCount, 0);
    } else {
      EXPECT_GT(g.player.StrikeZoneCount, 0) << mode;
      EXPECT_TRUE(g.player.Firing);
    }
    g.frame.LeftHeld = false;
    g.frame.RightPressed = true;
    PlayFrames(f, 1);
    EXPECT_EQ(ZonesOfPower(g.player, 200), 1) << mode;
    EXPECT_FLOAT_EQ(g.player.Equipment(kEquipBombs).Stock, 4) << mode;
    EXPECT_FALSE(g.frame.RightPressed) << "the click is used up";
    PlayFrames(f, 1);
    EXPECT_EQ(g.player.StrikeZoneCount, 0) << "zones live for one frame";
  }
}

TEST(PlayerFrames, SailingShipsAnswerTheKeysAndTheViewFollows) {
  for (int32_t mode : {2, 3}) {
    StartedGame f;
    Begin(f, mode, 1);
    const float start = f.g->world.Units[0].X;
    f.platform.steerRight = true;
    PlayFrames(f, 150);
    f.platform.steerRight = false;
    const TUnit& craft = f.g->world.Units[0];
    EXPECT_GT(craft.X, start + 50) << mode;
    EXPECT_LE(std::fabs(craft.Angle), mode == 2 ? 0.698f : 1.0f);
    // The view follows before the ship moves in a frame, so it may lag by one frame's way.
    const float onScreen = std::fmod(craft.X - f.g->play.CameraX + 3200, 3200.0f);
    EXPECT_GE(onScreen, mode == 2 ? 340 : 240) << mode;
    EXPECT_LE(onScreen, mode == 2 ? 460 : 560) << mode;
  }
}

TEST(PlayerFrames, BatterysPlaceWrapsWithTheView) {
  StartedGame f;
  Begin(f, 0, 1);
  f.g->play.CameraX = 3100;
  f.g->frame.MouseX = 400;  // the view stands still
  PlayFrames(f, 1);
  EXPECT_FLOAT_EQ(f.g->world.Units[0].X, 300);
}

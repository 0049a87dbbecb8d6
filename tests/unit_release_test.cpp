/*
 * Tests `ReleaseUnits`, which moves enemies from the play's spawn queue into the world, and
 * `EntrySide`, which picks the screen side they enter from. The `Releasing` fixture starts a
 * headless game in a mode and level and copies the difficulty parameters. `Live` exposes the queue
 * as counts per unit kind. The tests set `SideCount[0]` before each release to hold the enemy cap
 * open or shut, and they count units of kind below 75 as aircraft.
 */
#include <gtest/gtest.h>

#include "sim/create_unit.h"
#include "sim/difficulty_parameters.h"
#include "sim/game_frame.h"
#include "sim/unit_release.h"
#include "started_game.h"
#include "world/units.h"

using namespace kelvarn;
using kelvarn::testing::StartedGame;

namespace {

// Builds on `StartedGame` with seed 1, starts the level past its banner, then copies the
// difficulty parameters for that game.
struct Releasing : StartedGame {
  explicit Releasing(int32_t gameMode, int32_t level = 1) {
    StartLevel(gameMode, level);
    CopyDifficultyParameters(*g);
  }
  // Returns a mutable reference, so tests can read and rewrite queued counts directly.
  QueueRow& Live() { return g->play.SpawnQueue; }
};

}  // namespace

TEST(UnitRelease, EnemiesComeFromTheQueueUpToTheLimit) {
  Releasing f(2);
  int32_t queued = 0;
  // Totals the first 75 entries of the queue, the kinds this test treats as aircraft.
  for (int32_t t = 0; t < 75; ++t) queued += f.Live()[t];
  for (int i = 0; i < 2000; ++i) {
    f.g->play.SideCount[0] = 0;  // nobody alive yet: the cap never stops the release
    // 2000 calls with the count reset each time are enough here to drain the whole queue.
    ReleaseUnits(*f.g);
  }
  int32_t left = 0;
  for (int32_t t = 0; t < 75; ++t) left += f.Live()[t];
  int32_t aircraft = 0;
  // World units are numbered from 1 to `Count()`.
  for (int32_t pos = 1; pos <= f.g->world.Units.Count(); ++pos) {
    const TUnit& u = f.g->world.Units.At(pos);
    if (u.Kind < 75) {
      ++aircraft;
      EXPECT_EQ(u.Friendly, 0);
      EXPECT_GE(u.X, 0);
      EXPECT_LT(u.X, 3200);
      EXPECT_GE(u.Y, 20);
      EXPECT_LT(u.Y, 320);
    }
  }
  // Every queued enemy must have entered: the queue is empty and the aircraft count equals the
  // queued total, each unfriendly and placed within x 0–3200 and y 20–320.
  EXPECT_EQ(left, 0);
  EXPECT_EQ(aircraft, queued);

  // At the limit nothing more enters.
  Releasing full(2);
  // With the live count at `MaxEnemies`, 500 calls release nothing; units of kind 75 or more may
  // still be present from the level's start.
  full.g->play.SideCount[0] = full.g->play.MaxEnemies;
  for (int i = 0; i < 500; ++i) ReleaseUnits(*full.g);
  for (int32_t pos = 1; pos <= full.g->world.Units.Count(); ++pos)
    EXPECT_GE(full.g->world.Units.At(pos).Kind, 75);
}

TEST(UnitRelease, TheOneInTwentyDrawPacesArrivals) {
  Releasing f(1);
  f.g->frame.Fps = 50;  // the rate the chance is stated at
  int32_t released = 0;
  const int kFrames = 4000;
  for (int i = 0; i < kFrames; ++i) {
    f.g->play.SideCount[0] = 0;
    // Each frame the queue is reset so entry 34 holds 100 and entry 57 holds 0; the release rate
    // is then measured on that one entry alone.
    f.Live()[34] = 100;  // a band with one type queued: each try succeeds 1 time in 20
    f.Live()[57] = 0;
    const int32_t before = f.Live()[34];
    ReleaseUnits(*f.g);
    released += before - f.Live()[34];
    // Units are removed from the last position down, so the world is empty again before the next
    // frame.
    while (f.g->world.Units.Count() > 0) {
      f.g->world.Units.SetPos(f.g->world.Units.Count());
      DeleteUnit(f.g->world);
    }
  }
  // The fighter band is picked 1 time in 3, then the draw succeeds 1 time in 20.
  EXPECT_NEAR(released, kFrames / 60.0, kFrames / 60.0 * 0.35);
}

// `side` -1 means only left entries may appear, 1 only right, and 0 both. For example, mode 2 at
// speed 2 must enter only from the left.
TEST(UnitRelease, ShipsMeetEnemiesAhead) {
  struct Case {
    int32_t mode;
    float vx, screenX;
    int32_t side;  // 0: either
  };
  for (const Case c : {Case{2, 2, 400, -1}, Case{2, -2, 400, 1}, Case{2, 0.5f, 400, 0}, Case{3, 6, 600, -1},
                       Case{3, 6, 400, 0}, Case{3, -6, 200, 1}}) {
    Releasing f(c.mode);
    f.g->world.Units[0].VX = c.vx;
    // In mode 3 the ship's place on screen matters too: at speed 6 the ship at 600 sees only left
    // entries, while at 400 it sees both.
    f.g->world.Units[0].X = c.screenX;  // the camera is at 0
    bool sawLeft = false, sawRight = false;
    // The conditional expression picks which flag to set: a negative side marks left, anything
    // else marks right.
    for (int i = 0; i < 64; ++i) (EntrySide(*f.g) < 0 ? sawLeft : sawRight) = true;
    const bool expected = c.side == -1 ? (sawLeft && !sawRight) : c.side == 1 ? (sawRight && !sawLeft) : (sawLeft && sawRight);
    EXPECT_TRUE(expected) << c.mode << " " << c.vx << " " << c.screenX;
  }
}

// At level 5 with aircraft and bonuses held off, 60 release calls must leave exactly two kind-118
// units in mode 2 and none in mode 1.
TEST(UnitRelease, DriftingUnitsFromLevelThreeOnShipsOnly) {
  for (int32_t mode : {1, 2}) {
    Releasing f(mode, 5);
    f.g->frame.FrameFactor = 1;
    f.g->play.SideCount[0] = 99;  // no aircraft
    f.g->play.BonusTimer = -1e9f;  // no bonuses
    for (int i = 0; i < 60; ++i) ReleaseUnits(*f.g);
    int32_t mines = 0;
    for (int32_t pos = 1; pos <= f.g->world.Units.Count(); ++pos)
      mines += f.g->world.Units.At(pos).Kind == 118;
    EXPECT_EQ(mines, mode == 2 ? 2 : 0) << mode;  // one each time 25 units have passed
  }
}

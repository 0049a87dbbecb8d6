// Motion follows game time, not the number of frames: the same sea played on
// a fake clock at 50, 60 and 144 frames a second for 10 s of game time ends
// with its aircraft, blasts and ship in the same places, give or take the
// difference the length of a time step makes.
//
// The scene is one whose motion draws on no chance, so that each rate can be
// compared with the others thing by thing: the cruiser sails with its right
// key held; friendly aircraft of each family fly with nobody to fight and
// their manoeuvre clocks stopped (a new manoeuvre draws a new heading and
// height at random, and the generator's draws come in a different order at
// another rate: the bow spray and the engine sounds draw every frame); smoke
// and trails drift slowly enough to live through the 10 s. Nothing new is
// released.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"
#include "app/staged_loading.h"
#include "started_game.h"
#include "world/unit_kinds.h"
#include "world/units.h"
#include "world/world_math.h"

using namespace kelvarn;
using kelvarn::testing::StartedGame;

namespace {

constexpr int kSeconds = 10;

// Aircraft of each family across the sky, flying both ways.
struct Flight {
  uint8_t Kind;
  float X, Y, VX;
};
constexpr Flight kFlights[] = {
    {3, 150, 110, 2}, {12, 700, 160, -2}, {27, 400, 90, 3}, {41, 1200, 140, -3}, {55, 900, 200, 2}, {66, 1800, 250, -2},
};

// Smoke and trails drifting, slowed by the air and pulled by their kind. The
// slow animations keep them alive past the 10 s (a drop would meet the sea).
struct Drift {
  uint8_t Kind;
  float X, Y, VX, VY, Rate;
};
constexpr Drift kDrifts[] = {
    {kBlastSmokeBig, 200, 300, 1.5f, -0.5f, 0.02f},    {kBlastSmokeMedium, 500, 250, -1, 0, 0.02f},
    {kBlastSmokeSmall, 650, 350, 0.5f, -1, 0.02f},     {kBlastMissileTrailBig, 300, 200, -2, 0.5f, 0.02f},
    {kBlastMissileTrailSmall, 420, 60, 2.5f, 1, 0.02f}, {kBlastMissileTrailMedium, 100, 400, 1, -3, 0.02f},
};

struct Place {
  std::string What;
  bool Alive = false;
  float X = 0, Y = 0;
};

// Where the ship, the aircraft and the blasts are.
std::vector<Place> Places(const Game& g, const std::vector<int32_t>& aircraft, const std::vector<int32_t>& blasts) {
  std::vector<Place> places;
  const TUnit& ship = g.world.Units[0];
  places.push_back({"the ship", ship.Health > 0, ship.X, ship.Y});
  for (int32_t slot : aircraft) {
    const TUnit& u = g.world.Units[slot];
    places.push_back({"aircraft of kind " + std::to_string(u.Kind), u.InUse != 0 && u.Health > 0, u.X, u.Y});
  }
  for (int32_t slot : blasts) {
    const TBlast& b = g.world.Blasts[slot];
    places.push_back({"blast of kind " + std::to_string(b.Kind), b.InUse != 0, b.X, b.Y});
  }
  return places;
}

struct Played {
  std::vector<Place> Start, End;
};

// Plays the scene at `rate` frames a second for kSeconds of game time.
Played PlayAt(int rate) {
  StartedGame s;
  Game& g = *s.g;
  for (s.app->shell.LoadStage = Shell{}.LoadStage; s.app->shell.LoadStage > 0; --s.app->shell.LoadStage)
    RunLoadingStep(*s.app);  // the sprites, prepared
  s.StartLevel(static_cast<int32_t>(GameType::Cruiser), 1);
  g.play.SpawnQueue.fill(0);
  g.play.TimeLeft = 3600;
  g.frame.MouseX = 400;
  g.frame.MouseY = 120;
  g.frame.DeviceSteering = false;
  g.frame.KeysHeld[kVkRight] = true;

  std::vector<int32_t> aircraft;
  for (const Flight& f : kFlights) {
    const int32_t slot = g.world.Units.FreeSlot();
    CreateUnit(g, TPoint2f{f.X, f.Y}, TPoint2f{f.VX, 0}, f.VX > 0 ? 1.57f : -1.57f, f.Kind, kCodeFriendNoTarget);
    EXPECT_EQ(g.world.Units[slot].Kind, f.Kind);
    TUnit& u = g.world.Units[slot];
    u.TimerRate = 0;  // no manoeuvre: it patrols on the way it is going
    // Armed, though with nobody to fight, so that out of view it flies on rather than home.
    u.Weapons[1].Ammo = 1;
    u.Weapon = 1;
    aircraft.push_back(slot);
  }
  std::vector<int32_t> blasts;
  for (const Drift& d : kDrifts) {
    const int32_t slot = g.world.Blasts.FreeSlot();
    CreateBlast(g, TPoint2f{d.X, d.Y}, d.Kind, 0, TPoint2f{d.VX, d.VY}, d.Rate);
    EXPECT_TRUE(g.world.Blasts[slot].InUse && g.world.Blasts[slot].Kind == d.Kind);
    blasts.push_back(slot);
  }

  Played run;
  run.Start = Places(g, aircraft, blasts);
  const uint64_t tick = HeadlessPlatform::kFrequency / static_cast<uint64_t>(rate);
  for (int frame = 0; frame < rate * kSeconds; ++frame) {
    s.platform.AdvanceClock(tick);
    RunFrame(*s.app);
  }
  run.End = Places(g, aircraft, blasts);
  return run;
}

float Distance(const Place& a, const Place& b) {
  const float dx = WrapDeltaX(a.X - b.X), dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Every step scales each motion by its length, but a step of 0.5 time units
// (50 a second) and one of 0.17 (144 a second) integrate drag, thrust and
// turns a little differently, and a patrol turns back on the first frame
// that finds its goal near, a frame sooner or later. Over 10 s, in which the
// aircraft fly 1000 pixels and more and the ship sails 900, that leaves a few
// pixels (at most 6.5 when this test was written, the aircraft at 144 frames
// a second); motion counted in frames rather than time would be off by hundreds.
TEST(RateIndependence, SameSceneAtFiftySixtyAndHundredFortyFourFramesEndsInTheSamePlaces) {
  constexpr float kTolerance = 10;  // pixels: under 1 % of an aircraft's flight
  const Played run50 = PlayAt(50);
  const std::vector<Place>& at50 = run50.End;
  for (size_t i = 0; i < at50.size(); ++i) {
    ASSERT_TRUE(at50[i].Alive) << at50[i].What << " did not last the 10 s";
    EXPECT_GT(Distance(at50[i], run50.Start[i]), 50) << at50[i].What << " hardly moved: the test would show nothing";
  }
  for (int rate : {60, 144}) {
    const std::vector<Place> other = PlayAt(rate).End;
    ASSERT_EQ(other.size(), at50.size());
    for (size_t i = 0; i < at50.size(); ++i) {
      ASSERT_TRUE(other[i].Alive) << other[i].What << " at " << rate;
      EXPECT_LE(Distance(other[i], at50[i]), kTolerance)
          << other[i].What << " at " << rate << " frames a second ends at (" << other[i].X << ", " << other[i].Y
          << "), at 50 at (" << at50[i].X << ", " << at50[i].Y << ")";
    }
  }
}

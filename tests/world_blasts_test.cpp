/*
 * Tests the blast pool and the craft's damage marks through CreateBlast, CreateBlastUnit,
 * DeleteBlast and CreateDamage, reading the results back from the world's blast list. Free blasts
 * carry Owner -1 and take their frames and fall from their kind, while attached blasts follow an
 * owning unit and store their offset as distance and bearing. The pool's size limit follows
 * GraphicLevel, and a delete moves the last live blast into the freed position, so a walk in
 * progress still reaches it. Sounds are checked by counting calls before and after each creation.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/create_blast.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world_test_support.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

constexpr float kRightAngle = 1.5707964f;

class WorldBlasts : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    g().settings.GraphicLevel = 0;  // 4000 blasts at most
  }
  // Argument order is position, kind, starting frame, velocity, rate, so every Free starts at
  // frame 0 with velocity {1, 2} and rate 0.5.
  void Free(uint8_t kind = 0, TPoint2f pos = {10, 20}) { CreateBlast(g(), pos, kind, 0, {1, 2}, 0.5f); }
  // A new blast always lands at the last position of the live list, whatever slot it takes.
  const TBlast& Newest() { return w().Blasts.At(w().Blasts.Count()); }
  // Sprite 8 is the target marker; matching on Owner keeps free blasts with a leftover sprite out
  // of the count.
  int CountMarkers(int32_t unit) {
    int n = 0;
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) {
      const TBlast& b = w().Blasts.At(p);
      n += b.Owner == unit && b.Sprite == 8;
    }
    return n;
  }
};

TEST_F(WorldBlasts, AFreeBlastTakesItsKindsFramesAndFall) {
  CreateBlast(g(), {10, 20}, 22, -10, {1, 2}, 1);
  const TBlast& b = Newest();
  EXPECT_EQ(b.InUse, 1);
  EXPECT_EQ(b.X, 10);
  EXPECT_EQ(b.Y, 20);
  EXPECT_EQ(b.VY, 2);
  EXPECT_EQ(b.Kind, 22);
  EXPECT_EQ(b.Owner, -1);
  EXPECT_EQ(b.FrameCount, 42);
  EXPECT_FLOAT_EQ(b.Fall, 0.22f);
  // FrameCount 42 and Fall 0.22 are never passed in, so they come from kind 22 alone.
  EXPECT_EQ(b.Frame, -10);  // at rate 1 it reaches frame 0, and shows, ten time units later
  EXPECT_EQ(b.Rate, 1);
}

TEST_F(WorldBlasts, AtTheDetailLimitNothingIsCreatedOrHeard) {
  for (int i = 0; i < 4000; ++i) Free();
  EXPECT_EQ(w().Blasts.Count(), 4000);
  // Unit 1 owns the attached blast below, so it needs a position for its sound.
  w().Units[1].X = 50;
  const int64_t sounds = SoundCount();
  CreateBlast(g(), {0, 0}, 16, 0, {0, 0}, 1);
  CreateBlastUnit(g(), {0, -5}, 10, 1, 0, {0, 0}, 1, true);
  EXPECT_EQ(w().Blasts.Count(), 4000);
  // No sound either, so the limit is checked before any sound is played.
  EXPECT_EQ(SoundCount(), sounds);
}

TEST_F(WorldBlasts, LoweringTheDetailNeverLetsThePoolGrow) {
  g().settings.GraphicLevel = 4;
  for (int i = 0; i < 4500; ++i) Free();
  g().settings.GraphicLevel = 0;
  // Dropping the limit below the live count refuses new blasts but removes none of the existing
  // ones.
  Free();
  EXPECT_EQ(w().Blasts.Count(), 4500);
}

TEST_F(WorldBlasts, TheFullPoolOfTenThousandKeepsItsCursorInside) {
  g().settings.GraphicLevel = 4;
  for (int i = 0; i < kBlastSlots; ++i) Free();
  EXPECT_EQ(w().Blasts.Count(), kBlastSlots);
  // When the pool is full the cursor stays on the last slot rather than pointing past it.
  EXPECT_EQ(w().Blasts.FreeSlot(), kBlastSlots);
  Free();
  EXPECT_EQ(w().Blasts.Count(), kBlastSlots);
  w().Blasts.SetPos(1234);  // position 1234 holds slot 1234
  // DeleteBlast removes the blast at the current position, freeing slot 1234 for the next create.
  DeleteBlast(w());
  Free(5);
  EXPECT_EQ(w().Blasts.Order(w().Blasts.Count()), 1234);
  EXPECT_EQ(w().Blasts[1234].Kind, 5);
}

TEST_F(WorldBlasts, AWalkVisitsMovedAndNewBlastsInTheSamePass) {
  for (uint8_t k = 0; k < 4; ++k) Free(k);  // slots 1..4, kinds 0..3
  std::vector<int> visited;
  // Positions start as kinds 0,1,2,3. Kind 9 is appended at position 5. Deleting kind 1 moves 9
  // into position 2, and the walk visits that position again; deleting 9 then moves 3 there, and 2
  // comes last.
  for (w().Blasts.Rewind(); w().Blasts.Next();) {
    const uint8_t kind = w().Blasts.Current().Kind;
    visited.push_back(kind);
    if (kind == 0) Free(9);
    if (kind == 1 || kind == 9) DeleteBlast(w());
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 1, 9, 3, 2}));
  EXPECT_EQ(w().Blasts.Count(), 3);
  // Slots 2 and 5 are both free and the lower one is offered first.
  EXPECT_EQ(w().Blasts.FreeSlot(), 2);
  Free(7);
  EXPECT_EQ(w().Blasts.Order(w().Blasts.Count()), 2);
  DeleteAllBlasts(w());
  EXPECT_EQ(w().Blasts.Count(), 0);
  EXPECT_EQ(w().Blasts.FreeSlot(), 1);
}

struct BlastSoundCase {
  uint8_t Kind;
  // Volume is ignored when Name is null.
  const char* Name;  // null: silent
  int32_t Volume;
};

TEST_F(WorldBlasts, ExplosionsAndTheElectricFlashSound) {
  const BlastSoundCase cases[] = {
      {11, "Blast1", -1000}, {12, "Blast1", -800}, {13, "Blast2", -700}, {14, "Blast3", -600},
      {15, "Blast4", -500},  {16, "Blast5", -400}, {17, "Blast5", -300}, {18, "Blast6", -200},
      {19, "Blast7", -100},  {20, "Blast8", 0},    {28, "Electro2", -1500}, {10, nullptr, 0},
      {21, nullptr, 0},      {0, nullptr, 0},      {37, nullptr, 0},
  };
  for (const auto& c : cases) {
    const int64_t start = SoundCount();
    Free(c.Kind, {333, 10});
    const auto calls = SoundsSince(start);
    if (c.Name == nullptr) {
      EXPECT_TRUE(calls.empty()) << int(c.Kind);
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << int(c.Kind);
    EXPECT_STREQ(calls[0].Name, c.Name);
    EXPECT_EQ(calls[0].Volume, c.Volume);
    // The sound is placed at the blast's x.
    EXPECT_EQ(calls[0].X, 333);
  }
}

TEST_F(WorldBlasts, AnAttachedBlastKeepsItsOffsetAsDistanceAndBearing) {
  // Units 1 and 2 fill the lower slots so that unit 3 is live.
  Place(1, 20, 100, 100);
  Place(2, 20, 200, 100);
  Place(3, 20, 500, 100).Angle = kRightAngle;
  // Arguments are offset, sprite, owner, frame, velocity, rate and whether to sound.
  CreateBlastUnit(g(), {0, -10}, 13, 3, -2, {0.5f, 0}, 0.7f, false);
  const TBlast& b = Newest();
  EXPECT_FLOAT_EQ(b.Dist(), 10);
  // The bearing is atan2(x, -y) minus the owner's angle: for (0, -10) that is 0 minus a right
  // angle.
  EXPECT_FLOAT_EQ(b.Bearing(), -kRightAngle);
  EXPECT_EQ(b.Owner, 3);
  EXPECT_EQ(b.Sprite, 13);
  EXPECT_EQ(b.FrameCount, g().assets.UnitSprites[13].FrameCount);
  // Unlike a free blast, an attached blast takes its frame count from the unit sprite and has no
  // fall.
  EXPECT_EQ(b.Fall, 0);
  EXPECT_EQ(b.Frame, -2);
  EXPECT_EQ(b.VX, 0.5f);
  w().Units[3].Angle = -3;  // the bearing wraps
  CreateBlastUnit(g(), {3, 4}, 13, 3, 0, {0, 0}, 1, false);
  // For (3, 4): atan2(3, -4) = 2.498, plus 3 gives 5.498, which is past pi, so 6.283 is taken off
  // to give about -0.785.
  EXPECT_FLOAT_EQ(Newest().Bearing(), (3.1415927f - 0.6435011f) + 3 - 6.283f);
}

TEST_F(WorldBlasts, AUnitCarriesOneTargetMarker) {
  Place(1, 20, 100, 100);
  Place(2, 20, 200, 100);
  Free();  // a free blast whose stale sprite field must not count
  w().Blasts[1].Sprite = 8;
  CreateBlastUnit(g(), {0, 0}, 8, 1, 0, {0, 0}, 1, false);
  CreateBlastUnit(g(), {0, 0}, 8, 1, 0, {0, 0}, 1, false);
  CreateBlastUnit(g(), {0, 0}, 8, 2, 0, {0, 0}, 1, false);
  CreateBlastUnit(g(), {0, 0}, 13, 1, 0, {0, 0}, 1, false);
  CreateBlastUnit(g(), {0, 0}, 13, 1, 0, {0, 0}, 1, false);
  EXPECT_EQ(CountMarkers(1), 1);
  EXPECT_EQ(CountMarkers(2), 1);
  // The free blast, one marker each for units 1 and 2, and the two sprite-13 blasts; the repeated
  // marker for unit 1 adds nothing.
  EXPECT_EQ(w().Blasts.Count(), 5);
}

TEST_F(WorldBlasts, AttachedBlastsSoundOnlyWhenAsked) {
  Place(1, 20, 640, 100);
  const int64_t start = SoundCount();
  CreateBlastUnit(g(), {0, 0}, 10, 1, 0, {0, 0}, 1, false);
  EXPECT_EQ(SoundCount(), start);
  int shields = 0, hulls = 0;
  const int n = 800;
  for (int i = 0; i < n; ++i) {
    const int64_t s = SoundCount();
    CreateBlastUnit(g(), {0, 0}, 10, 1, 0, {0, 0}, 1, true);
    const auto calls = SoundsSince(s);
    // Sprite 10 always plays Shield1 and sometimes adds a random hull sound.
    ASSERT_GE(calls.size(), 1u);
    EXPECT_STREQ(calls[0].Name, "Shield1");
    EXPECT_EQ(calls[0].Volume, -800);
    EXPECT_EQ(calls[0].X, 640);
    shields++;
    if (calls.size() == 2) {
      EXPECT_TRUE(!std::strcmp(calls[1].Name, "HitUnit6") || !std::strcmp(calls[1].Name, "HitUnit7"));
      EXPECT_EQ(calls[1].Volume, -1500);
      hulls++;
    }
    w().Blasts.Clear();  // keep the pool small
  }
  EXPECT_EQ(shields, n);
  // The bounds of 100 and 400 out of 800 bracket a one-in-four rate with a wide margin, so the
  // random draw does not make the test flaky.
  EXPECT_GT(hulls, n / 4 / 2);
  EXPECT_LT(hulls, n / 4 * 2);
}

struct AttachedSoundCase {
  uint8_t Sprite;
  std::vector<std::pair<const char*, int32_t>> Allowed;  // the first sound is one of these
};

TEST_F(WorldBlasts, AttachedSoundTables) {
  Place(1, 20, 640, 100);
  const AttachedSoundCase cases[] = {
      {7, {{"Electro2", -800}}},
      {11, {{"Shield1", -400}}},
      {12, {{"Shield1", 0}}},
      {13, {{"HitUnit1", -1000}, {"HitUnit2", -1000}, {"HitUnit3", -1000}, {"HitUnit4", -500},
            {"HitUnit5", -500}, {"HitTo1", 1000}, {"HitTo2", 1000}, {"HitTo3", -800}}},
      {15, {{"HitUnit6", -800}}},
      {16, {{"HitUnit6", -800}}},
      {17, {{"HitUnit7", -800}}},
  };
  for (const auto& c : cases) {
    // Forty tries per sprite give the random picks of sprite 13 room to show.
    for (int i = 0; i < 40; ++i) {
      const int64_t s = SoundCount();
      CreateBlastUnit(g(), {0, 0}, c.Sprite, 1, 0, {0, 0}, 1, true);
      const auto calls = SoundsSince(s);
      ASSERT_FALSE(calls.empty()) << int(c.Sprite);
      bool found = false;
      for (const auto& [name, volume] : c.Allowed)
        found |= !std::strcmp(calls[0].Name, name) && calls[0].Volume == volume;
      EXPECT_TRUE(found) << int(c.Sprite) << " " << calls[0].Name << " " << calls[0].Volume;
      EXPECT_LE(calls.size(), c.Sprite == 11 || c.Sprite == 12 ? 2u : 1u);
    }
  }
  const int64_t s = SoundCount();
  // These sprites make no sound even when a sound is asked for.
  for (uint8_t sprite : {0, 6, 8, 9, 18, 50}) CreateBlastUnit(g(), {0, 0}, sprite, 1, 0, {0, 0}, 1, true);
  EXPECT_EQ(SoundCount(), s);
}

class WorldDamage : public WorldTest {
 protected:
  void SetUp() override {
    g().settings.GameMode = 1;  // the warship: 181 x 109 texels, the centre at column 90, row 54
    // The solid area covers columns 10 to 170 and rows 20 to 100 of the picture.
    g().assets.UnitSprites[2] = SolidBlock(181, 109, 10, 170, 20, 100);
    w().Units[0].X = 400;
    w().Units[0].Y = 467;
  }
};

TEST_F(WorldDamage, AMarkNeedsAllFourCornersOnTheCraft) {
  // The picture is solid from column 10 (dx -80) to 170 (dx 80) and row 20 (dy -34) to 100 (dy 46).
  CreateDamage(g(), {400 - 77, 467});  // 3 inside the left edge: a corner falls off
  EXPECT_EQ(w().DamageCount, 0);
  CreateDamage(g(), {400, 467 + 43});  // 3 inside the bottom edge
  EXPECT_EQ(w().DamageCount, 0);
  CreateDamage(g(), {400 - 76, 467 + 42});  // 4 inside both
  ASSERT_EQ(w().DamageCount, 1);
  const TDamageMark& m = w().DamageMarks[1];
  // A mark is stored as an offset from the craft's centre, not as a world position.
  EXPECT_EQ(m.X, -76);
  EXPECT_EQ(m.Y, 42);
  EXPECT_LT(m.Variant, 25);
  // The angle is drawn within [-pi, pi) and the variant below 25.
  EXPECT_GE(m.Angle, -3.1415f);
  EXPECT_LT(m.Angle, 3.1416f);
}

TEST_F(WorldDamage, TheFiftyFirstMarkIsRefused) {
  for (int i = 0; i < 60; ++i) CreateDamage(g(), {400, 467});
  // Further marks past the fiftieth are dropped without replacing older ones.
  EXPECT_EQ(w().DamageCount, 50);
}

TEST_F(WorldDamage, MarksAreKeptInTheRollingShipsOwnFrame) {
  g().settings.GameMode = 2;
  g().assets.UnitSprites[0] = SolidBlock(1441, 337, 0, 1440, 0, 336);
  w().Units[0].Angle = kRightAngle;
  CreateDamage(g(), {400 + 20, 467 - 5});  // to the right of a ship rolled onto its side: above its deck line
  ASSERT_EQ(w().DamageCount, 1);
  // The local x is dx cos + dy sin and the local y is dy cos - dx sin, so (20, -5) at a right
  // angle gives (-5, -20).
  EXPECT_NEAR(w().DamageMarks[1].X, -5, 1e-4);
  EXPECT_NEAR(w().DamageMarks[1].Y, -20, 1e-4);
}

}  // namespace

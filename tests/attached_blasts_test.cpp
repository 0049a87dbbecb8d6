// Blasts attached to units: they ride on their unit, age, and leave it; and the
// mark a unit keeps of its target marker.
#include <gtest/gtest.h>

#include <cmath>

#include "render/sprite_renderer.h"
#include "sim/game_passes.h"
#include "world/blasts.h"
#include "world/world_math.h"
#include "world_test_support.h"
#include "sim/create_blast.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr uint8_t kFlash = 13;

// A 3 x 3 opaque frame at supersampling 1.
TUnitDC Dot() {
  TUnitDC u;
  u.FrameCount = 4;
  u.Size = 3;
  u.Smoothing = 1;
  u.Radius = 2;
  u.Columns = 6;
  u.Rows = 6;
  u.Frames.assign(static_cast<size_t>(u.FrameCount) * 36, Texel{});
  for (int f = 0; f < u.FrameCount; ++f)
    for (int cx = 1; cx <= 3; ++cx)
      for (int cy = 1; cy <= 3; ++cy) u.At(f, cx, cy) = Texel{50, 60, 70, 0};
  return u;
}

class AttachedBlasts : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    g().settings.GraphicLevel = 0;
    g().frame.FrameFactor = 1;
    g().assets.UnitSprites[kFlash] = Dot();
    g().assets.FrameSurface.Create(800, 600, 32);
    ClearDrawnMask(g().renderer);
    LockFrameSurface(g().renderer, g().assets.FrameSurface);
  }
  const TBlast& Newest() { return w().Blasts.At(w().Blasts.Count()); }
  // Pixels drawn within two of (x, y).
  int DrawnNear(int32_t x, int32_t y) {
    int n = 0;
    for (int32_t j = y - 2; j <= y + 2; ++j)
      for (int32_t i = x - 2; i <= x + 2; ++i) n += g().renderer.IsDrawn(j, i);
    return n;
  }
};

TEST_F(AttachedBlasts, OnlyAircraftAndTheBonusCarrierKeepTheirBlasts) {
  const struct {
    uint8_t Kind;
    bool Keeps;
  } cases[] = {{0, true}, {20, true}, {74, true}, {75, true}, {76, false}, {118, false}, {150, false}, {100, false}};
  int32_t slot = 0;
  for (const auto& c : cases) {
    ++slot;
    Place(slot, c.Kind, 100.0f + 50 * slot, 100);
    CreateBlastUnit(g(), {0, -5}, kFlash, slot, 0, {0, 0}, 0.1f, false);
  }
  IceAndAttachedBlasts(g());
  for (int32_t s = 1; s <= slot; ++s) {
    bool found = false;
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) found |= w().Blasts.At(p).Owner == s;
    EXPECT_EQ(found, cases[s - 1].Keeps) << int(cases[s - 1].Kind);
  }
}

TEST_F(AttachedBlasts, ABlastFollowsItsUnitAndTurnsWithIt) {
  TUnit& unit = Place(1, 20, 300, 200);
  CreateBlastUnit(g(), {0, -20}, kFlash, 1, 0, {0, 0}, 0.25f, false);  // above the unit
  IceAndAttachedBlasts(g());
  EXPECT_GT(DrawnNear(300, 180), 0);
  ClearDrawnMask(g().renderer);
  unit.X = 500;
  unit.Angle = kHalfPi;  // the unit turns right: what was above it is now on its right
  IceAndAttachedBlasts(g());
  EXPECT_GT(DrawnNear(520, 200), 0);
  EXPECT_EQ(DrawnNear(500, 180), 0);
  EXPECT_FLOAT_EQ(Newest().Frame, 0.5f);
}

TEST_F(AttachedBlasts, TheOffsetDriftsAndSlows) {
  Place(1, 20, 300, 200);
  CreateBlastUnit(g(), {0, -10}, kFlash, 1, 0, {1, 0}, 0.25f, false);
  IceAndAttachedBlasts(g());
  const TBlast& b = Newest();
  EXPECT_FLOAT_EQ(b.VX, 0.98f);
  EXPECT_FLOAT_EQ(b.Dist(), F32(std::hypot(0.98, 10.0)));
  EXPECT_FLOAT_EQ(b.Bearing(), VectorAngle(TPoint2f{0.98f, -10}));
}

TEST_F(AttachedBlasts, ABlastWithANegativeFrameWaitsUnseenAndEndsWithItsAnimation) {
  Place(1, 20, 300, 200);
  CreateBlastUnit(g(), {0, 0}, kFlash, 1, -1, {0, 0}, 1, false);
  IceAndAttachedBlasts(g());
  EXPECT_EQ(DrawnNear(300, 200), 0);
  IceAndAttachedBlasts(g());
  EXPECT_GT(DrawnNear(300, 200), 0);
  for (int i = 0; i < 3; ++i) IceAndAttachedBlasts(g());  // frames 1, 2, 3 of 4
  EXPECT_EQ(w().Blasts.Count(), 1);
  IceAndAttachedBlasts(g());  // 4 is past 3.45
  EXPECT_EQ(w().Blasts.Count(), 0);
}

TEST_F(AttachedBlasts, AUnitsTargetMarkIsKeptWithItsMarker) {
  Place(1, 20, 300, 200);
  Place(2, 20, 400, 200);
  EXPECT_FALSE(HasTargetMarker(w(), 1));
  CreateBlastUnit(g(), {0, 0}, kTargetMarkerSprite, 1, 0, {0, 0}, 1, false);
  CreateBlastUnit(g(), {0, 0}, kFlash, 2, 0, {0, 0}, 1, false);
  EXPECT_TRUE(HasTargetMarker(w(), 1));
  EXPECT_FALSE(HasTargetMarker(w(), 2));
  // The marker's animation ends: the mark goes with it, and a new marker may come.
  w().Blasts.At(1).FrameCount = 1;
  IceAndAttachedBlasts(g());
  IceAndAttachedBlasts(g());
  EXPECT_FALSE(HasTargetMarker(w(), 1));
  CreateBlastUnit(g(), {0, 0}, kTargetMarkerSprite, 1, 0, {0, 0}, 1, false);
  EXPECT_TRUE(HasTargetMarker(w(), 1));
  // A free blast in the marker's old slot, whatever its stale sprite, marks nothing.
  CreateBlast(g(), {10, 10}, 3, 0, {0, 0}, 1);
  w().Blasts.Rewind();
  while (w().Blasts.Next())
    if (w().Blasts.Current().Owner == -1) DeleteBlast(g().world);
  EXPECT_TRUE(HasTargetMarker(w(), 1));
  // A new game takes every blast and every mark.
  DeleteAllBlasts(g().world);
  EXPECT_FALSE(HasTargetMarker(w(), 1));
}

TEST_F(AttachedBlasts, AMarkerLeavingWithItsUnitsKindTakesTheMark) {
  Place(1, 20, 300, 200);
  CreateBlastUnit(g(), {0, 0}, kTargetMarkerSprite, 1, 0, {0, 0}, 0, false);
  w().Units[1].Kind = 130;  // the slot now holds a torpedo
  IceAndAttachedBlasts(g());
  EXPECT_FALSE(HasTargetMarker(w(), 1));
}

}  // namespace

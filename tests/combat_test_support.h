#pragma once
// A game on a calm sea for testing the combat steps one at a time: units
// made by CreateUnit, the player's craft solid where its picture would be,
// and helpers to count what the steps left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/units/unit_step.h"
#include "world/units.h"
#include "world_test_support.h"
#include "sim/create_unit.h"

namespace kelvarn::testing {

class CombatTest : public WorldTest {
 protected:
  static constexpr float kCalmLevel = 10;
  static constexpr float kWaterLine = 521 - kCalmLevel;  // 511

  CombatTest() {
    PrepareSprites(20);
    g().settings.GameMode = 2;
    g().settings.Difficulty = 3;
    g().settings.GraphicLevel = 2;
    g().frame.FrameFactor = 1;
    g().play.SpeedFactor = 1;
    g().play.PlayerDamageFactor = 1;
    g().play.AmmoFactor = 1;
    g().play.Level = 1;
    CalmSea();
    TUnit& craft = w().Units[0];
    craft.X = 400;
    craft.Y = 500;
    craft.Health = 1000;
    craft.Radius = 110;
    craft.Friendly = 1;
    BodyProbePoints();
    TUnitDC& canopy = g().assets.UnitSprites[kParachuteSprite];
    canopy.Size = 32;
    canopy.Radius = 17;
  }

  static constexpr int32_t kParachuteSprite = 6;

  // The body points the pictures of the floating kinds come with: crates at
  // +-5, +-4; mines round their frame; torpedoes along their length; the
  // parachute bomb a small cross.
  void BodyProbePoints() {
    auto set = [this](int32_t sprite, TPoint2f p0, TPoint2f p1, TPoint2f p2, TPoint2f p3) {
      TUnitDC& s = g().assets.UnitSprites[static_cast<size_t>(sprite)];
      s.ProbePoints[0] = p0;
      s.ProbePoints[1] = p1;
      s.ProbePoints[2] = p2;
      s.ProbePoints[3] = p3;
    };
    for (int32_t k = 52; k <= 55; ++k) set(k, {5, 4}, {-5, 4}, {5, -4}, {-5, -4});
    for (int32_t k = 56; k <= 65; ++k) set(k, {9, 9}, {-9, 9}, {9, -9}, {-9, -9});
    for (int32_t k = 66; k <= 68; ++k) set(k, {0, 10}, {0, -10}, {-0.5f, 10}, {-0.5f, -10});
    set(77, {0, 4}, {-2, 0}, {0, -4}, {2, 0});
  }

  // Water kCalmLevel above the base line in every column, on and off screen.
  void CalmSea() {
    g().sea.WaterLevel.fill(kCalmLevel);
    g().sea.ColumnWater.Fill(kCalmLevel);
    for (long c = -20; c <= 819; ++c) g().sea.SurfaceLine[c].Y = static_cast<int32_t>(kWaterLine);
  }

  // The pictures of the three craft solid over their whole windows, so that
  // a point on the hull hits it.
  void SolidCraft() {
    g().assets.UnitSprites[0] = SolidBlock(1460, 340, 0, 1459, 0, 339);
    g().assets.UnitSprites[1] = SolidBlock(820, 230, 0, 819, 0, 229);
    g().assets.UnitSprites[2] = SolidBlock(182, 110, 0, 181, 0, 109);
  }

  // Creates a unit the way the game does and returns its slot.
  int32_t Spawn(uint8_t kind, float x, float y, int32_t code = kCodeEnemyNoTarget, float angle = 0,
                TPoint2f vel = {0, 0}) {
    CreateUnit(g(), TPoint2f{x, y}, vel, angle, kind, code);
    return w().Units.Order(w().Units.Count());
  }
  TUnit& U(int32_t slot) { return w().Units[slot]; }

  UnitStep StepOf(int32_t slot, int32_t waterColumn = 400) {
    UnitStep s;
    s.Slot = slot;
    s.WaterColumn = waterColumn;
    return s;
  }

  int32_t LiveUnitsOfKind(int32_t kind) {
    int32_t n = 0;
    for (int32_t p = 1; p <= w().Units.Count(); ++p)
      if (w().Units.At(p).Kind == kind) ++n;
    return n;
  }
  int32_t BlastsOfKind(int32_t kind) {
    int32_t n = 0;
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) {
      const TBlast& b = w().Blasts.At(p);
      if (b.Owner < 0 && b.Kind == kind) ++n;
    }
    return n;
  }
  int32_t AttachedOfSprite(int32_t sprite, int32_t owner) {
    int32_t n = 0;
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) {
      const TBlast& b = w().Blasts.At(p);
      if (b.Owner == owner && b.Sprite == sprite) ++n;
    }
    return n;
  }
  int32_t TimesPlayed(const std::string& name, int64_t since) {
    int32_t n = 0;
    for (const SoundCall& c : SoundsSince(since))
      if (name == c.Name) ++n;
    return n;
  }
};

}  // namespace kelvarn::testing

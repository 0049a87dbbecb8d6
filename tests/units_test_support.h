#pragma once
// A fixture for the steps of the unit pass: a game without a window, small
// sprites, a calm sea at row 521, the battleship lying at x 400, and the
// difficulty factors at 1 so that every rate reads as written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sim/units/unit_step.h"
#include "world/units.h"
#include "world_test_support.h"
#include "sim/create_unit.h"

namespace kelvarn::testing {

class UnitsTest : public WorldTest {
 protected:
  static constexpr int32_t kSpriteSize = 20;
  static constexpr int32_t kPuffSize = 16;

  UnitsTest() {
    PrepareSprites(kSpriteSize);
    for (TBlastC& b : g().assets.BlastSprites) b.Size = kPuffSize;
    g().settings.GameMode = 1;
    g().settings.GraphicLevel = 2;
    g().frame.FrameFactor = 1;
    g().play.SpeedFactor = 1;
    g().play.ReloadFactor = 1;
    g().play.AmmoFactor = 1;
    g().sea.WaterLevel.fill(0);
    g().sea.SurfaceLine.Fill(TSurfacePoint{521, 0});
    TUnit& craft = w().Units[0];
    craft.X = 400;
    craft.Y = 480;
    craft.Radius = 60;
    craft.Health = 1000;
  }

  // Creates a unit the way the game does; it is the last in the live list.
  TUnit& Create(uint8_t kind, TPoint2f pos, TPoint2f vel = {}, float angle = 0, int32_t code = kCodeEnemyNoTarget) {
    CreateUnit(g(), pos, vel, angle, kind, code);
    return w().Units.At(w().Units.Count());
  }
  int32_t LastSlot() const { return game_->world.Units.Order(game_->world.Units.Count()); }
  int32_t SlotOf(const TUnit& u) const {
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p)
      if (&game_->world.Units.At(p) == &u) return game_->world.Units.Order(p);
    return -1;
  }

  // Runs one step on a unit the way the pass does.
  template <typename StepFn>
  UnitStep Run(StepFn step, TUnit& u) {
    UnitStep s;
    s.Slot = SlotOf(u);
    step(g(), u, s);
    return s;
  }

  // The live blasts of a kind (free blasts), or attached of a sprite kind.
  int32_t FreeBlasts(uint8_t kind) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Blasts.Count(); ++p) {
      const TBlast& b = game_->world.Blasts.At(p);
      if (b.Owner < 0 && b.Kind == kind) ++n;
    }
    return n;
  }
  int32_t AttachedBlasts(uint8_t sprite, int32_t owner) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Blasts.Count(); ++p) {
      const TBlast& b = game_->world.Blasts.At(p);
      if (b.Owner == owner && b.Sprite == sprite) ++n;
    }
    return n;
  }
  std::vector<TPoint2f> FreeBlastPositions(uint8_t kind) const {
    std::vector<TPoint2f> at;
    for (int32_t p = 1; p <= game_->world.Blasts.Count(); ++p) {
      const TBlast& b = game_->world.Blasts.At(p);
      if (b.Owner < 0 && b.Kind == kind) at.push_back(TPoint2f{b.X, b.Y});
    }
    return at;
  }
};

}  // namespace kelvarn::testing

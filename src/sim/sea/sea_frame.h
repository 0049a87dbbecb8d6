#pragma once
// What every step of the sea simulation needs to know about this frame, and
// the two ways a world column is seen from the screen.
#include <cmath>
#include <cstdint>

#include "game.h"
#include "world/difficulty_tables.h"
#include "world/world_math.h"
#include "world/wrap_tables.h"

namespace kelvarn {

// Half the width of the electric field round the player's craft.
constexpr float kElectricFieldReach = 250;
// Timed effect 1 is the electric field.
constexpr size_t kElectricFieldEffect = 1;

// The sea works on screen columns -10..809: the screen with a margin of ten.
constexpr int32_t kMarginFirst = -10, kMarginLast = 809;

struct SeaFrame {
  double F;            // the frame factor
  int32_t CameraLeft;  // world column of screen column 0
  const TDetailLevel& Detail;
  bool FieldActive;
  float FieldX;  // the player's x, the field's centre

  explicit SeaFrame(const Game& g)
      : F(g.frame.FrameFactor),
        CameraLeft(g.renderer.CameraLeft),
        Detail(DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)]),
        FieldActive(g.player.TimedEffects[kElectricFieldEffect].Active != 0),
        FieldX(g.world.Units[0].X) {}

  // The column of world column x among the margin columns: -10..3189, near
  // the screen when MarginNear.
  int32_t Margin(int32_t x) const { return WrapEdge3200[x - CameraLeft]; }
  static bool MarginNear(int32_t m) { return m <= kMarginLast; }
  // The screen column of world column x: 0..3199, on screen when OnScreen.
  int32_t Screen(int32_t x) const { return Wrap3200[x - CameraLeft]; }
  static bool OnScreen(int32_t s) { return s < 800; }

  bool InElectricField(float x) const { return FieldActive && std::fabs(WrapDeltaX(x - FieldX)) < kElectricFieldReach; }
};

// The steps of the sea simulation, in the order they run.
void RefillCalmLevel(Sea& sea, const SeaFrame& f);
void BurnFires(World& w, Sea& sea, const SeaFrame& f);
void GrowAlgae(World& w, Sea& sea, const SeaFrame& f);
void FloatIceFloes(World& w, Sea& sea, Rng& rng, const SeaFrame& f);
void LayCalmSwell(Sea& sea, const SeaFrame& f);
void MoveRisingWaves(World& w, Sea& sea, const SeaFrame& f);
void SlideRisingWaves(World& w, const Sea& sea, const SeaFrame& f);
void MoveWaves(Game& g, const SeaFrame& f);
void TurnAndEndWaves(World& w, const Sea& sea, const SeaFrame& f);
void SmoothSurface(Sea& sea);
void CountGlowAndAlgae(Sea& sea, Rng& rng, const SeaFrame& f);
void TraceSurfaceLine(Sea& sea);

}  // namespace kelvarn

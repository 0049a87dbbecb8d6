#pragma once
// Small fixtures shared by the world tests: a game without a window, units
// placed by hand, and hand-made sprite records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "platform/headless/headless_platform.h"

namespace kelvarn::testing {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : game_(std::make_unique<Game>(platform_)) { game_->rng.Seed(7); }

  Game& g() { return *game_; }
  World& w() { return game_->world; }
  // The game type whose craft the hit tests see.
  GameType Type() const { return GameTypeOf(game_->settings.GameMode); }

  // Puts a live unit of this kind, side and radius into a slot by hand and
  // appends it to the live list.
  TUnit& Place(int32_t slot, uint8_t kind, float x, float y, uint8_t friendly = 0, int32_t radius = 10) {
    EXPECT_EQ(w().Units.Add(), slot) << "units are placed in slots 1, 2, 3, ... in turn";
    TUnit& u = w().Units[slot];
    u = TUnit{};
    u.InUse = 1;
    u.Kind = kind;
    u.X = x;
    u.Y = y;
    u.Friendly = friendly;
    u.Radius = radius;
    u.Health = 10;
    return u;
  }

  // A one-frame sprite whose texels are solid inside the rectangle of columns
  // c0..c1 and rows r0..r1 and empty elsewhere.
  static TUnitDC SolidBlock(int32_t columns, int32_t rows, int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
    TUnitDC s;
    s.Columns = columns;
    s.Rows = rows;
    s.FrameCount = 1;
    s.Frames.assign(static_cast<size_t>(columns) * rows, Texel{});
    for (int32_t cx = c0; cx <= c1; ++cx)
      for (int32_t cy = r0; cy <= r1; ++cy) s.At(0, cx, cy).T = 0;
    return s;
  }

  // Small prepared sprites for every kind: unit sprites of the given size with
  // the usual probe points, blast kinds with their frame counts and fall.
  void PrepareSprites(int32_t size = 20) {
    for (int32_t k = 0; k < kUnitSpriteKinds; ++k) {
      TUnitDC& s = g().assets.UnitSprites[static_cast<size_t>(k)];
      s.Size = size;
      s.FrameCount = 10 + k % 7;
      const float f = static_cast<float>(size);
      s.ProbePoints[0] = {0, -0.5f * f};
      s.ProbePoints[1] = {0, 0.5f * f};
      s.ProbePoints[2] = {0, 0.2f * f};
      s.ProbePoints[3] = {0, -0.2f * f};
    }
    for (int32_t k = 0; k < kBlastSpriteKinds; ++k) {
      TBlastC& b = g().assets.BlastSprites[static_cast<size_t>(k)];
      b.FrameCount = 20 + k;
      b.BlastRate = 0.01f * static_cast<float>(k);
    }
  }

  // The sounds played since the log held `start` calls, oldest first.
  std::vector<SoundCall> SoundsSince(int64_t start) const {
    std::vector<SoundCall> calls;
    const auto& log = game_->audio.SoundLog;
    for (int64_t i = start; i < game_->audio.SoundLogCount; ++i)
      calls.push_back(log[static_cast<size_t>(i) % log.size()]);
    return calls;
  }
  int64_t SoundCount() const { return game_->audio.SoundLogCount; }

  HeadlessPlatform platform_;
  std::unique_ptr<Game> game_;
};

}  // namespace kelvarn::testing

/*
 * Tests CreateLevel on a started game. It scales each unit type's spawn-queue count by the
 * difficulty and rounds it. A new game clears the world and fits the player's craft, while a next
 * level keeps units and score. A backdrop-only call rebuilds just the backdrop, and the backdrop
 * is rebuilt only when the stage changes. PresetEquipment, tested on its own, sets the six
 * equipment grades from the game mode and starting level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "sim/create_level.h"
#include "sim/create_unit.h"
#include "sim/equipment_presets.h"
#include "started_game.h"
#include "world/units.h"

using namespace kelvarn;

namespace {

struct Started : kelvarn::testing::StartedGame {
  // Sets mode and difficulty on the started game before any CreateLevel call reads them.
  Started(int32_t gameMode, int32_t difficulty) : StartedGame(7) {
    g->settings.GameMode = gameMode;
    g->settings.Difficulty = difficulty;
  }
  // The live spawn queue, one count per unit type index.
  const QueueRow& Live() const { return g->play.SpawnQueue; }
};

}  // namespace

TEST(CreateLevel, QueueIsScaledByTheDifficulty) {
  Started f(0, 0);
  // The arguments are the level, whether this is a new game, and whether only the backdrop is
  // rebuilt. Starting a level pauses the game behind a level banner of 50.
  CreateLevel(*f.g, 1, true, false);
  EXPECT_EQ(f.Live()[0], 6);
  EXPECT_EQ(f.Live()[34], 6);
  EXPECT_EQ(f.g->play.EnemiesLeft, 12);
  EXPECT_FLOAT_EQ(f.g->play.TimeLeft, 108);
  EXPECT_EQ(f.Live()[96], 2);
  EXPECT_TRUE(f.g->frame.Paused);
  EXPECT_FLOAT_EQ(f.g->play.LevelBannerTime, 50);

  CreateLevel(*f.g, 3, false, false);
  EXPECT_EQ(f.Live()[50], 2);  // Round(2.4)
  EXPECT_EQ(f.Live()[0], 5);   // Round(4.8)
}

// The counts for difficulties 0 to 3 pin down how products that land near a rounding boundary are
// rounded.
TEST(CreateLevel, ShareIsAThirtyTwoBitReal) {
  // Type 57 of game type 0, level 2, counts 5: 5 x 0.6f is just above 3, 5 x 0.7f just below 3.5.
  const int32_t expected[4] = {3, 3, 4, 5};
  for (int32_t d = 0; d < 4; ++d) {
    Started f(0, d);
    CreateLevel(*f.g, 2, true, false);
    EXPECT_EQ(f.Live()[57], expected[d]) << d;
  }
}

TEST(CreateLevel, NewGameClearsTheWorldAndSetsUpTheCraft) {
  Started f(2, 1);
  CreateLevel(*f.g, 1, true, false);
  // The extra unit and the score of 300 show what the next-level call keeps and what a new game
  // clears.
  CreateUnit(*f.g, {100, 100}, {0, 0}, 0, 20, 0);
  f.g->play.Score = 300;
  CreateLevel(*f.g, 2, false, false);  // the next level keeps the world
  EXPECT_EQ(f.g->world.Units.Count(), 1);
  EXPECT_FLOAT_EQ(f.g->play.Score, 300);

  CreateLevel(*f.g, 17, true, false);
  EXPECT_EQ(f.g->world.Units.Count(), 0);
  EXPECT_FLOAT_EQ(f.g->play.Score, 0);
  const TUnit& craft = f.g->world.Units[0];
  EXPECT_FLOAT_EQ(craft.X, 400);
  EXPECT_FLOAT_EQ(craft.Y, 500);
  EXPECT_FLOAT_EQ(craft.Health, 1000);
  EXPECT_FLOAT_EQ(craft.Shield, 500);  // level 17 fits a shield generator
  EXPECT_EQ(f.g->player.Equipment(kEquipGuns).Grade, 2);
  EXPECT_FLOAT_EQ(f.g->player.BoatAmmo, 2 * 45 + 55);
  EXPECT_EQ(f.g->audio.MusicRestart, -1);
}

TEST(CreateLevel, BackdropOnlyChangesNothingElse) {
  Started f(1, 2);
  CreateLevel(*f.g, 5, true, false);
  // These changes must survive the backdrop-only call below.
  f.g->frame.Paused = false;
  f.g->play.EnemiesLeft = 3;
  CreateLevel(*f.g, 5, false, true);
  EXPECT_FALSE(f.g->frame.Paused);
  EXPECT_EQ(f.g->play.EnemiesLeft, 3);
}

// Bomb stock is set to 9 first, so the check below shows the preset empties it.
TEST(EquipmentPresets, ByStartingLevelAndGameType) {
  struct Case {
    int32_t mode, level;
    int32_t grades[6];
  };
  // Level 13 gives a grade of 2 or 1 in the first slot, depending on whether the mode is 1 or 3.
  // Mode 2 at level 61 gives grade 5 in every slot.
  for (const Case c : {Case{1, 1, {0, 1, 0, 0, 0, 0}}, Case{1, 13, {2, 2, 0, 0, 0, 1}}, Case{3, 13, {1, 2, 0, 0, 0, 1}},
                       Case{2, 21, {3, 2, 1, 1, 0, 2}}, Case{3, 45, {4, 4, 0, 0, 0, 4}}, Case{0, 45, {0, 5, 0, 0, 0, 4}},
                       Case{2, 61, {5, 5, 5, 5, 5, 5}}}) {
    Player p;
    p.Equipment(kEquipBombs).Stock = 9;
    PresetEquipment(p, c.mode, c.level);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(p.EquipmentSlots[i].Grade, c.grades[i]) << c.mode << " " << c.level;
    EXPECT_FLOAT_EQ(p.Equipment(kEquipBombs).Stock, 0);
  }
}

TEST(CreateLevel, BackdropIsRebuiltOnlyOnANewStage) {
  Started f(2, 1);
  CreateLevel(*f.g, 8, true, false);
  // Levels 8 and 9 lie on stages 1 and 2, while level 10 shares stage 2 with level 9.
  EXPECT_EQ(f.g->renderer.BackdropStage, 1);
  f.g->renderer.BackdropStage = 0;  // mark: was it built again?
  CreateLevel(*f.g, 9, false, false);
  EXPECT_EQ(f.g->renderer.BackdropStage, 2);
  f.g->renderer.BackdropStage = 0;
  CreateLevel(*f.g, 10, false, false);
  EXPECT_EQ(f.g->renderer.BackdropStage, 0);
  CreateLevel(*f.g, 10, false, true);  // surfaces restored: rebuilt without touching the level
  EXPECT_EQ(f.g->renderer.BackdropStage, 2);
  // The backdrop-only call leaves the level number alone.
  EXPECT_EQ(f.g->play.Level, 10);
}

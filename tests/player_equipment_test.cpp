/*
 * Runs EquipmentPass over the player fixture to check each piece of equipment. The starting
 * presets depend on the level and the game type, and the armour and gun factors on the grade. Also
 * covered: shield recharge, launcher salvos aimed at the nearest enemy, the cannon's charge and
 * its fire at falling ordnance, bombs at the pointer, the icons drawn into the frame, and the
 * grade cap. Run clears the strike zones before each pass, so a count after Run reflects only its
 * last frame. FitOnly resets every slot before fitting one piece.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player_test_support.h"
#include "sim/game_passes.h"
#include "sim/player/equipment.h"
#include "world/unit_types.h"
#include "world/world_math.h"

using namespace kelvarn;

namespace {

class Equipment : public kelvarn::testing::PlayerTest {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The pass itself does not clear the zones here, so without this line they would pile up
      // across frames.
      player().StrikeZoneCount = 0;
      EquipmentPass(g());
    }
  }
  TEquipment& Piece(int32_t kind) { return player().Equipment(kind); }

  // Only this piece fitted, at this grade.
  void FitOnly(int32_t kind, int32_t grade) {
    // A default TEquipment also zeroes Stock, Clock and Factor, not only Grade.
    for (TEquipment& e : player().EquipmentSlots) e = TEquipment{};
    Piece(kind).Grade = grade;
  }

  int32_t UnitsOfKind(uint8_t kind) const {
    int32_t n = 0;
    // Units are numbered from 1 to Count.
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p) n += game_->world.Units.At(p).Kind == kind;
    return n;
  }
};

TEST_F(Equipment, PresetsFollowTheStartingLevelAndTheGameType) {
  // Rows of the starting levels; the gunboat has its own armour and gun grade
  // in a few, and gives up the shield, launcher and cannon; the battery keeps
  // only the gun grade and the bombs.
  struct Row {
    // The six grades are for slots 0 to 5, the kinds 98 to 103 in order.
    int32_t level;
    int32_t grades[6];
    int32_t gunboatArmour, gunboatGuns;
  };
  const Row rows[] = {
      {1, {0, 1, 0, 0, 0, 0}, 0, 1},  {5, {1, 1, 0, 0, 0, 1}, 1, 1},  {9, {2, 2, 0, 0, 0, 1}, 1, 2},
      {13, {2, 2, 0, 0, 0, 1}, 1, 2}, {17, {3, 2, 1, 1, 0, 2}, 2, 2}, {21, {3, 2, 1, 1, 0, 2}, 2, 2},
      {25, {3, 3, 1, 2, 1, 3}, 3, 3}, {29, {3, 3, 1, 2, 1, 3}, 3, 3}, {33, {3, 4, 2, 3, 2, 3}, 3, 4},
      {37, {3, 4, 2, 3, 2, 3}, 3, 4}, {41, {3, 5, 3, 3, 3, 4}, 4, 4}, {45, {3, 5, 3, 3, 3, 4}, 4, 4},
      {49, {4, 5, 4, 4, 3, 5}, 4, 5}, {53, {4, 5, 4, 4, 3, 5}, 4, 5}, {57, {5, 5, 5, 5, 4, 5}, 5, 5},
      {61, {5, 5, 5, 5, 5, 5}, 5, 5},
  };
  for (const Row& row : rows) {
    for (int32_t mode = 0; mode < 4; ++mode) {
      Player p;
      // A cannon stock left from before must be cleared by the preset.
      p.Equipment(kEquipCannon).Stock = 33;
      PresetEquipment(p, mode, row.level);
      int32_t want[6];
      for (int32_t i = 0; i < 6; ++i) want[i] = row.grades[i];
      // Game type 3 takes the gunboat's own armour and gun grades. Type 0 has no armour. Types 0
      // and 3 drop slots 2 to 4. For example, level 17 in type 3 expects {2, 2, 0, 0, 0, 2}.
      if (mode == 3) {
        want[0] = row.gunboatArmour;
        want[1] = row.gunboatGuns;
      }
      if (mode == 0) want[0] = 0;
      if (mode == 0 || mode == 3) want[2] = want[3] = want[4] = 0;
      for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(p.EquipmentSlots[static_cast<size_t>(i)].Grade, want[i])
            << "level " << row.level << " game type " << mode << " piece " << 98 + i;
      EXPECT_EQ(p.Equipment(kEquipCannon).Stock, 0);
    }
  }
}

TEST_F(Equipment, ArmourAndGunFactorsFollowTheGrade) {
  Craft(2);
  for (int32_t grade = 1; grade <= 5; ++grade) {
    Piece(kEquipArmour).Grade = grade;
    Piece(kEquipGuns).Grade = grade;
    Run(1);
    // Grade 3, for example, gives an armour factor of 0.7 and a gun factor of 2.0.
    EXPECT_FLOAT_EQ(Piece(kEquipArmour).Factor, 1 - 0.1f * grade);
    EXPECT_FLOAT_EQ(Piece(kEquipGuns).Factor, 0.5f * grade + 0.5f);
  }
}

TEST_F(Equipment, AnUnfittedPieceDoesNothing) {
  Craft(2);
  // Every grade is 0 here, so none of the stocks, clocks or factors set below may change.
  FitOnly(kEquipBombs, 0);
  Piece(kEquipArmour).Factor = 0.3f;
  Piece(kEquipLauncher).Clock = 100;
  Piece(kEquipBombs).Stock = 5;
  g().frame.RightPressed = true;
  craft().Shield = 10;
  Run(1);
  EXPECT_FLOAT_EQ(Piece(kEquipArmour).Factor, 0.3f);
  EXPECT_FLOAT_EQ(Piece(kEquipLauncher).Clock, 100);
  EXPECT_FLOAT_EQ(Piece(kEquipBombs).Stock, 5);
  EXPECT_EQ(player().StrikeZoneCount, 0);
  EXPECT_FLOAT_EQ(craft().Shield, 10);
}

TEST_F(Equipment, ShieldGeneratorRechargesUpToFullWeakerOnTheBattleship) {
  struct Case {
    int32_t mode;
    float perFrame;
  };
  // Difficulty 1 recharges 0.03 a time unit and grade.
  for (const Case c : {Case{2, 0.03f * 3}, Case{1, 0.03f * 0.7f * 3}}) {
    Craft(c.mode);
    FitOnly(kEquipShield, 3);
    craft().Shield = 100;
    Run(10);
    EXPECT_NEAR(craft().Shield, 100 + 10 * c.perFrame, 1e-3) << c.mode;
    craft().Shield = 499.99f;
    Run(1);
    // The recharge stops exactly at 500, not beyond.
    EXPECT_FLOAT_EQ(craft().Shield, 500);
  }
}

TEST_F(Equipment, LauncherFiresSalvosOfFourLockedOnTheNearestEnemy) {
  Craft(2);
  FitOnly(kEquipLauncher, 2);
  TUnit& enemy = Place(20, 700, 200);
  Place(21, 1200, 200);
  // Setting the clock one 0.02 frame short of the cooldown starts the salvo on the next pass.
  const float pause = DifficultyTable[1].SalvoCooldown;
  Piece(kEquipLauncher).Clock = pause - 0.02f;
  Run(1);
  EXPECT_TRUE(Piece(kEquipLauncher).Active);
  Run(11);
  // Missiles follow 12 frames apart, so the first appears on the 13th frame.
  EXPECT_EQ(g().world.Units.Count(), 2) << "0.44 seconds: not yet";
  Run(1);
  ASSERT_EQ(g().world.Units.Count(), 3);
  const TUnit& first = g().world.Units.At(3);
  EXPECT_EQ(first.Kind, 147);
  // Target 1 is the enemy at 700, the nearer of the two placed.
  EXPECT_EQ(first.Target, 1);
  EXPECT_EQ(first.Friendly, 1);
  // Missile 1's rack offset is 4 x (1 - 3) - 55 = -63 along and -26 across, turned by the hull
  // angle.
  const TPoint2f rack = RotatePoint(4 * (1 - 3) - 55, -26, craft().Angle);
  EXPECT_FLOAT_EQ(first.X, craft().X + rack.X);
  EXPECT_FLOAT_EQ(first.Y, craft().Y + rack.Y);
  EXPECT_NEAR(first.Angle, VectorAngle(TPoint2f{enemy.X - first.X, enemy.Y - first.Y}), 1e-5);
  int32_t marks = 0;
  for (int32_t p = 1; p <= g().world.Blasts.Count(); ++p)
    marks += g().world.Blasts.At(p).Owner == 1 && g().world.Blasts.At(p).Sprite == kTargetMarkerSprite;
  EXPECT_EQ(marks, 1) << "the lock-on mark";

  Run(3 * 12);
  EXPECT_EQ(UnitsOfKind(147), 2);
  EXPECT_EQ(UnitsOfKind(148), 2) << "grade 2: the last two of a salvo are heavier";
  EXPECT_FALSE(Piece(kEquipLauncher).Active);
  Run(100);
  // Two enemies plus four missiles: the salvo ends at four, and the clock then restarts the wait.
  EXPECT_EQ(g().world.Units.Count(), 6) << "then it waits for the next salvo";
}

TEST_F(Equipment, LauncherMissilesByGrade) {
  // The row index is the grade, and each row gives the four missile kinds of a salvo in order.
  const uint8_t kinds[6][4] = {
      {0, 0, 0, 0}, {147, 147, 147, 147}, {147, 147, 148, 148}, {148, 148, 148, 148}, {148, 148, 149, 149},
      {149, 149, 149, 149}};
  for (int32_t grade = 1; grade <= 5; ++grade) {
    Craft(1);
    // Clearing first makes the enemy unit 1 and the missiles units 2 to 5.
    g().world.Units.Clear();
    FitOnly(kEquipLauncher, grade);
    Place(20, 700, 200);
    Piece(kEquipLauncher).Clock = 100;
    Run(1 + 4 * 12);
    ASSERT_EQ(g().world.Units.Count(), 5) << grade;
    for (int32_t n = 1; n <= 4; ++n) {
      const TUnit& m = g().world.Units.At(1 + n);
      EXPECT_EQ(m.Kind, kinds[grade][n - 1]) << grade << " missile " << n;
      // The battleship's rack lies along its deck.
      EXPECT_FLOAT_EQ(m.X, 400 + 7.0f * (n - 3)) << grade;
      EXPECT_FLOAT_EQ(m.Y, 467 - 4) << grade;
    }
  }
}

// With nothing to aim at, no missile is made, yet the salvo still runs to its end and counts four.
TEST_F(Equipment, LauncherWithoutATargetStillCountsItsSalvo) {
  Craft(2);
  FitOnly(kEquipLauncher, 3);
  Piece(kEquipLauncher).Clock = 100;
  Run(1 + 4 * 12);
  EXPECT_EQ(g().world.Units.Count(), 0);
  EXPECT_FALSE(Piece(kEquipLauncher).Active);
  EXPECT_FLOAT_EQ(Piece(kEquipLauncher).Stock, 4);
}

TEST_F(Equipment, CannonChargeIsCappedAndItFiresAtNearOrdnance) {
  Craft(2);
  FitOnly(kEquipCannon, 2);
  // The excess stock is trimmed to the grade 2 capacity of 40 on the first pass.
  Piece(kEquipCannon).Stock = 50;  // a cannon bonus
  Run(1);
  EXPECT_FLOAT_EQ(Piece(kEquipCannon).Stock, 40);
  EXPECT_EQ(Piece(kEquipCannon).Capacity, 40);
  EXPECT_TRUE(Piece(kEquipCannon).Active) << "charged beyond 10";

  // The bomb sits 360 above the gun at 435,476.
  TUnit& far = Place(131, 400 + 35, 476 - 360);  // a bomb 360 above the gun: out of reach
  far.VX = 0;
  Run(3);
  EXPECT_EQ(UnitsOfKind(87), 0);
  EXPECT_FLOAT_EQ(Piece(kEquipCannon).Stock, 40) << "the charge is kept";

  // At 200 above and falling, it is in reach, so one shell is fired.
  far.Y = 476 - 200;
  far.VY = 2;
  Run(1);
  ASSERT_EQ(UnitsOfKind(87), 1);
  const TUnit& shot = g().world.Units.At(2);
  EXPECT_EQ(shot.Target, 1);
  EXPECT_FLOAT_EQ(shot.X, 435);
  EXPECT_FLOAT_EQ(shot.Y, 476);
  const float speed = std::hypot(shot.VX, shot.VY);
  const float base = UnitTypes[87].Thrust;
  EXPECT_TRUE(std::fabs(speed - 3 * base) < 1e-3 || std::fabs(speed - 4 * base) < 1e-3) << speed;
  // Led toward where the falling bomb will be, a little below its place now.
  const float lead = VectorAngle(TPoint2f{0, -200 + 2 * 200 / speed});
  EXPECT_NEAR(shot.Angle, lead, 0.03);
  // Each shell takes one unit of charge.
  EXPECT_NEAR(Piece(kEquipCannon).Stock, 40 - 1, 1e-3);
}

TEST_F(Equipment, CannonStopsWhenSpentAndStartsAgainAboveTen) {
  Craft(2);
  FitOnly(kEquipCannon, 5);
  Place(131, 300, 300);
  // Grade 5 fires two shells a shot, so a stock of 2 runs out within three frames, and Active
  // drops.
  Piece(kEquipCannon).Stock = 2;
  Piece(kEquipCannon).Active = 1;
  Piece(kEquipCannon).Clock = 1;
  Run(1);
  EXPECT_EQ(UnitsOfKind(87), 2) << "grade 5: a second gun";
  Run(1);
  Run(1);
  EXPECT_FALSE(Piece(kEquipCannon).Active);
  const int32_t shots = UnitsOfKind(87);
  // Difficulty 1 charges 0.45 x (0.05 x 5 + 0.1) a time unit: about 60 units to pass 10 again.
  Run(50);
  EXPECT_EQ(UnitsOfKind(87), shots);
  Run(20);
  EXPECT_GT(UnitsOfKind(87), shots);
}

TEST_F(Equipment, BombsDropOnTheRightButton) {
  Craft(2);
  FitOnly(kEquipBombs, 2);
  Piece(kEquipBombs).Stock = 15;
  Run(1);
  // Before any drop, the stock is cut to ten.
  EXPECT_FLOAT_EQ(Piece(kEquipBombs).Stock, 10) << "at most ten carried";

  // Camera 3000 plus pointer 400 is 3400, which wraps round the 3200-wide world to 200.
  g().renderer.CameraLeft = 3000;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  g().frame.RightPressed = true;
  Run(1);
  EXPECT_FLOAT_EQ(Piece(kEquipBombs).Stock, 9);
  ASSERT_EQ(player().StrikeZoneCount, 1);
  const TStrikeZone& zone = player().StrikeZones[0];
  EXPECT_FLOAT_EQ(zone.X, 200);
  EXPECT_FLOAT_EQ(zone.Y, 200);
  EXPECT_FLOAT_EQ(zone.Power, 200);
  EXPECT_EQ(zone.HalfSize, 65);  // (40 x 2 + 50) / 2
  int32_t explosions = 0;
  for (uint8_t k = kBlastMediumExplosion; k < kBlastMediumExplosion + kExplosionSizes; ++k) explosions += BlastsOfKind(k);
  // Grade 2 gives 4 x 2 + 5 = 13 explosions, all inside the zone's square.
  EXPECT_EQ(explosions, 4 * 2 + 5);
  for (int32_t p = 1; p <= g().world.Blasts.Count(); ++p) {
    const TBlast& b = g().world.Blasts.At(p);
    EXPECT_LE(std::fabs(b.X - 200), 65);
    EXPECT_LE(std::fabs(b.Y - 200), 65);
  }
}

TEST_F(Equipment, NoBombWhilePausedOverOrEmpty) {
  struct Case {
    bool paused, over;
    float stock;
  };
  // Pausing, game over and an empty stock each stop the drop and leave the stock untouched.
  for (const Case c : {Case{true, false, 5}, Case{false, true, 5}, Case{false, false, 0}}) {
    Craft(2);
    FitOnly(kEquipBombs, 1);
    Piece(kEquipBombs).Stock = c.stock;
    g().frame.Paused = c.paused;
    g().frame.GameOver = c.over;
    g().frame.RightPressed = true;
    Run(1);
    EXPECT_EQ(player().StrikeZoneCount, 0);
    EXPECT_FLOAT_EQ(Piece(kEquipBombs).Stock, c.stock);
  }
}

TEST_F(Equipment, IconsShowTheGradeOfEachFittedPieceInItsOwnPlace) {
  // An icon sheet whose every cell has its own colour.
  Surface& sheet = g().assets.PictureSurfaces[kSlotSBonus];
  // The columns are grades 0 to 5 and the rows 1 to 9 are the icon rows, each cell 48 x 38. The
  // colour (10 + column, row, 1) is unique to each cell.
  sheet.Create(6 * 48, 9 * 38, 32);
  auto cellColour = [&](int32_t col, int32_t row) {
    return sheet.MapRGB(static_cast<uint8_t>(10 + col), static_cast<uint8_t>(row), 1);
  };
  for (int32_t row = 1; row <= 9; ++row)
    for (int32_t col = 0; col < 6; ++col)
      for (int32_t y = 0; y < 38; ++y)
        for (int32_t x = 0; x < 48; ++x) sheet.SetPixel(col * 48 + x, (row - 1) * 38 + y, cellColour(col, row));
  Surface& frame = g().assets.FrameSurface;
  struct Icon {
    int32_t kind, grade, x, row;
  };
  auto check = [&](const Icon& icon) {
    // Every corner of the icon's 48 x 38 cell shows that cell: no other icon lies over it.
    for (int32_t dx : {0, 47})
      for (int32_t dy : {0, 37})
        EXPECT_EQ(frame.PixelAt(icon.x + 11 + dx, 547 + dy), cellColour(icon.grade, icon.row)) << icon.kind;
  };

  Craft(2);
  frame.Create(800, 600, 32);
  // Each entry is kind, grade, x and sheet row. The places do not follow the kind order.
  const Icon ships[] = {{98, 1, 0, 1}, {99, 2, 216, 5}, {100, 3, 108, 3}, {101, 4, 162, 4}, {102, 5, 54, 2}, {103, 2, 274, 6}};
  for (const Icon& icon : ships) Piece(icon.kind).Grade = icon.grade;
  Piece(kEquipBombs).Stock = 3;
  Run(1);
  for (const Icon& icon : ships) check(icon);

  // The battery: the gun grade and the bombs side by side, clear of the effect's box at 227.
  Craft(0);
  frame.Create(800, 600, 32);
  Piece(kEquipGuns).Grade = 3;
  Piece(kEquipBombs).Grade = 1;
  Piece(kEquipBombs).Stock = 4;
  Run(1);
  check({99, 3, 0, 5});
  check({103, 1, 58, 6});  // 58: the bay beside the gun grade
  // The frame is made new before the pass, so a 0 pixel here means nothing was drawn there.
  EXPECT_EQ(frame.PixelAt(227 + 5, 547 + 5), 0u);

  // No bombs left: no bombs icon.
  frame.Create(800, 600, 32);
  Piece(kEquipBombs).Stock = 0;
  Run(1);
  // With the stock at 0, the bay at 58 stays blank.
  EXPECT_EQ(frame.PixelAt(58 + 11 + 5, 547 + 5), 0u);
}

TEST_F(Equipment, RaisingAGradeStopsAtFive) {
  Player p;
  // Seven raises from 0 still stop at grade 5.
  for (int i = 0; i < 7; ++i) RaiseEquipmentGrade(p, kEquipCannon);
  EXPECT_EQ(p.Equipment(kEquipCannon).Grade, 5);
  p.Equipment(kEquipGuns).Grade = 3;
  // Full ammunition is 45 x the gun grade + 55, so 190 at grade 3.
  EXPECT_FLOAT_EQ(BoatAmmoFull(p), 45 * 3 + 55);
}

}  // namespace

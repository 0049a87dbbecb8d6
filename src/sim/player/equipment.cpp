/*
 * Works the six pieces of equipment, kinds kEquipArmour through kEquipBombs, once a frame. Each
 * fitted piece (grade above 0) either updates its Factor or does its job: shield recharge, missile
 * salvos, the automatic cannon or bombs. It then draws its icon in the panel. The launcher, cannon
 * and bombs keep their state in TEquipment's Clock, Active and Stock, used as timer, on/off flag
 * and count. Difficulty figures come from DifficultyTable, and bonuses raise grades through
 * RaiseEquipmentGrade.
 */
#include "sim/player/equipment.h"

#include <algorithm>
#include <cmath>

#include "render/digit_strips.h"
#include "render/hud_icons.h"
#include "sim/game_passes.h"
#include "sim/player/sea_columns.h"
#include "sim/player/strike_zones.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/hit_tests.h"
#include "sim/sea_blasts.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"

namespace kelvarn {

namespace {

constexpr float kFullShield = 500;
constexpr float kSalvoInterval = 0.45f;  // seconds between the missiles of a salvo
constexpr int32_t kSalvoMissiles = 4;
constexpr int32_t kCannonCapacity = 40;
constexpr float kCannonStartCharge = 10;  // the cannon fires again once charged beyond this
constexpr float kCannonReach = 350;
// The unit kind the cannon fires; its Thrust sets the shells' speed.
constexpr uint8_t kCannonShell = 87;
constexpr int32_t kMostBombs = 10;
constexpr float kBombPower = 200;

struct EquipmentIcon {
  int32_t Row;       // of "SBonus"
  int32_t X;         // in the panel, game types 1 to 3
  int32_t BatteryX;  // in the flak battery's panel; -1: it has no place there
};

// By kind 98..103. The flak battery's panel has a narrower bay, and the
// battery is only ever fitted with the gun grade and bombs (its presets clear
// the rest and its guns collect no other equipment), so those two stand side
// by side there and the others have no place.
constexpr EquipmentIcon kIcons[6] = {
    {1, 0, -1},    // armour
    {5, 216, 0},   // gun grade
    {3, 108, -1},  // shield generator
    {4, 162, -1},  // missile launcher
    {2, 54, -1},   // automatic cannon
    {6, 274, 58},  // bombs
};

// Out-of-range difficulty settings are clamped so they still index a row 0..3.
const TDifficulty& DifficultyRow(const Game& g) {
  return DifficultyTable[static_cast<size_t>(std::clamp(g.settings.Difficulty, 0, 3))];
}

TPoint2f Offset(TPoint2f p, double dx, double dy) { return TPoint2f{F32(p.X + dx), F32(p.Y + dy)}; }

// The missile a launcher of this grade fires as the n-th (1..4) of its salvo.
uint8_t LauncherMissile(int32_t grade, int32_t n) {
  // For example, grade 2 fires 147, 147, 148, 148 and grade 4 fires 148, 148, 149, 149.
  switch (grade) {
    case 1: return 147;
    case 2: return n <= 2 ? 147 : 148;
    case 3: return 148;
    case 4: return n <= 2 ? 148 : 149;
    default: return 149;
  }
}

void RechargeShield(Game& g, const TEquipment& e) {
  TUnit& craft = g.world.Units[0];
  const double w = GameTypeOf(g.settings.GameMode) == GameType::Battleship ? 0.7 : 1.0;
  // The gain is FrameFactor × ShieldRecharge × weight × grade, where the battleship's weight is
  // 0.7. The shield is capped at 500.
  const double gain = static_cast<double>(g.frame.FrameFactor) * DifficultyRow(g).ShieldRecharge * w * e.Grade;
  craft.Shield = std::min(kFullShield, F32(craft.Shield + gain));
}

void LaunchMissile(Game& g, const TEquipment& e) {
  const TUnit& craft = g.world.Units[0];
  // Stock was just raised by RunLauncher, so n runs 1..4. The battleship's rack x offsets are then
  // -14, -7, 0, 7. The other craft rotate the points -63, -59, -55, -51 (at -26) with their tilt.
  const auto n = static_cast<int32_t>(e.Stock);
  TPoint2f from;
  if (GameTypeOf(g.settings.GameMode) == GameType::Battleship) {
    from = TPoint2f{F32(craft.X + 7.0 * (n - 3)), F32(craft.Y - 4.0)};
  } else {
    const TPoint2f rack = RotatePoint(F32(4.0 * (n - 3) - 55), -26, craft.Angle);
    from = Offset(TPoint2f{craft.X, craft.Y}, rack.X, rack.Y);
  }
  from.X = WrapIntoWorld(from.X);
  const int32_t target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), 0, kTargetAircraft);
  if (target < 0) return;  // the salvo goes on without it
  const TUnit& t = g.world.Units[target];
  const float aim = VectorAngle(TPoint2f{WrapDeltaX(t.X - from.X), t.Y - from.Y});
  CreateUnit(g, from, TPoint2f{0, 0}, aim, LauncherMissile(e.Grade, n), target);
  // A target marker is attached to the chosen target.
  CreateBlastUnit(g, TPoint2f{0, 0}, kTargetMarkerSprite, target, 0, TPoint2f{0, 0}, 0.5f, false);
}

// The clock runs in units of 0.04 × frame factor. While idle, it waits for SalvoCooldown and then
// starts a salvo with Stock 0. During the salvo, each time the clock passes 0.45 one missile
// leaves. At factor 1 that is every 12 frames. After four missiles the launcher is idle again.
void RunLauncher(Game& g, TEquipment& e) {
  e.Clock = F32(e.Clock + 0.04 * g.frame.FrameFactor);
  if (!e.Active) {
    if (e.Clock > DifficultyRow(g).SalvoCooldown) {
      e.Clock = 0;
      e.Active = 1;
      e.Stock = 0;
    }
    return;
  }
  if (!(e.Clock > kSalvoInterval)) return;
  e.Clock = 0;
  e.Stock += 1;
  LaunchMissile(g, e);
  if (e.Stock >= kSalvoMissiles) e.Active = 0;
}

// One shot of the cannon at (x, y), aimed where the target will be when the shot arrives.
void FireCannon(Game& g, TEquipment& e, int32_t target, float x, float y, float charge) {
  const TUnit& t = g.world.Units[target];
  const double dx = WrapDeltaX(t.X - x), dy = static_cast<double>(t.Y) - y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  // A target out of reach costs no charge and fires nothing.
  if (!(distance < kCannonReach)) return;
  e.Stock -= charge;
  // Once the stock reaches 0, the cannon stops until RunCannon sees it charged beyond 10 again.
  if (!(e.Stock > 0)) e.Active = 0;
  const double speed = (3 + g.rng.RandInt(2)) * static_cast<double>(UnitTypes[kCannonShell].Thrust);
  // The time to reach the target at the shell's speed sets the lead. The aim is at the target's
  // position plus its velocity times that time, with ±0.02 radians of jitter.
  const double time = distance / speed;
  const float lead = VectorAngle(TPoint2f{WrapDeltaX(F32(t.X + t.VX * time - x)), F32(t.Y + t.VY * time - y)});
  const float aim = F32(lead + 0.04 * g.rng.Random() - 0.02);
  CreateUnit(g, TPoint2f{x, y}, PolarVector(F32(speed), aim), aim, kCannonShell, target);
}

void RunCannon(Game& g, TEquipment& e) {
  e.Capacity = kCannonCapacity;
  // The charge per frame is FrameFactor × StockRecharge × (0.05 × grade + 0.1). Grade 1 charges
  // 0.15 × StockRecharge per unit of frame factor, up to the capacity of 40.
  const double charge = g.frame.FrameFactor * DifficultyRow(g).StockRecharge * (0.05 * e.Grade + 0.1);
  e.Stock = std::min(static_cast<float>(e.Capacity), F32(e.Stock + charge));
  if (!e.Active) {
    if (e.Stock > kCannonStartCharge) e.Active = 1;
    return;
  }
  e.Clock += g.frame.FrameFactor;
  // While active, the cannon fires at most once per whole unit of accumulated frame factor.
  if (e.Clock < 1) return;
  e.Clock = 0;
  const TUnit& craft = g.world.Units[0];
  // Shots leave 24 above the craft's origin, except on the battleship.
  const float height = GameTypeOf(g.settings.GameMode) == GameType::Battleship ? 0.0f : -24.0f;
  const int32_t target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), 0, kTargetOrdnance);
  if (target < 0) return;
  FireCannon(g, e, target, WrapIntoWorld(craft.X + 35.0), craft.Y + height, 1);
  // At the top grade a second shot leaves from behind the craft and costs a quarter of a charge.
  if (e.Grade >= kMaxEquipmentGrade) FireCannon(g, e, target, WrapIntoWorld(craft.X - 50.0), craft.Y + height, 0.25f);
}

void DropBomb(Game& g, TEquipment& e) {
  e.Stock -= 1;
  // The reach is 40 × grade + 50. Grade 1 gives 90, a zone half size of 45, and 9 blasts scattered
  // over a 90-wide square round the pointer.
  const double reach = 40.0 * e.Grade + 50;
  const int32_t cameraLeft = g.renderer.CameraLeft;
  const TPoint2f at{WrapIntoWorld(g.frame.MouseX + cameraLeft), static_cast<float>(g.frame.MouseY)};
  TStrikeZone zone;
  zone.X = at.X;
  zone.Y = at.Y;
  zone.Power = kBombPower;
  zone.HalfSize = static_cast<int32_t>(reach / 2);
  zone.Angle = F32(6.283 * g.rng.Random() - 3.1415);  // a bomb throws its sparks every way
  AddStrikeZone(g.player, zone);
  for (int32_t i = 4 * e.Grade + 5; i > 0; --i) {
    const double r1 = g.rng.Random(), r2 = g.rng.Random();
    const TPoint2f p{WrapIntoWorld(at.X + reach * r1 - reach / 2), F32(at.Y + reach * r2 - reach / 2)};
    const int32_t c = WorldColumn(p.X);
    const int32_t j = ScreenColumn(c, cameraLeft);
    // Points in columns at or beyond the screen width get no blast.
    if (j >= kScreenWidth) continue;
    // Where the surface's y is at or below the point's y value, the blast shows in the air;
    // otherwise a sea blast starts in that column.
    if (static_cast<float>(SurfaceAt(g.sea, j, c).Y) >= p.Y) {
      const auto kind = static_cast<uint8_t>(kBlastMediumExplosion + g.rng.RandInt(kExplosionSizes));
      CreateBlast(g, p, kind, 0, TPoint2f{0, 0}, F32(0.7 + 0.7 * g.rng.Random()));
    } else {
      CreateSeaBlast(g, c, kSeaBlastOrdnance, 0);
    }
  }
}

void RunBombs(Game& g, TEquipment& e) {
  // The stock is capped at 10 every frame, however many bombs the bonuses added.
  e.Stock = std::min(e.Stock, static_cast<float>(kMostBombs));
  const FrameState& s = g.frame;
  if (!s.Paused && !s.GameOver && s.RightPressed && e.Stock > 0) DropBomb(g, e);
}

void DrawEquipmentIcon(Game& g, int32_t kind, const TEquipment& e) {
  // The bomb icon disappears when no whole bomb is left.
  if (kind == kEquipBombs && e.Stock < 1) return;
  // The kinds are consecutive, so kind - kEquipArmour indexes kIcons.
  const EquipmentIcon& icon = kIcons[kind - kEquipArmour];
  const int32_t x = GameTypeOf(g.settings.GameMode) == GameType::FlakBattery ? icon.BatteryX : icon.X;
  if (x < 0) return;
  DrawIcon(g.assets.FrameSurface, g.assets, x + 11, kIconTop, e.Grade, icon.Row);
  if (kind == kEquipBombs)
    DrawNumber(g.assets.FrameSurface, g.assets, x + 38, 550, static_cast<int32_t>(Round(e.Stock)), 2, kSlotNumberUn,
               true, false);
}

}  // namespace

// Kinds outside the six pieces are ignored, and a grade never rises above 5.
void RaiseEquipmentGrade(Player& player, int32_t kind) {
  if (kind < kEquipArmour || kind > kEquipBombs) return;
  TEquipment& e = player.Equipment(kind);
  e.Grade = std::min(e.Grade + 1, kMaxEquipmentGrade);
}

// Grade 0 gives 55 and grade 5 gives 280.
float BoatAmmoFull(const Player& player) { return static_cast<float>(45 * player.Equipment(kEquipGuns).Grade + 55); }

void EquipmentPass(Game& g) {
  for (int32_t kind = kEquipArmour; kind <= kEquipBombs; ++kind) {
    TEquipment& e = g.player.Equipment(kind);
    // An unfitted piece does nothing and draws no icon.
    if (e.Grade == 0) continue;
    switch (kind) {
      // Armour grade 5 gives a factor of 0.5. Gun grade 1 gives a factor of 1 and grade 5 gives 3;
      // FireBurst multiplies a burst's power by the gun factor.
      case kEquipArmour: e.Factor = F32(1 - 0.1 * e.Grade); break;
      case kEquipGuns: e.Factor = F32(0.5 * e.Grade + 0.5); break;
      case kEquipShield: RechargeShield(g, e); break;
      case kEquipLauncher: RunLauncher(g, e); break;
      case kEquipCannon: RunCannon(g, e); break;
      case kEquipBombs: RunBombs(g, e); break;
      default: break;
    }
    DrawEquipmentIcon(g, kind, e);
  }
}

}  // namespace kelvarn

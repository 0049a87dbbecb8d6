#include "sim/units/bonuses.h"

#include <algorithm>
#include <cstddef>

#include "sim/player/equipment.h"
#include "sim/player/timed_effects.h"
#include "world/unit_kinds.h"

namespace kelvarn {
namespace {

constexpr int32_t kNoEffect = -1;

// The weapons that stop an engine they strike.
constexpr bool StopsEngines(int32_t kind) { return kind == 126 || kind == 159; }

constexpr float kMostHull = 1000, kMostShield = 500;
constexpr float kCannonCharge = 50;  // a new cannon starts charged; the equipment pass limits it
constexpr float kBombsPerUpgrade = 10;

enum class Gives : uint8_t {
  Nothing,
  Repair,       // the target's hull, Amount, up to kMostHull
  Shield,       // the target's shield, Amount, up to kMostShield
  Upgrade,      // the equipment of the bonus's own number, one grade
  MoreBombs,    // Amount bombs
  MoreTime,     // Amount seconds of the flak battery's clock
  Effect,       // timed effect Effect (slow motion lowers the music)
  QuietEffect,  // the same, the music left as it is
  HeavyShells,  // the heavy-shell effect, and the gunboat's gun is loaded full
};

struct BonusRow {
  Gives What;
  int32_t Effect;
  float Amount;
};

constexpr int32_t kBonusKinds = kLastBonus - kFirstBonus + 1;

// Delivered to the craft, by kind 96..117.
constexpr BonusRow kDelivered[kBonusKinds] = {
    {Gives::Repair, kNoEffect, 400},   // 96
    {Gives::Repair, kNoEffect, 800},   // 97
    {Gives::Upgrade, kNoEffect, 0},    // 98 armour
    {Gives::Upgrade, kNoEffect, 0},    // 99 guns
    {Gives::Upgrade, kNoEffect, 0},    // 100 shield generator
    {Gives::Upgrade, kNoEffect, 0},    // 101 missile launcher
    {Gives::Upgrade, kNoEffect, 0},    // 102 automatic cannon
    {Gives::Upgrade, kNoEffect, 0},    // 103 bombs
    {Gives::Effect, 11, 0},            // 104 direct steering
    {Gives::Effect, 1, 0},             // 105 electric field
    {Gives::HeavyShells, 2, 0},        // 106
    {Gives::Shield, kNoEffect, 500},   // 107
    {Gives::MoreBombs, kNoEffect, 5},  // 108
    {Gives::Effect, kEffectSlowMotion, 0},   // 109
    {Gives::Effect, 4, 0},             // 110 four friendly fighters
    {Gives::Effect, 5, 0},             // 111 four friendly helicopters
    {Gives::Effect, 6, 0},             // 112 enemy missiles wander
    {Gives::Effect, 7, 0},             // 113 enemy missiles change sides
    {Gives::Effect, 8, 0},             // 114 strikes from the sky
    {Gives::Effect, 9, 0},             // 115 discharges at ordnance
    {Gives::Nothing, kNoEffect, 0},    // 116
    {Gives::Effect, 10, 0},            // 117 missiles from the sea
};

// Struck by the flak battery, which has no hull, shield, armour, launcher or cannon.
constexpr BonusRow kStruckInFlakGame[kBonusKinds] = {
    {Gives::MoreTime, kNoEffect, 20},      // 96
    {Gives::MoreTime, kNoEffect, 40},      // 97
    {Gives::Nothing, kNoEffect, 0},        // 98
    {Gives::Upgrade, kNoEffect, 0},        // 99
    {Gives::Nothing, kNoEffect, 0},        // 100
    {Gives::Nothing, kNoEffect, 0},        // 101
    {Gives::Nothing, kNoEffect, 0},        // 102
    {Gives::Upgrade, kNoEffect, 0},        // 103
    {Gives::Nothing, kNoEffect, 0},        // 104
    {Gives::Nothing, kNoEffect, 0},        // 105
    {Gives::Effect, 2, 0},                 // 106, the battery has no boat gun to load
    {Gives::Nothing, kNoEffect, 0},        // 107
    {Gives::MoreBombs, kNoEffect, 5},      // 108
    {Gives::QuietEffect, kEffectSlowMotion, 0},  // 109
    {Gives::Effect, 4, 0},                 // 110
    {Gives::Effect, 5, 0},                 // 111
    {Gives::Effect, 6, 0},                 // 112
    {Gives::Effect, 7, 0},                 // 113
    {Gives::Effect, 8, 0},                 // 114
    {Gives::Effect, 9, 0},                 // 115
    {Gives::Nothing, kNoEffect, 0},        // 116
    {Gives::Effect, 10, 0},                // 117
};

void Upgrade(Game& g, int32_t kind) {
  RaiseEquipmentGrade(g.player, kind);
  TEquipment& e = g.player.Equipment(kind);
  if (kind == kEquipCannon) e.Stock = kCannonCharge;
  if (kind == kEquipBombs) e.Stock += kBombsPerUpgrade;
}

void Give(Game& g, const BonusRow& row, int32_t kind, TUnit& target) {
  switch (row.What) {
    case Gives::Nothing: break;
    case Gives::Repair: target.Health = std::min(target.Health + row.Amount, kMostHull); break;
    case Gives::Shield: target.Shield = std::min(target.Shield + row.Amount, kMostShield); break;
    case Gives::Upgrade: Upgrade(g, kind); break;
    case Gives::MoreBombs: g.player.Equipment(kEquipBombs).Stock += row.Amount; break;
    case Gives::MoreTime: g.play.TimeLeft += row.Amount; break;
    case Gives::Effect: StartTimedEffect(g, row.Effect); break;
    case Gives::HeavyShells:
      StartTimedEffect(g, row.Effect);
      g.player.BoatAmmo = BoatAmmoFull(g.player);
      break;
    case Gives::QuietEffect: StartTimedEffect(g, row.Effect, false); break;
  }
}

}  // namespace

void DeliverBonus(Game& g, uint8_t kind, int32_t target) {
  TUnit& t = g.world.Units[target];
  if (IsBonus(kind)) {
    Give(g, kDelivered[kind - kFirstBonus], kind, t);
  } else if (StopsEngines(kind)) {
    if (target == 0)
      StartTimedEffect(g, kEffectEnginesJammed);
    else
      t.Thrust = 0;
  }
}

void CollectBonusByStriking(Game& g, uint8_t kind) {
  if (!IsBonus(kind)) return;
  Give(g, kStruckInFlakGame[kind - kFirstBonus], kind, g.world.Units[0]);
}

}  // namespace kelvarn

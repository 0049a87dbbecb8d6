#pragma once
// Everything that lives in the world: units, blasts, damage marks and the
// surface effects. Every pool is a SlotPool (base/slot_pool.h); the game's
// names of a pool's parts are its record array, its order list, count, free
// slot and position, reached through the pool:
//
//   Units[s]          Units.Order(p) = UnitOrder[p]   Units.Count() = UnitCount
//   Units.FreeSlot() = FreeUnitSlot                   Units.Pos() = UnitPos
//
// and the same for Blasts (BlastOrder, BlastCount, FreeBlastSlot, BlastPos),
// Foams (FoamOrder ...), AlgaePatches (AlgaeOrder ...), IceFloes (IceOrder ...),
// Waves (WaveOrder ...), RisingWaves (RisingOrder ...) and Fires (FireOrder ...).
#include <cstdint>

#include "base/offset_array.h"
#include "base/slot_pool.h"
#include "base/types.h"
#include "world/blast_record.h"
#include "world/surface_records.h"
#include "world/unit_record.h"

namespace kelvarn {

struct World {
  World() { Units[0].Friendly = 1; }

  // Slot 0 is the player's craft, outside the live list (position 0 reads
  // it); slots 1..800 hold units.
  SlotPool<TUnit, 0, kMaxUnits> Units;

  // Results of the latest UnitHitsTarget.
  TPoint2f HitPoint;
  uint8_t DirectHit = 0;

  SlotPool<TBlast, 1, kBlastSlots> Blasts;  // at most MaxBlasts of the detail level live

  OffsetArray<TDamageMark, 1, kMaxDamageMarks> DamageMarks;
  int32_t DamageCount = 0;

  SlotPool<TFoam, 1, kFoamSlots> Foams;
  SlotPool<TAlgae, 1, kAlgaeSlots> AlgaePatches;
  SlotPool<TIceFloe, 1, kIceSlots> IceFloes;  // at most kMaxIceFloes live
  SlotPool<TWave, 1, kWaveSlots> Waves;
  SlotPool<TWaveUp, 1, kRisingSlots> RisingWaves;
  SlotPool<TFire, 1, kFireSlots> Fires;

  // 1 while a target marker is attached to the unit slot (slot 0 the player's
  // craft): the unit pass asks often, and a slot carries one marker at most.
  OffsetArray<uint8_t, 0, kMaxUnits> TargetMarked;
};

}  // namespace kelvarn

#pragma once
// Everything that lives in the world: units, blasts, surface effects. Every
// pool is fixed slots 1..N with a list of live slots (positions 1..Count), a
// free-slot cursor and a processing position (see slot_list.h).
#include <array>
#include <cstdint>

#include "base/offset_array.h"
#include "base/types.h"
#include "world/blast_record.h"
#include "world/surface_records.h"
#include "world/unit_record.h"

namespace kelvarn {

struct World {
  World() { Units[0].Friendly = 1; }

  // Slot 0 is the player's craft; 1..800 hold units.
  std::array<TUnit, kUnitSlots> Units{};
  // Positions 1..UnitCount: slots of the live units in processing order;
  // position 0 holds 0, the player's slot.
  std::array<int32_t, kUnitSlots> UnitOrder{};
  int32_t UnitCount = 0;
  int32_t FreeUnitSlot = 1;  // the slot the next creation takes
  int32_t UnitPos = 0;       // position of the unit being processed

  // Results of the latest UnitHitsTarget.
  TPoint2f HitPoint;
  uint8_t DirectHit = 0;

  OffsetArray<TBlast, 1, kBlastSlots> Blasts;
  OffsetArray<int32_t, 1, kBlastSlots> BlastOrder;
  int32_t BlastCount = 0;
  int32_t FreeBlastSlot = 1;
  int32_t BlastPos = 0;

  OffsetArray<TDamageMark, 1, kMaxDamageMarks> DamageMarks;
  int32_t DamageCount = 0;

  OffsetArray<TFoam, 1, kFoamSlots> Foams;
  OffsetArray<int32_t, 1, kFoamSlots> FoamOrder;
  int32_t FoamCount = 0;
  int32_t FreeFoamSlot = 1;
  int32_t FoamPos = 0;

  OffsetArray<TAlgae, 1, kAlgaeSlots> AlgaePatches;
  OffsetArray<int32_t, 1, kAlgaeSlots> AlgaeOrder;
  int32_t AlgaeCount = 0;
  int32_t FreeAlgaeSlot = 1;
  int32_t AlgaePos = 0;

  OffsetArray<TIceFloe, 1, kIceSlots> IceFloes;
  OffsetArray<int32_t, 1, kIceSlots> IceOrder;
  int32_t IceCount = 0;
  int32_t FreeIceSlot = 1;
  int32_t IcePos = 0;

  OffsetArray<TWave, 1, kWaveSlots> Waves;
  OffsetArray<int32_t, 1, kWaveSlots> WaveOrder;
  int32_t WaveCount = 0;
  int32_t FreeWaveSlot = 1;
  int32_t WavePos = 0;

  OffsetArray<TWaveUp, 1, kRisingSlots> RisingWaves;
  OffsetArray<int32_t, 1, kRisingSlots> RisingOrder;
  int32_t RisingCount = 0;
  int32_t FreeRisingSlot = 1;
  int32_t RisingPos = 0;

  OffsetArray<TFire, 1, kFireSlots> Fires;
  OffsetArray<int32_t, 1, kFireSlots> FireOrder;
  int32_t FireCount = 0;
  int32_t FreeFireSlot = 1;
  int32_t FirePos = 0;
};

}  // namespace kelvarn

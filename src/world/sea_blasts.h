#pragma once
// Whatever hits, explodes or burns on the water throws up droplets, sparks
// and foam, pushes the sea, starts waves and sometimes fires.
#include <cstdint>

namespace kelvarn {

struct Game;

// Sea blast kinds, by what meets the water.
enum SeaBlastKind : uint8_t {
  kSeaBlastOrdnance = 0,   // bomb, missile, mine, torpedo or sinking bonus going off
  kSeaBlastShot = 1,       // gun and plasma shots
  kSeaBlastHeavyShot = 2,
  kSeaBlastWreck = 3,      // a burning wreck piece
  kSeaBlastAircraft = 4,   // an aircraft destroyed on the water
  kSeaBlastFall = 5,       // a body falling in; strength from its speed
  kSeaBlastSpray = 6,      // the small splash of a floating body
  kSeaBlastWake = 7,       // a body leaping out of the water
  kSeaBlastFireRed = 8,    // fire bomb sparks, fire colour 0
  kSeaBlastFireGreen = 9,  // fire colour 2
  kSeaBlastFireBlue = 10,  // fire colour 1
  kSeaBlastFlak = 11,      // the player's flak shells
  kSeaBlastLightFlak = 12,
};

// A sea blast at world column x. Strength matters for kinds 5, 7, 8, 9 and
// 10 only; kinds 13 and above do nothing. Off screen no particles are made,
// but pushes, fires, foam, waves and sounds are.
void CreateSeaBlast(Game& g, int32_t x, uint8_t kind, float strength);

}  // namespace kelvarn

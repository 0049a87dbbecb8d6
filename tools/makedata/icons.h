#pragma once
// Small symbols of the interface: equipment, timed effects, game types and
// difficulties. Drawn centred on (cx, cy) within a box of side `size`.
#include "art.h"

namespace kelvarn::makedata {

enum class Icon {
  Armour, Cannon, ShieldGenerator, MissileLauncher, GunGrade, Bombs,
  EnginesJammed, ElectricField, HeavyShells, SlowMotion, FriendFighters, FriendHelicopters,
  MissilesWander, MissilesCaptured, SkyStrikes, Discharge, SeaMissiles, DirectSteering,
  FlakBattery, Warship, LargeShip, Gunboat,
};

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour);
// Difficulty 0..3 as one to four chevrons in green, yellow, orange, red.
void DrawDifficulty(cairo_t* cr, int difficulty, double cx, double cy, double size);

}  // namespace kelvarn::makedata

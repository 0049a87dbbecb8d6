#pragma once
// The passes of a game frame that belong to the player's craft, its equipment
// and timed effects, the units, the sea and its drawing, in the frame's order.
// Each lives with its subsystem: sim/player/, sim/units/, sim/sea/.
#include "game.h"

namespace kelvarn {

void SteerPlayer(Game& g);           // sim/player: the ships answer the steering keys
void EquipmentPass(Game& g);         // sim/player: armour, guns, shield, launcher, cannon, bombs
void TimedEffectsPass(Game& g);      // sim/player: the twelve timed effects
void MoveShipOnWaves(Game& g);       // sim/player: the sailing ships ride the sea
void RunWarshipWake(Game& g);        // sim/player: the waves break at the battleship's bow and stern
void FirePlayerGuns(Game& g);        // sim/player: bursts where the pointer aims
void DrawPlayerCraft(Game& g);       // sim/player: hull, turrets and base
void SeaSimulation(Game& g);         // sim/sea: the sea's height field and surface effects
void UnitPass(Game& g);              // sim/units: every live unit, its behaviour, contacts and drawing
void IceAndAttachedBlasts(Game& g);  // sim/units: ice floes and the blasts riding on units
void SeaSurfacePass(Game& g);        // sim/sea: water, algae and flames
void FoamPass(Game& g);              // sim/sea: foam riding the surface
void FreeBlastPass(Game& g);         // sim/sea: the free blasts, some of them meeting the water

}  // namespace kelvarn

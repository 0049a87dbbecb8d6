#pragma once
// The passes of a game frame that belong to the player's craft, its equipment
// and timed effects, the units, the sea and its drawing. Each is one step of
// the frame; those not yet written leave the world as it is.
#include "game.h"

namespace kelvarn {

void SteerPlayer(Game& g);          // the ships answer the steering keys
void MoveShipOnWaves(Game& g);      // the ships ride the sea
void FirePlayerGuns(Game& g);       // bursts where the pointer aims
void DrawPlayerCraft(Game& g);      // hull, turrets and base
void EquipmentPass(Game& g);        // armour, guns, shield, launcher, cannon, bombs
void TimedEffectsPass(Game& g);     // the twelve timed effects
void SeaSimulation(Game& g);        // the sea's height field and surface effects
void UnitPass(Game& g);             // every live unit: behaviour, contacts, drawing; counts SideCount
void IceAndAttachedBlasts(Game& g);  // ice floes and the blasts riding on units
void SeaSurfacePasses(Game& g);     // water, flames, foam and the free blasts

}  // namespace kelvarn

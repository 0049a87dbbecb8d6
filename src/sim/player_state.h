#pragma once
// The player's craft beyond its unit record: equipment, timed effects, guns.
namespace kelvarn {

struct Player {};

}  // namespace kelvarn

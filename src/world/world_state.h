#pragma once
// Everything that lives in the world: units, blasts, surface effects.
namespace kelvarn {

struct World {};

}  // namespace kelvarn

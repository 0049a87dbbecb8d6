/*
 * Reports a held steering side: device steering counts only while the frame sets DeviceSteering,
 * and keys count always.
 */
#include "sim/steering_keys.h"

#include "platform/virtual_keys.h"

namespace kelvarn {

bool SteerLeftHeld(const Game& g) {
  const auto& k = g.frame.KeysHeld;
  return (g.frame.DeviceSteering && g.platform.SteerLeft()) || k[kVkH] || k[kVkLeft] || k[kVkNumpad4];
}

bool SteerRightHeld(const Game& g) {
  const auto& k = g.frame.KeysHeld;
  return (g.frame.DeviceSteering && g.platform.SteerRight()) || k[kVkL] || k[kVkRight] || k[kVkNumpad6];
}

}  // namespace kelvarn

/*
 * Checks that each world pool's count lies between 0 and its limit, and reports the first pool
 * that does not. CheckPoolLimits aborts on such a pool, but only in KELVARN_CHECKED builds.
 */
#include "sim/pool_limits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "world/difficulty_tables.h"

namespace kelvarn {

bool PoolsWithinLimits(const Game& g, std::string& broken) {
  const World& w = g.world;
  // Clamped so that an out-of-range GraphicLevel still reads a valid DetailLevels row.
  const int32_t detail = std::clamp(g.settings.GraphicLevel, 0, static_cast<int32_t>(DetailLevels.size()) - 1);
  const struct {
    const char* Name;
    int32_t Count;
    int32_t Limit;
  } pools[] = {
      {"units", w.Units.Count(), w.Units.kCapacity},
      {"blasts", w.Blasts.Count(), DetailLevels[static_cast<size_t>(detail)].MaxBlasts},
      {"damage marks", w.DamageCount, kMaxDamageMarks},
      {"foam", w.Foams.Count(), w.Foams.kCapacity},
      {"algae", w.AlgaePatches.Count(), w.AlgaePatches.kCapacity},
      {"ice floes", w.IceFloes.Count(), kMaxIceFloes},
      {"waves", w.Waves.Count(), w.Waves.kCapacity},
      {"rising waves", w.RisingWaves.Count(), w.RisingWaves.kCapacity},
      {"fires", w.Fires.Count(), w.Fires.kCapacity},
  };
  for (const auto& p : pools) {
    // A negative count fails as well as one over the limit.
    if (p.Count >= 0 && p.Count <= p.Limit) continue;
    // For example "blasts 301 over the limit 300"; only the first broken pool is named.
    broken = std::string(p.Name) + " " + std::to_string(p.Count) + " over the limit " + std::to_string(p.Limit);
    return false;
  }
  return true;
}

// g is marked maybe_unused because the body is compiled out in unchecked builds.
void CheckPoolLimits([[maybe_unused]] const Game& g) {
#if defined(KELVARN_CHECKED)
  std::string broken;
  if (!PoolsWithinLimits(g, broken)) {
    std::fprintf(stderr, "kelvarn: a frame left a pool over its limit: %s\n", broken.c_str());
    std::abort();
  }
#endif
}

}  // namespace kelvarn

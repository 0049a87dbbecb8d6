#include "audio/sample_names.h"

namespace kelvarn {

namespace {

constexpr std::array<std::string_view, kSampleCount> kNames = {
    // Menu
    "Klick",
    // Hits on craft and aircraft
    "HitUnit1", "HitUnit2", "HitUnit3", "HitUnit4", "HitUnit5", "HitUnit6", "HitUnit7",
    "HitTo1", "HitTo2", "HitTo3", "Shield1",
    // Explosions in the air, from light to heavy
    "Blast1", "Blast2", "Blast3", "Blast4", "Blast5", "Blast6", "Blast7", "Blast8",
    // Water
    "HitWater", "BlastSea", "SeaBlast1", "SeaBlast2", "Splash1", "Splash2", "SplashUnit", "Fire",
    // Guns and plasma
    "Gun1", "Gun2", "Gun3", "Gun4",
    "Plazma1", "Plazma2", "Plazma3", "Plazma4", "Plazma5",
    "Electro1", "Electro2",
    // Bombs and missiles
    "Bomb1", "Bomb2",
    "Missile1", "Missile2", "Missile3", "Missile4", "Missile5",
    // Pickups and engines
    "Bonus", "Helicopter", "Fighter",
};

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

const std::array<std::string_view, kSampleCount>& SampleNames() { return kNames; }

int32_t FindSampleName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (SameIgnoringCase(kNames[i], name)) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace kelvarn

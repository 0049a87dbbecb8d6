#pragma once
// Which sheet of the picture archive each sprite kind is prepared from, and how.
#include <array>
#include <cstdint>

#include "assets/sprite_data.h"

namespace kelvarn {

// Sheet of each unit sprite kind; nullptr for the kinds without one.
inline constexpr std::array<const char*, kUnitSpriteKinds> UnitSheetKeys{
    "Ship",       "Tank",       "Base",       "Guns",       "Guns2",      "Damage",     "UParachute",
    "Electro",    "AttackW",    "UUnitDrop",  "ShieldSS",   "ShieldSM",   "ShieldSB",   "HitRS",
    "HitRB",      "HitBS",      "HitBB",      "HitL",       "UHelicopter1", nullptr,    nullptr,
    "UHelicopter4", "UFighter1", "UFighter2", "UFighter3",  nullptr,      "UFighter5",  nullptr,
    nullptr,      "UBomber1",   "UBomber2",   "UBomber3",   nullptr,      "UBomber5",   nullptr,
    "UPlazmaSS",  "UPlazmaSM",  "UPlazmaG1",  "UPlazmaG2",  "UPlazmaG3",  "UPlazmaG4",  "UPlazmaG5",
    "UPlazmaGA",  "UPlazmaR",   "UPlazmaRL",  "UPlazmaPS",  "UPlazmaPM",  "UPlazmaBR",  "UPlazmaBB",
    "UPlazmaBA",  "UPlazmaBE",  "UPlazmaL",   "UBonus1",    "UBonus2",    "UBonus3",    "UBonus4",
    "UMineS",     "UMineM",     "UMineB",     "UMineCT",    "UMineCM2",   "UMineCM4",   "UMineCSM",
    "UMineCM",    "UMineL",     "UMineJ",     "UTorpedoS",  "UTorpedoM",  "UTorpedoB",  "UBombS",
    "UBombM",     "UBombB",     "UBombFR",    "UBombFG",    "UBombFB",    "UBombCB2",   "UBombCB4",
    "UBombP",     "UBombCS",    "UBombCBF",   "UBombW",     "UBombE",     "UBombCSB",   "UBombI",
    "UBombA",     "UMissileS",  "UMissileM",  "UMissileB",  "UMissileN",  "UMissileM2", "UMissileM4",
    "UMissileM5", "UMissileP1", "UMissileP3", "UMissileC",  "UMissileMS", "UMissileW",  "UMissileL",
    "UMissileP"};

// Frames side by side in each unit sheet.
constexpr int32_t UnitFrameCount(int32_t kind) {
  switch (kind) {
    case 6: return 20;
    case 7: return 25;
    case 8: return 10;
    case 9: case 18: return 51;
    case 21: return 17;
    case 22: case 23: case 24: case 26: return 32;
    case 29: case 30: case 31: case 33: return 9;
    case 49: case 50: case 51: case 64: case 97: case 98: return 25;
    case 65: return 2;
    default: return (kind >= 10 && kind <= 17) ? 15 : 1;
  }
}

// Supersampling of a unit kind: the player's craft is always fine, the base plain,
// everything else follows the graphic detail.
constexpr int32_t UnitSmoothing(int32_t kind, int32_t spriteSmoothing) {
  if (kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 5) return 8;
  if (kind == 2) return 1;
  return spriteSmoothing;
}

struct BlastKindInfo {
  const char* Key;
  int32_t FrameCount;
  bool Phased;  // N = SpriteSmoothing + 1, else N = 1
  float BlastRate;
};

inline constexpr std::array<BlastKindInfo, kBlastSpriteKinds> BlastKinds{{
    {"MissileS", 50, true, 0},     {"MissileM", 50, true, 0},      {"MissileB", 50, true, 0},
    {"SmokeS", 50, true, 0.01f},   {"SmokeM", 50, true, 0.01f},    {"SmokeB", 50, true, 0.01f},
    {"BlastS1", 10, false, 0},     {"BlastS2", 10, false, 0},      {"BlastS3", 10, false, 0},
    {"BlastS4", 10, false, 0},     {"BlastS5", 10, false, 0},      {"BlastM1", 10, false, 0},
    {"BlastM2", 10, false, 0},     {"BlastM3", 10, false, 0},      {"BlastM4", 10, false, 0},
    {"BlastM5", 10, false, 0},     {"BlastB1", 10, false, 0},      {"BlastB2", 10, false, 0},
    {"BlastB3", 10, false, 0},     {"BlastB4", 10, false, 0},      {"BlastB5", 10, false, 0},
    {"Foam", 25, true, 0.5f},      {"ParaDrop", 25, true, 0.1f},   {"AlgaeDrop", 25, true, 0.5f},
    {"IceDrop", 25, true, 0.5f},   {"WaterDrop", 25, true, 0.5f},  {"UnitDrop", 50, true, 0.5f},
    {"FireGun", 25, true, 0.01f},  {"Electro", 25, false, 0},      {"MissileFire", 3, true, 0},
    {"Friend", 1, true, 0},        {"CursorD", 1, false, 0},       {"Cursor2D", 1, false, 0},
    {"SparkL", 50, true, 0},       {"SparkR", 50, true, 0.5f},     {"SparkG", 50, true, 0.5f},
    {"SparkB", 50, true, 0.5f},    {"SparkW", 50, true, 0.5f},
}};

// The aiming mark and the menu pointer (kinds 31 and 32) are sampled on the
// pixel grid itself; every other blast a fraction of a pixel off it.
constexpr bool SampledOnPixelGrid(int32_t kind) { return kind == 31 || kind == 32; }

}  // namespace kelvarn

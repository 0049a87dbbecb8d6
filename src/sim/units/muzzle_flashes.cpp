// The flashes at the muzzle of a plasma gun while it fires. They ride on the
// aircraft, so they stay at the muzzle as it turns.
#include "sim/units/aircraft.h"
#include "sim/units/unit_sprite_kinds.h"
#include "world/blasts.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {

namespace {

enum class FlashPattern : uint8_t {
  None,
  Spray,  // small red sparks scattered along the barrel
  Beam,   // big red flashes in a row
  Burst,  // a blue flash with sparks along the barrel
};

struct FlashRow {
  uint8_t First, Last;
  FlashPattern Pattern;
};

constexpr FlashRow kFlashRows[] = {
    {kFirstShot, 87, FlashPattern::Spray}, {88, 88, FlashPattern::Beam},  {89, 90, FlashPattern::Burst},
    {91, 91, FlashPattern::Beam},          {92, 92, FlashPattern::Burst}, {93, 93, FlashPattern::Beam},
    {94, kLastShot, FlashPattern::Burst},
};

constexpr FlashPattern PatternOf(uint8_t weaponKind) {
  for (const FlashRow& row : kFlashRows)
    if (weaponKind >= row.First && weaponKind <= row.Last) return row.Pattern;
  return FlashPattern::None;
}

constexpr int32_t kSparks = 8;
constexpr int32_t kLastBeamFlash = 8;
constexpr float kPodDistance = 18, kPodSideAngle = 0.15f;  // the gun pod of a helicopter that aims freely

// The line the flashes lie on: from an origin, along a heading, starting a
// reach out from the origin.
struct Line {
  TPoint2f Origin;
  float Heading;
  float Reach;
  int32_t FirstBeamFlash;

  TPoint2f At(double d) const {
    const TPoint2f v = PolarVector(F32(Reach + d), Heading);
    return TPoint2f{Origin.X + v.X, Origin.Y + v.Y};
  }
};

Line LineOf(const TUnit& u, FlashPattern pattern, FlashLine line, float aimAngle) {
  if (line == FlashLine::AlongNose) return Line{TPoint2f{}, u.Angle, pattern == FlashPattern::Spray ? 19.0f : 22.0f, 1};
  const float side = u.Angle > 0 ? u.Angle + kPodSideAngle : u.Angle - kPodSideAngle;
  return Line{PolarVector(kPodDistance, side), aimAngle, 0, 4};
}

void Flash(Game& g, int32_t slot, TPoint2f at, uint8_t sprite, double frame, double rate) {
  CreateBlastUnit(g, at, sprite, slot, static_cast<int32_t>(Round(frame)), TPoint2f{}, F32(rate), false);
}

}  // namespace

void FlashMuzzle(Game& g, const TUnit& u, int32_t slot, uint8_t weaponKind, FlashLine line, float aimAngle) {
  const FlashPattern pattern = PatternOf(weaponKind);
  if (pattern == FlashPattern::None) return;
  const Line l = LineOf(u, pattern, line, aimAngle);
  Rng& rng = g.rng;
  switch (pattern) {
    case FlashPattern::Spray:
      for (int32_t k = 0; k < kSparks; ++k) {
        const TPoint2f at = l.At(8 * rng.Random());
        const double frame = 5 + 5 * rng.Random();
        Flash(g, slot, at, kSpriteHitRedSmall, frame, 2 + 2 * rng.Random());
      }
      break;
    case FlashPattern::Beam:
      for (int32_t i = l.FirstBeamFlash; i <= kLastBeamFlash; ++i) {
        const TPoint2f at = l.At(i + 0.5 * rng.Random());
        const double frame = 1 + 4 * rng.Random();
        Flash(g, slot, at, kSpriteHitRedBig, frame, 8 + 8 * rng.Random());
      }
      break;
    case FlashPattern::Burst: {
      const double frame = 5 + 2 * rng.Random();
      Flash(g, slot, l.At(0), kSpriteHitBlueSmall, frame, 2 + 2 * rng.Random());
      for (int32_t k = 0; k < kSparks; ++k) {
        const TPoint2f at = l.At(8 * rng.Random());
        const double sparkFrame = 8 + 5 * rng.Random();
        Flash(g, slot, at, kSpriteHitBlueSmall, sparkFrame, 2 + 2 * rng.Random());
      }
      break;
    }
    case FlashPattern::None: break;
  }
}

}  // namespace kelvarn

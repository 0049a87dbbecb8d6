/*
 * Throws the debris of a destroyed aircraft and of ordnance bursting in the air, built from Spray
 * rows fed to ThrowBlast and from wreck pieces made with CreateUnit. ExplodeWreck layers
 * explosions, an all-round cloud of smoke, flame and sparks, five directed jets, and up to six
 * flying pieces. BurstInTheAir picks a plasma pattern or an explosion range by the projectile's
 * kind. Counts and choices are drawn from g.rng, so the amount of debris varies from one
 * destruction to the next.
 */
#include "sim/units/explosions.h"

#include "base/numeric.h"
#include "sim/units/blast_sprays.h"
#include "world/blasts.h"
#include "world/unit_kinds.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "world/world_math.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"

namespace kelvarn {
namespace {

// These all-round rows use the default base kUp, so their spread alone covers every direction.
constexpr float kSpread = kAnyDirectionSpread, kTurn = kAnyDirectionTurn;  // all round
// Jet rows spread only 0.2 round their base, from 0.1 before it to 0.1 after it.
constexpr float kJet = 0.2f, kJetTurn = -0.1f;                             // along a jet

// The wreck: fire, smoke and sparks thrown all round.
constexpr Spray kWreckSpark{kBlastWreckSpark, 50, 8, kSpread, kTurn, 0, 0};
// Larger smoke moves slower (speed 5, then 2, then 0.8) and also runs its frames slower.
constexpr Spray kWreckSmallSmoke{kBlastSmokeSmall, 50, 5, kSpread, kTurn, 1.4f, 1.4f};
constexpr Spray kWreckSmoke{kBlastSmokeMedium, 50, 2, kSpread, kTurn, 1, 1};
constexpr Spray kWreckBigSmoke{kBlastSmokeBig, 50, 0.8f, kSpread, kTurn, 0.8f, 0.8f};
// Flames take a start frame from RandInt(25), the other rows from RandInt(50).
constexpr Spray kWreckFlame{kBlastMuzzleFlash, 25, 10, kSpread, kTurn, 1, 1};
constexpr Spray kWreckEmber{kBlastFireSparkRed, 50, 10, kSpread, kTurn, 1, 1};
// ... and along each of its five jets.
constexpr Spray kJetSmallSmoke{kBlastSmokeSmall, 50, 8, kJet, kJetTurn, 1.4f, 1.4f};
constexpr Spray kJetSmoke{kBlastSmokeMedium, 50, 4, kJet, kJetTurn, 1, 1};
constexpr Spray kJetBigSmoke{kBlastSmokeBig, 50, 1.5f, kJet, kJetTurn, 0.8f, 0.8f};
constexpr Spray kJetFlame{kBlastMuzzleFlash, 25, 15, kJet, kJetTurn, 1, 1};
constexpr Spray kJetEmber{kBlastFireSparkRed, 50, 15, kJet, kJetTurn, 1, 1};

constexpr int32_t kWreckJets = 5;
// In each of the two rounds, each of the three pieces is thrown on its own half chance.
constexpr int32_t kPieceRounds = 2;
constexpr int32_t kBurstJets = 8;

TPoint2f Along(const TUnit& u, double distance) {
  const TPoint2f o = PolarVector(F32(distance), u.Angle);
  return TPoint2f{u.X + o.X, u.Y + o.Y};
}

bool HalfChance(Game& g) { return g.rng.RandInt(2) == 1; }

// Explosions start at frame 0 and at rest, at a rate of 0.7 plus up to 0.7 more.
void SlowExplosion(Game& g, TPoint2f at, uint8_t kind) {
  CreateBlast(g, at, kind, 0, TPoint2f{}, F32(0.7 + 0.7 * g.rng.Random()));
}

// One burning piece of the wreck, flying off round `heading` (or anywhere).
void ThrowPiece(Game& g, const TUnit& u, TPoint2f at, double heading, bool anywhere, int32_t frame) {
  const double speed = 8 * g.rng.Random();
  // Pieces that keep a heading leave within 0.8 of it either way at a speed of up to 8; the middle
  // piece may go anywhere.
  const double direction = anywhere ? RandomDirection(g) : heading + 1.6 * g.rng.Random() - 0.8;
  CreateUnit(g, at, PolarVector(F32(speed), F32(direction)), u.Angle, kWreckPiece, frame);
}

// --- Bursts in the air -------------------------------------------------------

struct PlasmaBurst {
  uint8_t JetKind;
  int32_t JetSparks;  // JetSparks + RandInt(JetSparks) along each jet
  float JetSpeed;
  int32_t Whites;  // Whites + RandInt(Whites) white sparks all round
  float WhiteSpeed;
};

// The laser and big plasma bursts use the same numbers and differ only in spark colour, and so do
// the small and red ones.
constexpr PlasmaBurst kLaserBurst{kBlastFireSparkRed, 20, 8, 100, 4};
constexpr PlasmaBurst kSmallPlasmaBurst{kBlastFireSparkBlue, 10, 5, 50, 2.5f};
constexpr PlasmaBurst kBigPlasmaBurst{kBlastFireSparkBlue, 20, 8, 100, 4};
constexpr PlasmaBurst kRedPlasmaBurst{kBlastFireSparkRed, 10, 5, 50, 2.5f};

void BurstPlasma(Game& g, TPoint2f at, const PlasmaBurst& b) {
  // Only the kind and speed come from the burst. The start frames come from RandInt(50) and the
  // rates run from 1.5 up to 3.
  const Spray jet{b.JetKind, 50, b.JetSpeed, kJet, kJetTurn, 1.5f, 1.5f};
  // Each of the eight jets draws its own heading. The white sparks afterwards use the default
  // base, which covers all round.
  for (int32_t i = 0; i < kBurstJets; ++i) {
    const float j = RandomDirection(g);
    ThrowBlasts(g, g.rng.RandInt(b.JetSparks) + b.JetSparks, at, jet, j);
  }
  const Spray whites{kBlastWhiteSpark, 50, b.WhiteSpeed, kSpread, kTurn, 1.5f, 1.5f};
  ThrowBlasts(g, g.rng.RandInt(b.Whites) + b.Whites, at, whites);
}

}  // namespace

void ExplodeWreck(Game& g, const TUnit& u) {
  const TPoint2f centre{u.X, u.Y};
  // front and back lie 0.8 radius ahead of and behind the centre along the aircraft's angle.
  const TPoint2f front = Along(u, 0.8 * u.Radius), back = Along(u, -0.8 * u.Radius);

  // One medium size is drawn for the whole wreck and goes off at each of the three spots on a half
  // chance. A big explosion always goes off at the centre.
  const auto medium = static_cast<uint8_t>(kBlastMediumExplosion + g.rng.RandInt(kExplosionSizes));
  for (const TPoint2f& at : {front, centre, back})
    if (HalfChance(g)) SlowExplosion(g, at, medium);
  SlowExplosion(g, centre, static_cast<uint8_t>(kBlastBigExplosion + 2 + g.rng.RandInt(3)));

  // Each of the 25 + RandInt(25) rounds throws one spark somewhere along the hull's length, plus
  // one of each smoke and flame row at the centre.
  const int32_t puffs = g.rng.RandInt(25) + 25;
  for (int32_t i = 0; i < puffs; ++i) {
    ThrowBlast(g, Along(u, (2 * g.rng.Random() - 1) * u.Radius), kWreckSpark);
    ThrowBlast(g, centre, kWreckSmallSmoke);
    ThrowBlast(g, centre, kWreckSmoke);
    ThrowBlast(g, centre, kWreckBigSmoke);
    ThrowBlast(g, centre, kWreckFlame);
  }
  ThrowBlasts(g, g.rng.RandInt(40) + 40, centre, kWreckEmber);

  for (int32_t jet = 0; jet < kWreckJets; ++jet) {
    const float j = RandomDirection(g);
    // Each jet keeps its heading j for 8 + RandInt(5) rounds of four blasts, then throws its
    // embers.
    const int32_t rounds = g.rng.RandInt(5) + 8;
    for (int32_t i = 0; i < rounds; ++i) {
      ThrowBlast(g, centre, kJetSmallSmoke, j);
      ThrowBlast(g, centre, kJetSmoke, j);
      ThrowBlast(g, centre, kJetBigSmoke, j);
      ThrowBlast(g, centre, kJetFlame, j);
    }
    ThrowBlasts(g, g.rng.RandInt(15) + 10, centre, kJetEmber, j);
  }

  // The first of the aircraft's three wreck pictures: front, middle, tail.
  const int32_t p = g.assets.UnitSprites[UnitTypes[u.Kind].Sprite].WreckFrame;
  for (int32_t round = 0; round < kPieceRounds; ++round) {
    if (HalfChance(g)) ThrowPiece(g, u, front, u.Angle, false, p);
    if (HalfChance(g)) ThrowPiece(g, u, centre, 0, true, p + 1);
    // The tail piece flies round the reverse of the heading, the front piece round the heading
    // itself.
    if (HalfChance(g)) ThrowPiece(g, u, back, u.Angle + 3.14, false, p + 2);
  }
}

void BurstInTheAir(Game& g, const TUnit& u) {
  const TPoint2f at{u.X, u.Y};
  switch (u.Kind) {
    // Shot kinds from 88 up burst into sparks, and several kinds share one pattern.
    case 88:
    case 93: BurstPlasma(g, at, kLaserBurst); return;
    case 89:
    case 92:
    case 95: BurstPlasma(g, at, kSmallPlasmaBurst); return;
    case 90:
    case 94: BurstPlasma(g, at, kBigPlasmaBurst); return;
    case 91: BurstPlasma(g, at, kRedPlasmaBurst); return;
    case 118:
    case 128:
    case 131:
    case 147:
    case 150:  // the light ordnance
      // Light ordnance takes one of the three explosion kinds starting at kBlastMediumExplosion.
      OneExplosion(g, at, kBlastMediumExplosion, 3, 1);
      return;
    default: break;
  }
  if (KindIn(u.Kind, kWreckPiece + 1, 87)) return;  // gun shots and flak shells just vanish
  // Every other kind takes one of the four kinds that start three past kBlastMediumExplosion, so
  // it never shares a kind with the light ordnance.
  OneExplosion(g, at, kBlastMediumExplosion + 3, 4, 1);
}

}  // namespace kelvarn

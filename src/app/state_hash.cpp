/*
 * Folds the game's state into one 64-bit FNV-1a value by feeding fields in a fixed order: the
 * world's units, blasts and damage marks, then surface effects, the sea's columns, the player's
 * effects, equipment and strike zones, the play counters, and four draws from a copy of the
 * generator. Each list adds its count before its items, so the same items split differently
 * between lists hash apart. The order of the calls in StateHash and of the fields in each helper
 * is part of the value: reordering changes every hash.
 */
#include "app/state_hash.h"

#include "base/fnv1a.h"

namespace kelvarn {

namespace {

// Fields are added one at a time so any padding inside TUnit never reaches the hash; a field left
// out here cannot change the value.
void AddUnit(Fnv1a& h, const TUnit& u) {
  h.AddAll(u.X, u.Y, u.GoalX, u.GoalY, u.VX, u.VY, u.AimDX, u.AimDY);
  for (const TPoint2f& p : u.Hull) h.Add(p);
  h.AddAll(u.Angle, u.WantAngle, u.Spin, u.Frame, u.SubFrame, u.FrameRate, u.AimSweep, u.Timer1, u.Timer2, u.TimerRate,
           u.LifeTime, u.SplashTimer, u.SprayTimer, u.Travel, u.Thrust, u.MaxThrust, u.TrailDist, u.Shield, u.Health,
           u.FrameGoal, u.TailLen);
  h.AddAll(u.InUse, u.Wet, u.HasHit, u.Chute3, u.Chute2, u.Attacking, u.AttackReady, u.BreakOff, u.Smoking, u.Downed,
           u.HitByPlayer);
  h.AddAll(u.Radius, u.Facing, u.Target, u.TrailLevel, u.Weapon);
  for (const TUnitWeapon& w : u.Weapons.data) h.AddAll(w.Kind, w.Reload, w.Range, w.Ammo);
  h.AddAll(u.TrailKind, u.Friendly, u.Kind);
}

// Slot 0 of Units is hashed apart from the ordered slots 1..Count, and each ordered slot also adds
// its Order(p) value, so the same units in another order give another hash.
void AddWorld(Fnv1a& h, const World& w) {
  h.Add(w.Units.Count());
  AddUnit(h, w.Units[0]);
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    h.Add(w.Units.Order(p));
    AddUnit(h, w.Units.At(p));
  }
  h.Add(w.Blasts.Count());
  for (int32_t p = 1; p <= w.Blasts.Count(); ++p) {
    const TBlast& b = w.Blasts.At(p);
    h.AddAll(w.Blasts.Order(p), b.X, b.Y, b.VX, b.VY, b.Kind, b.Sprite, b.Owner, b.FrameCount, b.Rate, b.Frame, b.Fall);
  }
  // Damage marks are read from index 1 up to DamageCount inclusive.
  h.Add(w.DamageCount);
  for (int32_t i = 1; i <= w.DamageCount; ++i) {
    const TDamageMark& m = w.DamageMarks[i];
    h.AddAll(m.X, m.Y, m.Variant, m.Angle);
  }
}

void AddSurfaceEffects(Fnv1a& h, const World& w) {
  h.Add(w.Foams.Count());
  for (int32_t p = 1; p <= w.Foams.Count(); ++p) {
    const TFoam& f = w.Foams.At(p);
    h.AddAll(f.X, f.Rise, f.VX, f.VY, f.Kind, f.FrameCount, f.Rate, f.Frame);
  }
  h.Add(w.AlgaePatches.Count());
  for (int32_t p = 1; p <= w.AlgaePatches.Count(); ++p) {
    const TAlgae& a = w.AlgaePatches.At(p);
    h.AddAll(a.Thickness, a.X, a.Drift, a.Amount);
  }
  h.Add(w.IceFloes.Count());
  for (int32_t p = 1; p <= w.IceFloes.Count(); ++p) {
    const TIceFloe& f = w.IceFloes.At(p);
    h.AddAll(f.HalfWidth, f.Mass, f.X, f.Height, f.VX, f.VY);
    h.AddEach(f.Profile);
  }
  h.Add(w.Waves.Count());
  for (int32_t p = 1; p <= w.Waves.Count(); ++p) {
    const TWave& v = w.Waves.At(p);
    h.AddAll(v.Direction, v.X, v.Speed, v.Height, v.Kind, v.Damped, v.Ratio);
  }
  h.Add(w.RisingWaves.Count());
  for (int32_t p = 1; p <= w.RisingWaves.Count(); ++p) {
    const TWaveUp& r = w.RisingWaves.At(p);
    h.AddAll(r.X, r.VX, r.VY, r.Height);
  }
  h.Add(w.Fires.Count());
  for (int32_t p = 1; p <= w.Fires.Count(); ++p) {
    const TFire& f = w.Fires.At(p);
    h.AddAll(f.Colour, f.X, f.Drift, f.Height, f.Fuel);
  }
}

// WaterLevel, SeaPush and Current are walked element by element over their whole length, not just
// a live part.
void AddSea(Fnv1a& h, const Sea& s) {
  for (float v : s.WaterLevel) h.Add(v);
  for (uint8_t v : s.SeaPush) h.Add(v);
  for (float v : s.Current) h.Add(v);
  h.AddEach(s.Swell);
  h.AddEach(s.SprayHeight);
  h.AddEach(s.ColumnWater);
  h.AddEach(s.AlgaeMass);
  for (const auto& glow : s.FireGlow.data) h.AddAll(glow[0], glow[1], glow[2]);
  for (const auto& fire : s.ColumnFire.data)
    for (const TSeaStrip& strip : fire) h.AddAll(strip.Height, strip.StripX);
  for (const TSeaStrip& strip : s.AlgaeDepth.data) h.AddAll(strip.Height, strip.StripX);
  for (const TSurfacePoint& p : s.SurfaceLine.data) h.AddAll(p.Y, p.State);
}

void AddPlayer(Fnv1a& h, const Player& p) {
  for (const TTimedEffect& e : p.TimedEffects) h.AddAll(e.Elapsed, e.Duration, e.SubClock, e.Charges, e.Active);
  for (const TEquipment& e : p.EquipmentSlots) h.AddAll(e.Grade, e.Capacity, e.Active, e.Clock, e.Factor, e.Stock);
  h.Add(p.StrikeZoneCount);
  // The loop stops at kMaxStrikeZones even when StrikeZoneCount is larger, so only stored zones
  // are read, while the count itself is hashed as given.
  for (int32_t i = 0; i < p.StrikeZoneCount && i < kMaxStrikeZones; ++i) {
    const TStrikeZone& z = p.StrikeZones[static_cast<size_t>(i)];
    h.AddAll(z.X, z.Y, z.Power, z.HalfSize, z.Angle);
  }
  h.AddAll(p.Reloading, p.BoatAmmo);
}

// GameOver lives in the frame state rather than Play, yet is part of the fingerprint.
void AddPlay(Fnv1a& h, const Play& p, const FrameState& f) {
  h.AddAll(p.Score, p.Level, p.EnemiesLeft, p.TimeLeft, p.CameraX, p.GameWon, f.GameOver);
}

}  // namespace

uint64_t StateHash(const Game& g) {
  Fnv1a h;
  AddWorld(h, g.world);
  AddSurfaceEffects(h, g.world);
  AddSea(h, g.sea);
  AddPlayer(h, g.player);
  AddPlay(h, g.play, g.frame);
  // Drawing from a copy leaves g.rng untouched, so taking the hash does not shift the game's later
  // random numbers.
  Rng next = g.rng;  // the generator's next draws stand for its state
  for (int i = 0; i < 4; ++i) h.Add(next.Next());
  return h.Value();
}

}  // namespace kelvarn

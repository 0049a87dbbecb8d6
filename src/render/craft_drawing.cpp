#include "render/craft_drawing.h"

#include <cmath>

#include "render/sprite_renderer.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

// A gun piece stands at its mount moved Reach toward its aim and turns with the aim:
// the turrets, and the gunboat's gun base (Reach 0) and barrel.
enum class Piece : uint8_t { Hull, Gun, DamageMarks };

constexpr uint8_t TypeBit(GameType t) { return static_cast<uint8_t>(1u << static_cast<int32_t>(t)); }
constexpr uint8_t kBattleship = TypeBit(GameType::Battleship), kCruiser = TypeBit(GameType::Cruiser),
                  kGunboat = TypeBit(GameType::Gunboat), kEveryCraft = 0x0f;

// Sprite sheets of the crafts.
constexpr uint8_t kCruiserSheet = 0, kGunboatSheet = 1, kBattleshipSheet = 2, kTurretSheet = 3, kBoatGunSheet = 4,
                  kDamageSheet = 5;

// The ships lean so far that their hulls need taller windows beyond this tilt.
constexpr float kSteepTilt = 0.17f;

struct PieceRow {
  uint8_t Types;  // bits of the game types that draw it
  Piece What;
  int8_t Mount;   // the gun mount it belongs to, or -1
  float Reach;    // guns: from the mount toward the aim
  int32_t HalfWidth, HalfHeight, SteepHalfHeight;
  int32_t ULow, UHigh, VLow, VHigh;
  float UOffset, VOffset;
  uint8_t Sheet;
};

// In drawing order. The sailing hulls end at their water line (VHigh 0).
constexpr PieceRow kPieces[] = {
    {kBattleship, Piece::Hull, -1, 0, 90, 54, 54, -90, 90, -54, 54, 90, 54, kBattleshipSheet},
    {kCruiser, Piece::Gun, 1, 10, 10, 10, 10, -5, 4, -10, 9, 18, 10, kTurretSheet},
    {kCruiser, Piece::Gun, 2, 10, 10, 10, 10, -5, 4, -10, 9, 31, 10, kTurretSheet},
    {kCruiser, Piece::Hull, -1, 0, 95, 46, 75, -90, 89, -43, 0, 91, 43, kCruiserSheet},
    {kGunboat, Piece::Hull, -1, 0, 55, 32, 50, -50, 49, -29, 0, 51, 29, kGunboatSheet},
    {kEveryCraft, Piece::DamageMarks, -1, 0, 6, 6, 6, -5, 5, -5, 5, 6, 6, kDamageSheet},
    {kCruiser, Piece::Gun, 0, 9.5f, 10, 10, 10, -5, 4, -10, 9, 6.5f, 10, kTurretSheet},
    {kGunboat, Piece::Gun, 11, 0, 12, 12, 12, -11, 11, -11, 11, 12, 12, kBoatGunSheet},
    {kGunboat, Piece::Gun, 11, 14, 12, 12, 12, -4, 4, -11, 11, 27, 12, kBoatGunSheet},
    {kBattleship, Piece::Gun, 3, 10, 10, 10, 10, -5, 4, -10, 9, 31, 10, kTurretSheet},
    {kBattleship, Piece::Gun, 4, 10, 10, 10, 10, -5, 4, -10, 9, 31, 10, kTurretSheet},
    {kBattleship, Piece::Gun, 5, 10, 10, 10, 10, -5, 4, -10, 9, 31, 10, kTurretSheet},
    {kBattleship, Piece::Gun, 6, 10, 10, 10, 10, -5, 4, -10, 9, 31, 10, kTurretSheet},
};

TPoint2f Plus(TPoint2f a, TPoint2f b) { return TPoint2f{F32(static_cast<double>(a.X) + b.X), F32(static_cast<double>(a.Y) + b.Y)}; }

void Draw(Renderer& r, const Assets& a, const PieceRow& p, TPoint2f at, float angle, int32_t halfHeight, float uOffset) {
  DrawUnitDC(r, a, at, p.HalfWidth, angle, halfHeight, p.ULow, p.UHigh, p.VLow, p.VHigh, uOffset, p.VOffset, p.Sheet);
}

}  // namespace

void DrawCraft(Renderer& r, const Assets& a, const CraftView& view) {
  const uint8_t type = TypeBit(view.Type);
  // The battleship never leans.
  const float hullAngle = view.Type == GameType::Battleship ? 0.0f : view.Angle;
  for (const PieceRow& p : kPieces) {
    if ((p.Types & type) == 0) continue;
    const TurretView& gun = view.Turrets[static_cast<size_t>(p.Mount < 0 ? 0 : p.Mount)];
    const TPoint2f mount = Plus(view.Pos, RotatePoint(gun.OffsetX, gun.OffsetY, view.Angle));
    switch (p.What) {
      case Piece::Hull: {
        const bool steep = std::fabs(hullAngle) > kSteepTilt;
        Draw(r, a, p, view.Pos, hullAngle, steep ? p.SteepHalfHeight : p.HalfHeight, p.UOffset);
        break;
      }
      case Piece::Gun:
        Draw(r, a, p, Plus(mount, PolarVector(p.Reach, gun.AimAngle)), gun.AimAngle, p.HalfHeight, p.UOffset);
        break;
      case Piece::DamageMarks:
        if (view.Marks == nullptr) break;
        for (int32_t i = 1; i <= view.MarkCount; ++i) {
          const TDamageMark& m = (*view.Marks)[i];
          const TPoint2f at = Plus(view.Pos, RotatePoint(m.X, m.Y, view.Angle));
          Draw(r, a, p, at, WrapAngle(F32(static_cast<double>(view.Angle) + m.Angle)), p.HalfHeight,
               static_cast<float>(10 * m.Variant + p.UOffset));
        }
        break;
    }
  }
}

}  // namespace kelvarn

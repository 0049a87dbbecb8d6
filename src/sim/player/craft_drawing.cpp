#include "render/craft_drawing.h"

#include "base/numeric.h"
#include "sim/game_passes.h"

namespace kelvarn {

static_assert(kCraftMountSlots == kGunMountCount);

void DrawPlayerCraft(Game& g) {
  const TUnit& craft = g.world.Units[0];
  CraftView view;
  view.Type = GameTypeOf(g.settings.GameMode);
  view.Pos = TPoint2f{craft.X, craft.Y};
  // The sailing ships are followed by a camera that stops between pixels;
  // drawing them by its fraction keeps them still on the screen.
  if (Sails(view.Type)) view.Pos.X = F32(craft.X - (g.play.CameraX - Trunc(g.play.CameraX)));
  view.Angle = craft.Angle;
  for (size_t i = 0; i < view.Turrets.size(); ++i) {
    const TGunMount& m = g.player.GunMounts[i];
    view.Turrets[i] = TurretView{m.OffsetX, m.OffsetY, m.AimAngle};
  }
  view.Marks = &g.world.DamageMarks;
  view.MarkCount = g.world.DamageCount;
  DrawCraft(g.renderer, g.assets, view);
}

}  // namespace kelvarn

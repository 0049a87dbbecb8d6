/*
 * Moves the view each frame. Game types that don't sail scroll it with the pointer and the
 * steering keys, under speed, braking and friction; the sailing types steer the player's craft and
 * pull the view after it. WrapCamera folds CameraX back into the world's width and passes it to
 * the renderer, which keeps the scroll the game draws by.
 */
#include "sim/camera.h"

#include "render/sprite_renderer.h"
#include "sim/game_passes.h"
#include "sim/steering_keys.h"
#include "world/world_math.h"

namespace kelvarn {

void MoveCamera(Game& g) {
  if (!Sails(GameTypeOf(g.settings.GameMode))) {
    MoveFreeCamera(g, SteerLeftHeld(g), SteerRightHeld(g));
  } else {
    SteerPlayer(g);
    FollowCraft(g, g.world.Units[0].X);
  }
}

void MoveFreeCamera(Game& g, bool steerLeft, bool steerRight) {
  Play& p = g.play;
  const float ff = g.frame.FrameFactor;
  const int32_t mouseX = g.frame.MouseX;
  const bool battery = GameTypeOf(g.settings.GameMode) == GameType::FlakBattery;  // scrolls round the whole world
  const float divisor = battery ? 2.5f : 3.5f;
  const float keySpeed = battery ? 20.0f : 8.0f;

  // A pointer within 50 pixels of either edge sets the speed in proportion to how far in it is: at
  // mouseX 800 on the warship that is 50 x ff / 3.5, about 14.3 at ff 1. The keys are tested after
  // the pointer and override it, and left wins over right.
  if (mouseX > 750) p.CameraSpeed = (mouseX - 750) * ff / divisor;
  if (mouseX < 50) p.CameraSpeed = -(50 - mouseX) * ff / divisor;
  if (steerRight) p.CameraSpeed = keySpeed * ff;
  if (steerLeft) p.CameraSpeed = -keySpeed * ff;

  if (!battery) {
    // The warship's view stays near world x 0, braking over the last 50 units.
    if (p.CameraX > 1600 && p.CameraX < 3150 && p.CameraSpeed < 0)
      p.CameraSpeed -= p.CameraSpeed * ff * (50 - (p.CameraX - 3100)) / 50;
    // Moving right past x 50 brakes the same way: at x 75 and ff 1, half the speed is taken off.
    if (p.CameraX > 50 && p.CameraX < 1600 && p.CameraSpeed > 0)
      p.CameraSpeed -= p.CameraSpeed * ff * (p.CameraX - 50) / 50;
  }
  p.CameraX += p.CameraSpeed;
  // Friction is applied after the move: at ff 1 the speed keeps 60 % of its value each frame, so
  // the view coasts to a stop.
  p.CameraSpeed -= p.CameraSpeed * ff * 0.4f;
  if (!battery) {
    // Hard limits: the warship's view stays between 3100 and 100 across world x 0.
    if (p.CameraX > 1600 && p.CameraX < 3100) p.CameraX = 3100;
    if (p.CameraX > 100 && p.CameraX < 1600) p.CameraX = 100;
  }
}

void FollowCraft(Game& g, float playerX) {
  Play& p = g.play;
  // d is how far the craft lies right of the view after wrapping. The view moves only far enough
  // to bring d back between behind and ahead: a cruiser at d 500 moves the view 50 right.
  const float d = WrapIntoWorld(playerX - p.CameraX);
  const bool cruiser = GameTypeOf(g.settings.GameMode) == GameType::Cruiser;
  const float ahead = cruiser ? 450.0f : 550.0f;
  const float behind = cruiser ? 350.0f : 250.0f;
  if (d > ahead) p.CameraX += d - ahead;
  if (d < behind) p.CameraX += d - behind;
}

void WrapCamera(Game& g) {
  Play& p = g.play;
  p.CameraX = WrapIntoWorld(p.CameraX);
  // The scroll lives with the renderer, which draws by it; the game reads it there.
  SetScrollFromCamera(g.renderer, p.CameraX);
}

}  // namespace kelvarn

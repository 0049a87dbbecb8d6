/*
 * Draws the panel's bars and numbers for the craft type, then the top bar with the stage and
 * level, all onto the frame surface. Bars are cut from rows of the ShipDamage picture, and numbers
 * go through DrawNumber.
 */
#include "render/head_up_display.h"

#include "assets/picture_loader.h"
#include "base/numeric.h"
#include "render/digit_strips.h"
#include "world/level_compositions.h"

namespace kelvarn {

namespace {

// A bar of "ShipDamage": Round(v * 265 / m) pixels of rows `row`..`row`+7.
void DrawBar(Assets& a, int32_t x, int32_t y, int32_t row, float value, float maximum) {
  const Surface* bars = PictureSurface(a, kSlotShipDamage);
  // A full value gives 265 pixels, so a shield of 200 out of 500 gives 106. A width of zero or
  // less, or a missing picture, draws nothing.
  const auto width = static_cast<int32_t>(Round(value * 265.0 / maximum));
  if (!bars || width <= 0) return;
  a.FrameSurface.Blit(x, y, *bars, Rect{0, row, width, row + 8}, false);
}

void DrawPanelNumber(Assets& a, int32_t x, int32_t y, int32_t value, int32_t width, uint8_t picture, bool centre,
                     bool pad) {
  DrawNumber(a.FrameSurface, a, x, y, value, width, picture, centre, pad);
}

}  // namespace

void DrawHeadUpDisplay(Assets& a, const HudReadings& hud) {
  const GameType type = hud.Type;
  if (type == GameType::Battleship || type == GameType::Cruiser) {
    DrawBar(a, 10, 536, 0, hud.Shield, 500);
    // The shield number shows a fifth of the shield, scaled by 1.4 for the battleship: 500 shows
    // 140 there and 100 on the cruiser.
    const double shield = hud.Shield * 0.2 * (type == GameType::Battleship ? 1.4 : 1.0);
    DrawPanelNumber(a, 288, 536, static_cast<int32_t>(Round(shield)), 3, kSlotNumberUn, true, false);
  }
  if (type != GameType::FlakBattery) {
    DrawBar(a, 10, 588, 8, hud.Health, 1000);
    DrawPanelNumber(a, 288, 589, static_cast<int32_t>(Round(hud.Health * 0.1 * hud.HullFactor)), 3, kSlotNumberUn, true,
                    false);
  }
  if (type == GameType::Gunboat) {
    // The gunboat's ammunition bar uses the shield bar's position but comes from row 16 of the
    // picture.
    DrawBar(a, 10, 536, 16, hud.BoatAmmo, hud.BoatAmmoFull);
    DrawPanelNumber(a, 288, 536, static_cast<int32_t>(Round(hud.BoatAmmo)), 3, kSlotNumberUn, true, false);
  }
  if (type == GameType::FlakBattery) {
    // Shows minutes and seconds, each as two zero-padded digits, so 125 seconds shows 02 and 05.
    const auto seconds = static_cast<int32_t>(Round(hud.TimeLeft));
    DrawPanelNumber(a, 290, 568, seconds / 60, 2, kSlotNumberBa, false, true);
    DrawPanelNumber(a, 340, 568, seconds % 60, 2, kSlotNumberBa, false, true);
  }
  DrawPanelNumber(a, 528, 568, hud.EnemiesLeft, 2, kSlotNumberBa, true, false);
  DrawPanelNumber(a, 668, 568, static_cast<int32_t>(Round(hud.Score)), 6, kSlotNumberBa, false, true);

  // The top bar is blitted after the panel, and the two numbers drawn next go over it.
  if (const Surface* bar = PictureSurface(a, kSlotUpBar)) a.FrameSurface.Blit(0, 0, *bar, false);
  DrawPanelNumber(a, 140, 0, StageOfLevel(hud.Level), 1, kSlotNumberUp, false, false);
  // Counts the level within its stage from 1 to 8, so level 9 shows 1 and level 16 shows 8.
  DrawPanelNumber(a, 772, 0, (hud.Level - 1) % 8 + 1, 1, kSlotNumberUp, false, false);
}

}  // namespace kelvarn

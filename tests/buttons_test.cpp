/*
 * Tests the menu buttons: the fixed table of their places and sizes, and DrawButton, which draws a
 * button and, while shell.Clicked is set, acts on a click under the pointer. The Menu fixture
 * places the pointer and raises the click flag for one DrawButton call. The checks cover border
 * pixels, the setup screen's difficulty and game-type choices, the two sliders on the settings
 * screen while the left button is held, and the exit box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/buttons.h"
#include "app/frame_loop.h"
#include "started_game.h"

using namespace kelvarn;

namespace {

struct Menu : kelvarn::testing::StartedGame {
  // The click flag is cleared again at once, so any later draw in the same test sees no click.
  void ClickAt(int32_t id, int32_t x, int32_t y) {
    g->frame.MouseX = x;
    g->frame.MouseY = y;
    app->shell.Clicked = true;
    DrawButton(*app, id);
    app->shell.Clicked = false;
  }
};

}  // namespace

TEST(Buttons, TableMatchesTheScreens) {
  const auto& t = ButtonTable();
  EXPECT_EQ(t[0].Left, 631);
  EXPECT_EQ(t[0].Top, 261);
  EXPECT_EQ(t[0].TargetScreen, kScreenGameSetup);
  EXPECT_EQ(t[13].Left, 330);
  EXPECT_EQ(t[14].Top, 158);
  EXPECT_EQ(t[14].SheetRow, 10);
  EXPECT_EQ(t[28].Width, 330);
  EXPECT_EQ(t[26].Height, 25);
  // Every level button lies on the screen, 58 pixels below the one above it.
  for (int32_t id = 6; id <= 12; ++id) EXPECT_EQ(t[id].Top - t[id - 1].Top, 58);
  EXPECT_LE(t[12].Top + t[12].Height, 600);
  // Level buttons 5 to 12 start levels 1 to 57 in steps of 8; buttons 13 to 20 start the levels 4
  // higher, 5 to 61.
  const int32_t levels[16] = {1, 9, 17, 25, 33, 41, 49, 57, 5, 13, 21, 29, 37, 45, 53, 61};
  for (int32_t id = 5; id <= 20; ++id) EXPECT_EQ(LevelOfButton(id), levels[id - 5]);
}

TEST(Buttons, BorderIsOutsideAndClicksAct) {
  Menu m;
  // Left is 631, so x = 631 is on the edge and counts as outside; one pixel in, (632, 262), opens
  // the setup screen.
  m.ClickAt(0, 631, 280);  // on the left border
  EXPECT_EQ(m.app->shell.GameScreen, kScreenMainMenu);
  m.ClickAt(0, 700, 311);  // on the bottom border
  EXPECT_EQ(m.app->shell.GameScreen, kScreenMainMenu);
  m.ClickAt(0, 632, 262);
  EXPECT_EQ(m.app->shell.GameScreen, kScreenGameSetup);
  // A click that acts plays "Klick" at volume -500.
  EXPECT_STREQ(m.g->audio.SoundLog[0].Name, "Klick");
  EXPECT_EQ(m.g->audio.SoundLog[0].Volume, -500);
}

TEST(Buttons, ChoicesSetDifficultyAndGameType) {
  Menu m;
  EnterScreen(*m.app, kScreenGameSetup);
  m.ClickAt(34, 100, 280);
  EXPECT_EQ(m.g->settings.Difficulty, 3);
  // Button id and the GameMode its click sets; the screen stays on setup after each.
  const struct { int32_t id, mode; } cases[] = {{35, 2}, {36, 3}, {37, 1}, {38, 0}};
  for (auto c : cases) {
    const auto& b = ButtonTable()[c.id];
    m.ClickAt(c.id, b.Left + 10, b.Top + 10);
    EXPECT_EQ(m.g->settings.GameMode, c.mode);
  }
  EXPECT_EQ(m.app->shell.GameScreen, kScreenGameSetup);
}

TEST(Buttons, GraphicSliderSnapsToFivePlaces) {
  Menu m;
  EnterScreen(*m.app, kScreenSettings);
  m.g->frame.LeftHeld = true;
  m.g->frame.MouseY = 460;
  for (int32_t x = 71; x < 400; x += 7) {
    m.g->frame.MouseX = x;
    DrawButton(*m.app, 30);
    const int32_t knob = m.g->settings.GraphicSlider;
    // Knob is GraphicLevel × 68.2 rounded: level 3 gives 204.6, hence 205, and level 4 gives
    // 272.8, hence 273.
    EXPECT_TRUE(knob == 0 || knob == 68 || knob == 136 || knob == 205 || knob == 273) << x << " " << knob;
    EXPECT_EQ(knob, static_cast<int32_t>(std::nearbyint(m.g->settings.GraphicLevel * 68.2)));
  }
  EXPECT_EQ(m.g->settings.GraphicLevel, 4);
}

TEST(Buttons, SoundSliderPlaysAtMostOncePerFiveUnits) {
  Menu m;
  EnterScreen(*m.app, kScreenSettings);
  m.g->frame.LeftHeld = true;
  m.g->frame.MouseX = 200;
  m.g->frame.MouseY = 350;
  // The clock starts past 5, so the first frame plays the sound at once.
  m.app->shell.SettingsClock = 6;
  m.g->frame.FrameFactor = 1;
  for (int frame = 0; frame < 11; ++frame) DrawSettingsButtons(*m.app);
  EXPECT_EQ(m.g->settings.SoundVolume, 104);
  // Played on the first frame and again once the clock passed 5.
  EXPECT_EQ(m.g->audio.SoundLogCount, 2);
  EXPECT_STREQ(m.g->audio.SoundLog[0].Name, "HitUnit1");
  EXPECT_EQ(m.g->audio.SoundLog[0].Volume, -1000);
}

TEST(Buttons, ExitBoxYesAndNo) {
  Menu m;
  m.g->frame.ExitConfirm = true;
  // Button 22 only closes the exit box; button 23 asks the program to quit.
  m.ClickAt(22, 450, 330);
  EXPECT_FALSE(m.g->frame.ExitConfirm);
  m.g->frame.ExitConfirm = true;
  m.ClickAt(23, 300, 330);
  EXPECT_TRUE(m.app->shell.QuitRequested);
}

// The exit box, the freeze and the after-game state belong to the screens that
// show them. Walks of keys, clicks and frames, through the real handlers and
// the real frame, check after every step that none of them outlives its screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "started_game.h"

using namespace kelvarn;

namespace {

constexpr int32_t kKeyEnter = 13, kKeyEsc = 27, kKeyP = 80;

enum class Do : uint8_t {
  Key,     // a: the key
  Click,   // at (a, b), then a frame
  Frames,  // a frames
  Lose,    // the craft's hull is gone with score a; b units of the after-game have passed
  Drag,    // the sound slider held for a frames
};

struct Step {
  Do act;
  int32_t a = 0, b = 0;
};

// Places on the screens.
constexpr Step kClickScores{Do::Click, 700, 340};
constexpr Step kClickSettings{Do::Click, 700, 390};
constexpr Step kClickNo{Do::Click, 480, 340};
constexpr Step kPastBanner{Do::Frames, 110};  // the level banner lasts 100 frames

struct Walk {
  const char* name;
  std::vector<Step> steps;
  uint8_t endScreen;
  bool pausedAtEnd;
  int32_t slidersPreviews;  // at least this many previews of the sound slider
};

struct Walker : kelvarn::testing::StartedGame {
  Walker() {
    g->settings.GameMode = 2;  // a ship: the game is lost when the hull is gone
    g->settings.SoundOn = true;
  }

  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      platform.WaitForNextFrame();
      RunFrame(*app);
    }
  }

  void Perform(const Step& step) {
    switch (step.act) {
      case Do::Key: OnKeyDown(*app, step.a); break;
      case Do::Click:
        OnMouseMove(*app, step.a, step.b);
        OnMouseDown(*app, false, step.a, step.b);
        OnMouseUp(*app, false, step.a, step.b);
        OnClick(*app);
        Frames(1);
        break;
      case Do::Frames: Frames(step.a); break;
      case Do::Lose:
        g->world.Units[0].Health = 0;
        g->play.Score = static_cast<float>(step.a);
        g->play.GameOverTime = static_cast<float>(step.b);
        break;
      case Do::Drag:
        OnMouseMove(*app, 200, 355);
        OnMouseDown(*app, false, 200, 355);
        Frames(step.a);
        OnMouseUp(*app, false, 200, 355);
        break;
    }
  }

  int32_t Previews() const {
    int32_t n = 0;
    for (int64_t i = 0; i < g->audio.SoundLogCount && i < static_cast<int64_t>(g->audio.SoundLog.size()); ++i)
      n += std::strcmp(g->audio.SoundLog[static_cast<size_t>(i)].Name, "HitUnit1") == 0;
    return n;
  }
};

// What may stay set where: the box on the main menu and in the game, and only
// on the visit that opened it; the freeze in the game, where the level banner
// keeps it while it shows; the ended game in the game and in the name entry.
void ExpectNothingOutlivesItsScreen(const App& app, uint8_t screenBefore) {
  const Game& g = app.game;
  const FrameState& s = g.frame;
  const uint8_t screen = app.shell.GameScreen;
  EXPECT_EQ(s.InGame, screen == kScreenGame) << "screen " << int{screen};
  if (screen != kScreenGame) {
    EXPECT_FALSE(s.Paused) << "freeze on screen " << int{screen};
  }
  if (screen != kScreenGame && screen != kScreenMainMenu) {
    EXPECT_FALSE(s.ExitConfirm) << "box on screen " << int{screen};
  }
  if (screen != screenBefore) {
    EXPECT_FALSE(s.ExitConfirm) << "box carried from screen " << int{screenBefore};
  }
  if (screen != kScreenGame && screen != kScreenScores) {
    EXPECT_FALSE(s.GameOver) << "ended game on screen " << int{screen};
  }
  if (screen == kScreenGame && g.play.LevelBannerTime > 0) {
    EXPECT_TRUE(s.Paused) << "the banner shows but the game runs";
  }
}

}  // namespace

TEST(ScreenStates, NoBoxOrFreezeOutlivesItsScreen) {
  const Step enter{Do::Key, kKeyEnter}, esc{Do::Key, kKeyEsc};
  const Walk walks[] = {
      {"Esc on the main menu, then Enter, Enter: a game without the box",
       {esc, enter, enter, kPastBanner},
       kScreenGame, false, 0},
      {"a lost game, Esc, Enter: the scores, then the menus without the box",
       {enter, enter, kPastBanner, {Do::Lose, 1500}, {Do::Frames, 5}, esc, enter, {Do::Frames, 2}, esc, esc,
        {Do::Frames, 2}, kClickSettings, {Do::Drag, 60}},
       kScreenSettings, false, 4},
      {"a game lost without score ends on the game setup, and the menus run at full speed",
       {enter, enter, kPastBanner, {Do::Lose, 0, 78}, {Do::Frames, 30}, esc, kClickSettings, {Do::Drag, 60}},
       kScreenSettings, false, 4},
      {"Esc, then No during the level banner: the banner ends by itself, then P pauses",
       {enter, enter, {Do::Frames, 10}, esc, {Do::Frames, 3}, kClickNo, {Do::Frames, 5}, kPastBanner,
        {Do::Key, kKeyP}, {Do::Frames, 2}},
       kScreenGame, true, 0},
      {"a game skipped with Enter after the scores were opened from the menu: Esc goes to the game setup",
       {kClickScores, esc, enter, enter, kPastBanner, {Do::Lose, 1500}, {Do::Frames, 5}, enter, {Do::Frames, 2}, esc},
       kScreenGameSetup, false, 0},
      {"Enter after a game lost without score goes to the game setup, as the end of the game does",
       {enter, enter, kPastBanner, {Do::Lose, 0}, {Do::Frames, 5}, enter, {Do::Frames, 2}},
       kScreenGameSetup, false, 0},
      {"Esc after a game, then No: the after-game sequence goes on to the scores",
       {enter, enter, kPastBanner, {Do::Lose, 1500, 70}, {Do::Frames, 5}, esc, {Do::Frames, 3}, kClickNo,
        {Do::Frames, 120}},
       kScreenScores, false, 0},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.name);
    Walker w;
    for (size_t i = 0; i < walk.steps.size(); ++i) {
      SCOPED_TRACE("after step " + std::to_string(i + 1));
      const uint8_t before = w.app->shell.GameScreen;
      w.Perform(walk.steps[i]);
      ExpectNothingOutlivesItsScreen(*w.app, before);
    }
    EXPECT_EQ(w.app->shell.GameScreen, walk.endScreen);
    EXPECT_EQ(w.g->frame.Paused, walk.pausedAtEnd);
    EXPECT_GE(w.Previews(), walk.slidersPreviews);
  }
}

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "platform/virtual_keys.h"
#include "persist_test_support.h"
#include "started_game.h"

using namespace kelvarn;

namespace {

struct TypingGame : kelvarn::testing::StartedGame {
  void Type(const char* keys) {
    for (; *keys; ++keys) OnKeyDown(*app, *keys);
  }
};

}  // namespace

TEST(Keys, EnterLeadsFromMenuToSetupToGame) {
  TypingGame f;
  f.g->settings.GameMode = 2;
  f.g->settings.LevelProgress = {1, 1, 17, 1};
  OnKeyDown(*f.app, 13);
  EXPECT_EQ(f.app->shell.GameScreen, kScreenGameSetup);
  OnKeyDown(*f.app, 13);
  EXPECT_EQ(f.app->shell.GameScreen, kScreenGame);
}

TEST(Keys, PauseOnlyWhenNothingElseFreezesTheGame) {
  struct Case {
    bool exitBox;
    float banner;
    bool gameOver;
    bool toggles;
  };
  for (const Case c : {Case{false, 0, false, true}, Case{true, 0, false, false}, Case{false, 1.5f, false, false},
                       Case{false, 0, true, false}}) {
    TypingGame f;
    EnterScreen(*f.app, kScreenGame);
    f.g->frame.ExitConfirm = c.exitBox;
    f.g->play.LevelBannerTime = c.banner;
    f.g->frame.GameOver = c.gameOver;
    OnKeyDown(*f.app, 'P');
    EXPECT_EQ(f.g->frame.Paused, c.toggles);
  }
}

// The Pause key (and a controller's Start, which sends it) pauses as P does,
// and types nothing into a name being entered, where P is a letter.
TEST(Keys, PauseKeyPausesAndTypesNoLetter) {
  TypingGame f;
  EnterScreen(*f.app, kScreenGame);
  OnKeyDown(*f.app, kVkPause);
  EXPECT_TRUE(f.g->frame.Paused);
  OnKeyDown(*f.app, kVkPause);
  EXPECT_FALSE(f.g->frame.Paused);
  EnterScreen(*f.app, kScreenScores);
  f.g->frame.GameOver = true;
  f.g->scores.NameRank = 0;
  f.g->scores.ScoreTable[0].Name = "AB";
  OnKeyDown(*f.app, kVkPause);
  EXPECT_EQ(f.g->scores.ScoreTable[0].Name, "AB");
  OnKeyDown(*f.app, 'P');
  EXPECT_NE(f.g->scores.ScoreTable[0].Name, "AB") << "P is a letter there";
}

TEST(Keys, EscReturnsToWhereTheScoresWereOpenedFrom) {
  for (bool fromMenu : {true, false}) {
    TypingGame f;
    EnterScreen(*f.app, kScreenScores);
    f.app->shell.ScoresFromMenu = fromMenu;
    OnKeyDown(*f.app, 27);
    EXPECT_EQ(f.app->shell.GameScreen, fromMenu ? kScreenMainMenu : kScreenGameSetup);
  }
  TypingGame f;
  EnterScreen(*f.app, kScreenGame);
  OnKeyDown(*f.app, 27);
  EXPECT_TRUE(f.g->frame.Paused && f.g->frame.ExitConfirm);
}

TEST(Keys, SoundAndMusicSwitches) {
  kelvarn::testing::TempConfigDir config;  // the switches are saved: not for the tests after this one
  TypingGame f;
  OnKeyDown(*f.app, 'S');
  EXPECT_FALSE(f.g->settings.SoundOn);
  OnKeyDown(*f.app, 'M');
  EXPECT_FALSE(f.g->settings.MusicOn);
  EnterScreen(*f.app, kScreenScores);
  f.g->frame.GameOver = true;  // a name is being entered: S is a letter of it
  OnKeyDown(*f.app, 'S');
  EXPECT_FALSE(f.g->settings.SoundOn);
}

TEST(HiddenCommands, SequencesRunAndAWrongKeyStopsThem) {
  TypingGame f;
  EnterScreen(*f.app, kScreenGame);
  f.Type(HiddenSequence(3));
  EXPECT_TRUE(f.app->shell.ShowFps);

  // A wrong key in the middle stops the sequence; the whole sequence again works.
  std::string broken = std::string(HiddenSequence(3)).substr(0, 3) + "Z";
  f.Type(broken.c_str());
  EXPECT_TRUE(f.app->shell.ShowFps);
  f.Type(HiddenSequence(3));
  EXPECT_FALSE(f.app->shell.ShowFps);

  struct Case {
    int32_t level, expected;
  };
  // In the last stage the command stops short of the last checkpoint, 61, and
  // from there on it finishes the stage rather than set the level back.
  for (const Case c : {Case{1, 8}, Case{8, 8}, Case{9, 16}, Case{57, 60}, Case{60, 60}, Case{61, 64}, Case{63, 64},
                       Case{64, 64}}) {
    f.g->play.Level = c.level;
    f.g->play.EnemiesLeft = 5;
    f.Type(HiddenSequence(1));
    EXPECT_EQ(f.g->play.Level, c.expected) << c.level;
    EXPECT_EQ(f.g->play.EnemiesLeft, 0);
  }
}

TEST(HiddenCommands, SequencesHaveTheirLengthsAndAvoidCommandKeys) {
  const size_t lengths[3] = {7, 9, 6};
  for (int32_t i = 1; i <= 3; ++i) {
    const char* keys = HiddenSequence(i);
    EXPECT_EQ(std::strlen(keys), lengths[i - 1]);
    for (const char* k = keys; *k; ++k) EXPECT_EQ(std::strchr("PSMHL", *k), nullptr) << keys;
  }
}

// Recordings of a run's input and their replays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_events.h"
#include "app/input_recording.h"
#include "app/run_loop.h"
#include "app/state_hash.h"
#include "persist_test_support.h"
#include "platform/headless/headless_platform.h"
#include "platform/virtual_keys.h"

using namespace kelvarn;
using kelvarn::testing::TempConfigDir;

namespace {

std::string ReplayText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Ended {
  uint64_t hash = 0;
  int64_t frames = 0;
  int32_t level = 0;
};

Ended RunToEnd(const Options& o, InputScript& script, const RecordingHeader* replay) {
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  EXPECT_EQ(RunGame(*app, o, script, replay), 0);
  return Ended{StateHash(*g), app->shell.Record.Frames, g->play.Level};
}

}  // namespace

// The computer plays a game and records it; the recording, played back, ends
// in the very same state.
TEST(Replay, ARecordedComputerGamePlaysBackAlike) {
  TempConfigDir config;
  const std::string path = config.Root() + "/game.txt";
  for (const int32_t type : {0, 3}) {
    SCOPED_TRACE(type);
    Options rec;
    rec.Autoplay = true;
    rec.GameType = type;
    rec.Difficulty = 2;
    rec.Level = 5;
    rec.Frames = 300;
    rec.SeedGiven = true;
    rec.Seed = 99;
    rec.Record = path;
    InputScript none;
    const Ended recorded = RunToEnd(rec, none, nullptr);

    RecordingHeader header;
    InputScript script;
    std::string err;
    ASSERT_TRUE(ReadRecordingHeader(path, header, err)) << err;
    ASSERT_TRUE(LoadInputScript(path, script, err)) << err;
    EXPECT_TRUE(header.HasSeed && header.HasStart);
    EXPECT_EQ(header.Seed, 99u);
    EXPECT_EQ(header.StartType, type);
    EXPECT_EQ(header.Frames, 300);
    EXPECT_GT(script.Events.size(), 10u);  // the computer moved and fired
    Options play;
    play.Replay = path;
    const Ended replayed = RunToEnd(play, script, &header);
    EXPECT_EQ(replayed.frames, 300);
    EXPECT_EQ(replayed.level, 5);
    EXPECT_EQ(replayed.hash, recorded.hash);
  }
}

// The window's mouse and keys are written as script lines; a steering key
// held on the keyboard becomes a held key, let go when the keyboard lets go.
TEST(Replay, WindowInputIsRecordedAsTheScriptWouldGiveIt) {
  TempConfigDir config;
  const std::string path = config.Root() + "/window.txt";
  Options o;
  o.Frames = 3;
  o.SeedGiven = true;
  o.Seed = 5;
  o.Record = path;
  InputScript none;
  // The keyboard lets go of the steering key after the first frame.
  struct LettingGo : HeadlessPlatform {
    void WaitForNextFrame() override {
      HeadlessPlatform::WaitForNextFrame();
      steerLeft = false;
    }
  } platform;
  auto app = std::make_unique<App>(platform);
  InputEvent down;
  down.Kind = InputEvent::Type::MouseDown;
  down.X = 10;
  down.Y = 20;
  InputEvent up = down;
  up.Kind = InputEvent::Type::MouseUp;
  up.Button = MouseButton::Right;
  InputEvent key;
  key.Kind = InputEvent::Type::KeyDown;
  key.Key = kVkLeft;
  for (const InputEvent& e : {down, up, key}) platform.Push(e);
  platform.steerLeft = true;
  ASSERT_EQ(RunGame(*app, o, none), 0);
  const std::string text = ReplayText(path);
  EXPECT_NE(text.find("# seed 5\n"), std::string::npos);
  EXPECT_NE(text.find("1 move 10 20\n1 down left\n1 move 10 20\n1 up right\n1 hold 37\n2 release 37\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("# frames 3\n"), std::string::npos);
}

TEST(Replay, HeaderLinesAreReadAndADamagedOneIsNamed) {
  TempConfigDir config;
  const std::string path = config.Root() + "/h.txt";
  std::ofstream(path) << "# kelvarn input recording\n# seed 17\n# choices 2 3 4 5 9 1 13\n# start 1 0 9\n"
                         "4 move 1 2\n# frames 40\n";
  RecordingHeader h;
  std::string err;
  ASSERT_TRUE(ReadRecordingHeader(path, h, err)) << err;
  EXPECT_EQ(h.Seed, 17u);
  EXPECT_EQ(h.GameMode, 2);
  EXPECT_EQ(h.Difficulty, 3);
  EXPECT_EQ(h.GraphicLevel, 4);
  EXPECT_EQ(h.LevelProgress, (std::array<int32_t, 4>{5, 9, 1, 13}));
  EXPECT_TRUE(h.HasStart);
  EXPECT_EQ(h.StartLevel, 9);
  EXPECT_EQ(h.Frames, 40);
  // A start between checkpoints is read: --level starts any level, and its recording must play back.
  std::ofstream(path) << "# start 1 1 7\n";
  ASSERT_TRUE(ReadRecordingHeader(path, h, err)) << err;
  EXPECT_EQ(h.StartLevel, 7);
  for (const char* bad : {"# seed x\n", "# choices 9 1 1 1 1 1 1\n", "# start 1 1 65\n", "# start 1 1 0\n",
                          "# frames -3\n"}) {
    std::ofstream(path) << "# seed 1\n" << bad;
    EXPECT_FALSE(ReadRecordingHeader(path, h, err)) << bad;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  }
}

// The progress of a recording's choices becomes the level the game setup
// starts: one the game does not have, or a number that overflows, makes the
// line damaged, and the run never starts.
TEST(Replay, ProgressOutsideTheLevelsIsADamagedHeader) {
  TempConfigDir config;
  const std::string path = config.Root() + "/p.txt";
  for (const char* bad : {"0", "65", "99", "99999", "2147483647", "2147483648", "-1", "-2147483648", "x"}) {
    for (int32_t type = 0; type < 4; ++type) {
      std::string progress[4] = {"1", "5", "9", "61"};
      progress[type] = bad;
      std::ofstream(path) << "# seed 1\n# choices 3 1 2 " << progress[0] << " " << progress[1] << " " << progress[2]
                          << " " << progress[3] << "\n";
      RecordingHeader h;
      std::string err;
      EXPECT_FALSE(ReadRecordingHeader(path, h, err)) << bad << " for game type " << type;
      EXPECT_NE(err.find("line 2"), std::string::npos) << err;
    }
  }
  std::ofstream(path) << "# seed 1\n# choices 3 1 2 1 64 7 61\n";
  RecordingHeader h;
  std::string err;
  ASSERT_TRUE(ReadRecordingHeader(path, h, err)) << err;
  EXPECT_EQ(h.LevelProgress, (std::array<int32_t, 4>{1, 64, 7, 61}));
}

// The left button going up is a click, from a script as from the window, so
// that a recorded press on a menu button presses it again.
TEST(Replay, ALeftReleaseInAScriptClicks) {
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  ScriptEvent up;
  up.Kind = ScriptEvent::Type::Up;
  ApplyInputEvent(*app, up);
  EXPECT_TRUE(app->shell.Clicked);
  app->shell.Clicked = false;
  up.Right = true;
  ApplyInputEvent(*app, up);
  EXPECT_FALSE(app->shell.Clicked);
}

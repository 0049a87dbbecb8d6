/*
 * Tests for the shell around the game: command-line options, text input scripts, and the run loop
 * driven on the headless platform. Each loop test builds a fresh Fixture, so no state carries
 * between runs. Scripts are parsed with ParseInputScript and played one frame at a time through
 * ApplyScriptEvents. Alternatively, pushed platform events are played through RunGame or RunFrame,
 * and the test reads the result from the game's frame state or the shell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "app/options.h"
#include "app/run_loop.h"
#include "platform/headless/headless_platform.h"
#include "sim/steering_keys.h"

using namespace kelvarn;

namespace {

// Members are built in declaration order, so the platform exists before the App that is given it,
// and g points into that App's game for as long as the Fixture lives.
struct Fixture {
  HeadlessPlatform platform;
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game* g = &app->game;
};

// Puts the program name in front of the given arguments, as a real argv has, so ParseOptions sees
// the options from index 1.
ParseResult Parse(std::initializer_list<const char*> args, Options& o, std::string& err) {
  std::vector<const char*> argv{"kelvarn"};
  argv.insert(argv.end(), args.begin(), args.end());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), o, err);
}

}  // namespace

TEST(Options, ReadsEveryOption) {
  Options o;
  std::string err;
  ASSERT_EQ(Parse({"--windowed", "--seed", "42", "--frames", "10", "--headless", "--screenshot", "a.png",
                   "--script", "s.txt", "--fixed-clock"},
                  o, err),
            ParseResult::Run);
  EXPECT_TRUE(o.Windowed && o.Headless && o.SeedGiven && o.FixedClock);
  EXPECT_EQ(o.Seed, 42u);
  EXPECT_EQ(o.Frames, 10);
  EXPECT_EQ(o.Screenshot, "a.png");
  EXPECT_EQ(o.Script, "s.txt");
}

// Each set fails for its own reason: an unknown flag, a seed with no value, a seed that is not a
// number, a negative frame count, and a count with trailing characters. Each must also leave a
// message in err.
TEST(Options, RejectsBadInput) {
  for (auto args : std::vector<std::vector<const char*>>{
           {"--bogus"}, {"--seed"}, {"--seed", "x1"}, {"--frames", "-3"}, {"--frames", "12abc"}}) {
    Options o;
    std::string err;
    std::vector<const char*> argv{"kelvarn"};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), o, err), ParseResult::Error) << args[0];
    EXPECT_FALSE(err.empty());
  }
  Options o;
  std::string err;
  EXPECT_EQ(Parse({"--help"}, o, err), ParseResult::Help);
}

TEST(Options, DisplayChoicesAndVersion) {
  Options o;
  std::string err;
  ASSERT_EQ(Parse({"--scaling", "integer", "--display", "1"}, o, err), ParseResult::Run) << err;
  EXPECT_EQ(o.ScalingChoice, Scaling::Integer);
  EXPECT_EQ(o.Display, 1);
  Options plain;
  ASSERT_EQ(Parse({}, plain, err), ParseResult::Run);
  // With no --scaling the choice stays empty, and the default display -1 can be reached only that
  // way, since "--display -1" is rejected below.
  EXPECT_FALSE(plain.ScalingChoice) << "the stored setting decides";
  EXPECT_EQ(plain.Display, -1);
  EXPECT_EQ(Parse({"--version"}, o, err), ParseResult::Version);
  EXPECT_EQ(std::string(VersionText()).rfind("kelvarn ", 0), 0u);
  for (auto args : std::vector<std::vector<const char*>>{
           {"--scaling"}, {"--scaling", "blurry"}, {"--display"}, {"--display", "-1"}, {"--display", "one"}}) {
    Options bad;
    std::vector<const char*> argv{"kelvarn"};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), bad, err), ParseResult::Error)
        << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
}

TEST(InputScript, ParsesEventsInFrameOrder) {
  std::istringstream in(
      "# a comment\n"
      "5 click 100 200\n"
      "2 move 10 20   # pointer\n"
      "\n"
      "3 down right\n"
      "3 up left\n"
      "4 key 27\n"
      "6 hold 37\n"
      "9 release 37\n");
  InputScript s;
  std::string err;
  ASSERT_TRUE(ParseInputScript(in, s, err)) << err;
  // Seven events come from the seven lines that are not comments or blank. Sorted by frame they
  // run 2 move, 3 down, 3 up, 4 key, 5 click, 6 hold, 9 release. The down and up on frame 3 keep
  // their file order, so index 1 is the down and index 4 is the click.
  ASSERT_EQ(s.Events.size(), 7u);
  EXPECT_EQ(s.Events[0].Frame, 2);
  EXPECT_EQ(s.Events[1].Kind, ScriptEvent::Type::Down);
  EXPECT_TRUE(s.Events[1].Right);
  EXPECT_EQ(s.Events[2].Kind, ScriptEvent::Type::Up);
  EXPECT_EQ(s.Events[4].Kind, ScriptEvent::Type::Click);
  EXPECT_EQ(s.Events[4].X, 100);
}

TEST(InputScript, MalformedLineIsNamed) {
  for (const char* bad : {"0 move 1 2", "x move 1 2", "3 jump", "3 move 1", "3 down middle", "3 key 999",
                          "3 key 13 extra"}) {
    std::istringstream in(std::string("1 key 13\n") + bad + "\n");
    InputScript s;
    std::string err;
    EXPECT_FALSE(ParseInputScript(in, s, err)) << bad;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  }
}

TEST(RunLoop, ScriptDrivesPointerButtonsAndSteering) {
  Fixture f;
  std::istringstream in("1 click 30 40\n2 down right\n3 hold 37\n5 release 37\n");
  InputScript s;
  std::string err;
  ASSERT_TRUE(ParseInputScript(in, s, err));
  ApplyScriptEvents(*f.app, s, 1);
  EXPECT_EQ(f.g->frame.MouseX, 30);
  EXPECT_EQ(f.g->frame.MouseY, 40);
  // A click sets the pointer and the shell's Clicked flag but leaves the left button not held.
  EXPECT_TRUE(f.app->shell.Clicked);
  EXPECT_FALSE(f.g->frame.LeftHeld);
  ApplyScriptEvents(*f.app, s, 3);
  EXPECT_TRUE(f.g->frame.RightPressed);
  EXPECT_TRUE(SteerLeftHeld(*f.g));
  EXPECT_FALSE(SteerRightHeld(*f.g));
  ApplyScriptEvents(*f.app, s, 5);
  EXPECT_FALSE(SteerLeftHeld(*f.g));
}

TEST(Pointer, StaysOnThePictureFromTheWindowAndFromScripts) {
  struct Case {
    int32_t x, y, expectX, expectY;
  };
  // The window reports logical coordinates, which run into the side bars of a
  // wider screen; a script may name any place.
  const Case cases[] = {{400, 300, 400, 300}, {0, 0, 0, 0},         {799, 599, 799, 599},
                        {800, 600, 799, 599}, {-133, -1, 0, 0},     {932, 700, 799, 599},
                        {6451, 300, 799, 300}, {100000, -100000, 799, 0}, {-100000, 100000, 0, 599}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    for (const InputEvent::Type type :
         {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
      // A fresh Fixture for each event kind, so one case's pointer cannot leak into the next.
      Fixture window;
      InputEvent e;
      e.Kind = type;
      e.X = c.x;
      e.Y = c.y;
      window.platform.Push(e);
      Options o;
      o.Frames = 1;
      InputScript none;
      ASSERT_EQ(RunGame(*window.app, o, none), 0);
      EXPECT_EQ(window.g->frame.MouseX, c.expectX);
      EXPECT_EQ(window.g->frame.MouseY, c.expectY);
    }
    for (const char* verb : {"move", "click"}) {
      Fixture scripted;
      std::istringstream in("1 " + std::string(verb) + " " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
      InputScript s;
      std::string err;
      ASSERT_TRUE(ParseInputScript(in, s, err)) << err;
      ApplyScriptEvents(*scripted.app, s, 1);
      EXPECT_EQ(scripted.g->frame.MouseX, c.expectX);
      EXPECT_EQ(scripted.g->frame.MouseY, c.expectY);
    }
  }
}

TEST(RunLoop, LoadingLastsSevenFramesThenAsksForMusic) {
  Fixture f;
  Options o;
  o.Frames = 6;
  InputScript s;
  EXPECT_EQ(RunGame(*f.app, o, s), 0);
  // After six frames the loading stage has not yet reached 0; the seventh frame, run by hand, ends
  // it.
  EXPECT_EQ(f.app->shell.LoadStage, 1);
  EXPECT_EQ(f.platform.framesPresented, 6);
  RunFrame(*f.app);
  EXPECT_EQ(f.app->shell.LoadStage, 0);
  EXPECT_EQ(f.g->audio.MusicRestart, -1);  // music asked for; without a device it stays unserved
}

TEST(RunLoop, KeysDuringLoadingAreDropped) {
  Fixture f;
  StartUp(*f.app, 1);
  // While StartUp's loading is under way the key changes nothing; once LoadStage is 0 the same key
  // leaves the main menu for game setup.
  OnKeyDown(*f.app, 13);
  EXPECT_EQ(f.app->shell.GameScreen, kScreenMainMenu);
  f.app->shell.LoadStage = 0;
  OnKeyDown(*f.app, 13);
  EXPECT_EQ(f.app->shell.GameScreen, kScreenGameSetup);
}

TEST(RunLoop, FramesStopWhileUnfocusedAndUndrawable) {
  Fixture f;
  StartUp(*f.app, 1);
  // With canDraw false a frame presents nothing and the display is not marked as started; drawing
  // again lets the next frame be presented.
  f.platform.canDraw = false;
  RunFrame(*f.app);
  EXPECT_EQ(f.platform.framesPresented, 0);
  EXPECT_FALSE(f.app->shell.DisplayStarted);
  f.platform.canDraw = true;
  RunFrame(*f.app);
  EXPECT_EQ(f.platform.framesPresented, 1);
}

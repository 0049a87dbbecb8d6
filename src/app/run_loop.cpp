#include "app/run_loop.h"

#include <chrono>
#include <cstdio>

#include "app/attract_mode.h"
#include "app/autoplay/autoplay.h"
#include "app/buttons.h"
#include "app/control_input.h"
#include "app/frame_loop.h"
#include "app/input_events.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "persist/settings_saves.h"
#include "persist/settings_io.h"
#include "render/png_writer.h"
#include "render/sprite_renderer.h"

namespace kelvarn {

namespace {

// An event from outside the program (the window, a script, a replay): kept
// in the recording, then given to the game unless a demonstration takes it.
void Deliver(App& app, Run& run, const ScriptEvent& e) {
  RecordEvent(run.recorder, run.frame, e);
  if (!AttractTakesEvent(app, e)) ApplyInputEvent(app, e);
}

void HandleWindowEvent(App& app, Run& run, const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.Kind) {
    case T::Quit: app.shell.QuitRequested = true; return;
    case T::FocusLost: app.shell.Active = false; return;
    case T::FocusGained: app.shell.Active = true; return;
    case T::SurfacesLost: RestoreDisplay(app); return;
    default: break;
  }
  if (!run.outsideInput) return;
  std::array<ScriptEvent, kMaxControlEvents> events;
  const int32_t n = ControlEvents(app, e, events);
  for (int32_t i = 0; i < n; ++i) {
    ScriptEvent& ev = events[static_cast<size_t>(i)];
    // A steering key going down while a recording is made becomes a held key,
    // so that the recording steers as the keyboard did.
    if (run.recorder.File && ev.Kind == ScriptEvent::Type::Key)
      for (int32_t side = 0; side < 2; ++side)
        if (IsSteeringKey(ev.Key, side) && run.recorder.SteerKey[static_cast<size_t>(side)] == 0) {
          ev.Kind = ScriptEvent::Type::Hold;
          run.recorder.SteerKey[static_cast<size_t>(side)] = ev.Key;
        }
    Deliver(app, run, ev);
  }
}

// A recording keeps the keyboard's steering as held keys: released when the
// keyboard lets go of the side.
void RecordSteeringReleases(App& app, Run& run) {
  Game& g = app.game;
  if (!run.recorder.File || !run.outsideInput) return;
  const bool down[2] = {g.platform.SteerLeft(), g.platform.SteerRight()};
  for (size_t side = 0; side < 2; ++side) {
    int32_t& key = run.recorder.SteerKey[side];
    if (key != 0 && !down[side]) {
      ScriptEvent e;
      e.Kind = ScriptEvent::Type::Release;
      e.Key = key;
      key = 0;
      Deliver(app, run, e);
    }
  }
}

// The computer's events of this frame. Those of the command line's computer
// player are the run's input and are recorded; a demonstration's are not,
// since a replay plays its own demonstration.
void PlayComputer(App& app, Run& run) {
  Game& g = app.game;
  if (!app.shell.Autoplay.Playing) return;
  std::array<ScriptEvent, kMaxAutoplayEvents> events;
  const int32_t n = AutoplayEvents(g, DecideAutoplay(g, app.shell.Autoplay), events);
  for (int32_t i = 0; i < n; ++i) {
    if (!DemoRunning(app)) RecordEvent(run.recorder, run.frame, events[static_cast<size_t>(i)]);
    ApplyInputEvent(app, events[static_cast<size_t>(i)]);
  }
}

// The settings a recording starts from, so that its replay starts alike.
RecordingHeader HeaderOf(const Game& g, uint64_t seed) {
  RecordingHeader h;
  h.HasSeed = h.HasChoices = true;
  h.Seed = seed;
  h.GameMode = g.settings.GameMode;
  h.Difficulty = g.settings.Difficulty;
  h.GraphicLevel = g.settings.GraphicLevel;
  h.LevelProgress = g.settings.LevelProgress;
  return h;
}

void TakeChoices(Game& g, const RecordingHeader& h) {
  if (!h.HasChoices) return;
  Settings& s = g.settings;
  s.GameMode = h.GameMode;
  s.Difficulty = h.Difficulty;
  s.GraphicLevel = h.GraphicLevel;
  s.GraphicSlider = GraphicSliderFor(h.GraphicLevel);
  s.LevelProgress = h.LevelProgress;
}

}  // namespace

void ApplyScriptEvents(App& app, InputScript& script, int64_t frame) {
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= frame)
    ApplyInputEvent(app, script.Events[script.Next++]);
}

// Outside the program's loop (the front end's tests), an event goes straight
// to the game: nothing records it.
void HandleInputEvent(App& app, const InputEvent& e) {
  Run run;
  HandleWindowEvent(app, run, e);
}

int RunGame(App& app, const Options& options, InputScript& script, const RecordingHeader* replay) {
  Run run;
  if (const int status = BeginRun(app, options, script, replay, run)) return status;
  while (RunNextFrame(app, run)) app.game.platform.WaitForNextFrame();
  return EndRun(app, run);
}

int BeginRun(App& app, const Options& options, InputScript& script, const RecordingHeader* replay, Run& run) {
  Game& g = app.game;
  run.options = &options;
  run.script = &script;
  uint64_t seed = options.Seed;
  if (replay && replay->HasSeed && !options.SeedGiven) seed = replay->Seed;
  if (!options.SeedGiven && !(replay && replay->HasSeed))
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  StartUp(app, seed);
  // Reading the settings may draw from the generator (a new installation id),
  // so a fresh store and a used one would start the game apart: the game's
  // own draws start from the seed, whatever the store held.
  g.rng.Seed(seed);
  StartBandWorkers(g.renderer, DrawingThreads(options));

  // The computer's games and replays are nobody's: they keep nothing.
  if (options.Autoplay || replay) g.settings.Store->Hold(true);
  if (replay) TakeChoices(g, *replay);
  RecordingHeader header = HeaderOf(g, seed);

  if (!options.Scene.empty()) StartScene(app, options.Scene);
  if (replay && replay->HasStart) {
    StartGameFromSetup(app, replay->StartType, replay->StartDifficulty, replay->StartLevel);
  } else if (options.StartsGame()) {
    header.HasStart = true;
    header.StartType = options.GameType >= 0 ? options.GameType : g.settings.GameMode;
    header.StartDifficulty = options.Difficulty >= 0 ? options.Difficulty : g.settings.Difficulty;
    header.StartLevel = options.Level >= 0 ? options.Level : 1;
    StartGameFromSetup(app, header.StartType, header.StartDifficulty, header.StartLevel);
  }
  if (options.Autoplay) {
    app.shell.Autoplay.Playing = true;
    app.shell.Autoplay.Level = options.AutoplaySkill;
    // A human skill draws its chances from dice of its own: the game's generator plays as it would for a person.
    app.shell.Autoplay.Human.Dice.Seed(HumanDiceSeed(seed));
  }
  run.outsideInput = !options.Autoplay && !replay;
  g.frame.DeviceSteering = run.outsideInput;

  if (!options.Record.empty()) {
    std::string error;
    if (!OpenRecording(run.recorder, options.Record, header, error)) {
      std::fprintf(stderr, "kelvarn: record: %s\n", error.c_str());
      return 2;
    }
  }
  // A recording cut off before its frame count was written ends with its last event.
  const int64_t lastEvent = script.Events.empty() ? 0 : script.Events.back().Frame;
  run.frames = options.Frames >= 0 ? options.Frames
               : replay            ? (replay->Frames >= 0 ? replay->Frames : lastEvent)
                                   : -1;
  return 0;
}

bool RunNextFrame(App& app, Run& run) {
  Game& g = app.game;
  if (app.shell.QuitRequested) return false;
  ++run.frame;
  InputEvent e;
  while (g.platform.PollEvent(e)) HandleWindowEvent(app, run, e);
  if (app.shell.QuitRequested) return false;
  RecordSteeringReleases(app, run);
  InputScript& script = *run.script;
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= run.frame)
    Deliver(app, run, script.Events[script.Next++]);
  if (app.shell.Active) {
    PlayComputer(app, run);
    RunFrame(app);
    RecordFrame(app);
    FollowAttractMode(app);
    // The command line's computer game ends the run when it is over, or has played its levels.
    if (run.options->Autoplay && app.shell.GameScreen != kScreenGame) app.shell.QuitRequested = true;
    if (run.options->Autoplay && run.options->AutoplayLevels > 0 &&
        app.shell.Record.ResultCount >= run.options->AutoplayLevels)
      app.shell.QuitRequested = true;
  }
  run.framesRun = run.frame;
  if (run.frames >= 0 && run.frame >= run.frames) return false;
  return !app.shell.QuitRequested;
}

int EndRun(App& app, Run& run) {
  Game& g = app.game;
  const Options& options = *run.options;
  int status = 0;
  ShutDown(app);
  // The last save could not write what earlier ones left: it is lost now.
  if (g.settings.Store->HasUnsavedChanges()) {
    std::fprintf(stderr, "kelvarn: settings: the changes that could not be saved are lost\n");
    status = 1;
  }
  if (std::string error; !CloseRecording(run.recorder, run.framesRun, error)) {
    std::fprintf(stderr, "kelvarn: record: %s\n", error.c_str());
    status = 1;
  }
  if (!options.Screenshot.empty()) {
    std::string error;
    if (!WriteSurfacePng(g.renderer.BackBuffer, options.Screenshot, error)) {
      std::fprintf(stderr, "kelvarn: screenshot: %s\n", error.c_str());
      status = 1;
    }
  }
  if (!options.Report.empty()) {
    std::string error;
    if (!WriteRunReport(app, options.Report, error)) {
      std::fprintf(stderr, "kelvarn: report: %s\n", error.c_str());
      status = 1;
    }
  }
  CloseDisplay(app);
  return status;
}

}  // namespace kelvarn

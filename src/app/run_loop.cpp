#include "app/run_loop.h"

#include <chrono>
#include <cstdio>

#include "app/attract_mode.h"
#include "app/autoplay/autoplay.h"
#include "app/buttons.h"
#include "app/frame_loop.h"
#include "app/input_events.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "persist/settings_io.h"
#include "render/png_writer.h"

namespace kelvarn {

namespace {

// An event from outside the program (the window, a script, a replay): kept
// in the recording, then given to the game unless a demonstration takes it.
void Deliver(Game& g, Run& run, const ScriptEvent& e) {
  RecordEvent(run.recorder, run.frame, e);
  if (!AttractTakesEvent(g, e)) ApplyInputEvent(g, e);
}

void HandleWindowEvent(Game& g, Run& run, const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.Kind) {
    case T::Quit: g.shell.QuitRequested = true; return;
    case T::FocusLost: g.shell.Active = false; return;
    case T::FocusGained: g.shell.Active = true; return;
    case T::SurfacesLost: RestoreDisplay(g); return;
    default: break;
  }
  if (!run.outsideInput) return;
  ScriptEvent events[2];
  const int32_t n = ScriptEventsOf(e, events);
  for (int32_t i = 0; i < n; ++i) {
    ScriptEvent& ev = events[i];
    // A steering key going down while a recording is made becomes a held key,
    // so that the recording steers as the keyboard did.
    if (run.recorder.File && ev.Kind == ScriptEvent::Type::Key)
      for (int32_t side = 0; side < 2; ++side)
        if (IsSteeringKey(ev.Key, side) && run.recorder.SteerKey[static_cast<size_t>(side)] == 0) {
          ev.Kind = ScriptEvent::Type::Hold;
          run.recorder.SteerKey[static_cast<size_t>(side)] = ev.Key;
        }
    Deliver(g, run, ev);
  }
}

// A recording keeps the keyboard's steering as held keys: released when the
// keyboard lets go of the side.
void RecordSteeringReleases(Game& g, Run& run) {
  if (!run.recorder.File || !run.outsideInput) return;
  const bool down[2] = {g.platform.SteerLeft(), g.platform.SteerRight()};
  for (size_t side = 0; side < 2; ++side) {
    int32_t& key = run.recorder.SteerKey[side];
    if (key != 0 && !down[side]) {
      ScriptEvent e;
      e.Kind = ScriptEvent::Type::Release;
      e.Key = key;
      key = 0;
      Deliver(g, run, e);
    }
  }
}

// The computer's events of this frame. Those of the command line's computer
// player are the run's input and are recorded; a demonstration's are not,
// since a replay plays its own demonstration.
void PlayComputer(Game& g, Run& run) {
  if (!g.shell.Autoplay.Playing) return;
  std::array<ScriptEvent, kMaxAutoplayEvents> events;
  const int32_t n = AutoplayEvents(g, DecideAutoplay(g, g.shell.Autoplay), events);
  for (int32_t i = 0; i < n; ++i) {
    if (!DemoRunning(g)) RecordEvent(run.recorder, run.frame, events[static_cast<size_t>(i)]);
    ApplyInputEvent(g, events[static_cast<size_t>(i)]);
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

void ApplyScriptEvents(Game& g, InputScript& script, int64_t frame) {
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= frame)
    ApplyInputEvent(g, script.Events[script.Next++]);
}

// Outside the program's loop (the front end's tests), an event goes straight
// to the game: nothing records it.
void HandleInputEvent(Game& g, const InputEvent& e) {
  Run run;
  HandleWindowEvent(g, run, e);
}

int RunGame(Game& g, const Options& options, InputScript& script, const RecordingHeader* replay) {
  Run run;
  if (const int status = BeginRun(g, options, script, replay, run)) return status;
  while (RunNextFrame(g, run)) g.platform.WaitForNextFrame();
  return EndRun(g, run);
}

int BeginRun(Game& g, const Options& options, InputScript& script, const RecordingHeader* replay, Run& run) {
  run.options = &options;
  run.script = &script;
  uint64_t seed = options.Seed;
  if (replay && replay->HasSeed && !options.SeedGiven) seed = replay->Seed;
  if (!options.SeedGiven && !(replay && replay->HasSeed))
    seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  StartUp(g, seed);
  // Reading the settings may draw from the generator (a new installation id),
  // so a fresh store and a used one would start the game apart: the game's
  // own draws start from the seed, whatever the store held.
  g.rng.Seed(seed);

  // The computer's games and replays are nobody's: they keep nothing.
  if (options.Autoplay || replay) g.settings.StoreCache.Held = true;
  if (replay) TakeChoices(g, *replay);
  RecordingHeader header = HeaderOf(g, seed);

  if (!options.Scene.empty()) StartScene(g, options.Scene);
  if (replay && replay->HasStart) {
    StartGameFromSetup(g, replay->StartType, replay->StartDifficulty, replay->StartLevel);
  } else if (options.StartsGame()) {
    header.HasStart = true;
    header.StartType = options.GameType >= 0 ? options.GameType : g.settings.GameMode;
    header.StartDifficulty = options.Difficulty >= 0 ? options.Difficulty : g.settings.Difficulty;
    header.StartLevel = options.Level >= 0 ? options.Level : 1;
    StartGameFromSetup(g, header.StartType, header.StartDifficulty, header.StartLevel);
  }
  if (options.Autoplay) g.shell.Autoplay.Playing = true;
  run.outsideInput = !options.Autoplay && !replay;
  g.shell.DeviceSteering = run.outsideInput;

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

bool RunNextFrame(Game& g, Run& run) {
  if (g.shell.QuitRequested) return false;
  ++run.frame;
  InputEvent e;
  while (g.platform.PollEvent(e)) HandleWindowEvent(g, run, e);
  if (g.shell.QuitRequested) return false;
  RecordSteeringReleases(g, run);
  InputScript& script = *run.script;
  while (script.Next < script.Events.size() && script.Events[script.Next].Frame <= run.frame)
    Deliver(g, run, script.Events[script.Next++]);
  if (g.shell.Active) {
    PlayComputer(g, run);
    RunFrame(g);
    RecordFrame(g);
    FollowAttractMode(g);
    // The command line's computer game ends the run when it is over.
    if (run.options->Autoplay && g.shell.GameScreen != kScreenGame) g.shell.QuitRequested = true;
  }
  run.framesRun = run.frame;
  if (run.frames >= 0 && run.frame >= run.frames) return false;
  return !g.shell.QuitRequested;
}

int EndRun(Game& g, Run& run) {
  const Options& options = *run.options;
  int status = 0;
  ShutDown(g);
  if (!CloseRecording(run.recorder, run.framesRun)) {
    std::fprintf(stderr, "kelvarn: record: cannot write %s\n", options.Record.c_str());
    status = 1;
  }
  if (!options.Screenshot.empty()) {
    std::string error;
    if (!WriteSurfacePng(g.shell.BackBuffer, options.Screenshot, error)) {
      std::fprintf(stderr, "kelvarn: screenshot: %s\n", error.c_str());
      status = 1;
    }
  }
  if (!options.Report.empty()) {
    std::string error;
    if (!WriteRunReport(g, options.Report, error)) {
      std::fprintf(stderr, "kelvarn: report: %s\n", error.c_str());
      status = 1;
    }
  }
  CloseDisplay(g);
  return status;
}

}  // namespace kelvarn

// Kelvarn: the program entry.
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/level_file.h"
#include "app/run_loop.h"
#include "assets/archive.h"
#include "platform/fixed_clock.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace {

using namespace kelvarn;

// Runs `step`; a fault that ends the program becomes its message and status 1.
template <typename Step>
int Guarded(Step step) {
  try {
    return step();
  } catch (const LevelTableError& e) {
    std::fputs(e.what(), stderr);
  } catch (const DataFileError& e) {
    std::fprintf(stderr, "kelvarn: damaged or missing data file: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvarn: %s\n", e.what());
  }
  return 1;
}

std::unique_ptr<Platform> MakePlatform(const Options& options) {
  if (options.Headless)  // a fake clock of 20 ms a frame: repeatable with --seed
    return std::make_unique<HeadlessPlatform>(true);
  std::unique_ptr<Platform> window =
      std::make_unique<SdlPlatform>(SdlWindowOptions{options.Windowed, options.Display, options.ScalingChoice});
  if (options.FixedClock) return std::make_unique<FixedClockPlatform>(std::move(window));
  return window;
}

// Everything a run keeps from its start to its end.
struct Program {
  Options options;
  InputScript script;
  RecordingHeader replay;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<App> app;
  Run run;

  const RecordingHeader* Replay() const { return options.Replay.empty() ? nullptr : &replay; }
  void Make() {
    platform = MakePlatform(options);
    app = std::make_unique<App>(*platform);
  }
};

// Reads the command line and the files it names. -1 to run, else the exit status.
int ReadCommandLine(int argc, char** argv, Program& p) {
  std::string error;
  switch (ParseOptions(argc, argv, p.options, error)) {
    case ParseResult::Help:
      std::fputs(UsageText(), stdout);
      return 0;
    case ParseResult::Version:
      std::fputs(VersionText(), stdout);
      return 0;
    case ParseResult::Error:
      std::fprintf(stderr, "kelvarn: %s\n%s", error.c_str(), UsageText());
      return 2;
    case ParseResult::Run:
      break;
  }
  const Options& o = p.options;
  if (!o.Script.empty() && !LoadInputScript(o.Script, p.script, error)) {
    std::fprintf(stderr, "kelvarn: script %s\n", error.c_str());
    return 2;
  }
  if (!o.Replay.empty() &&
      (!LoadInputScript(o.Replay, p.script, error) || !ReadRecordingHeader(o.Replay, p.replay, error))) {
    std::fprintf(stderr, "kelvarn: replay %s\n", error.c_str());
    return 2;
  }
  return -1;
}

#if defined(__EMSCRIPTEN__)
// In a browser the page's animation frames drive the game: main starts the
// run and returns, each animation frame runs one frame, and the page hears
// of the end (Module.onGameEnd) with the exit status.
Program browserRun;

void EndInBrowser(int status) {
  emscripten_cancel_main_loop();
  EM_ASM({ if (Module.onGameEnd) Module.onGameEnd($0); }, status);
}

void BrowserFrame() {
  Program& p = browserRun;
  const int status = Guarded([&] {
    const double start = emscripten_get_now();
    if (RunNextFrame(*p.app, p.run)) {
      // The frame's own time, for the page's measurements.
      EM_ASM({ if (Module.onFrameTime) Module.onFrameTime($0); }, emscripten_get_now() - start);
      p.app->game.platform.WaitForNextFrame();  // no wait in a browser, but the fixed clock's step
      return -1;
    }
    return EndRun(*p.app, p.run);
  });
  if (status >= 0) EndInBrowser(status);
}
#endif

}  // namespace

int main(int argc, char** argv) {
#if defined(__EMSCRIPTEN__)
  Program& p = browserRun;
  if (const int status = ReadCommandLine(argc, argv, p); status >= 0) {
    EndInBrowser(status);
    return status;
  }
  // The page's canvas is the window; full screen comes at the player's request.
  p.options.Windowed = true;
  if (const int status = Guarded([&] {
        p.Make();
        return BeginRun(*p.app, p.options, p.script, p.Replay(), p.run);
      })) {
    EndInBrowser(status);
    return status;
  }
  emscripten_set_main_loop(BrowserFrame, 0, false);
  return 0;
#else
  Program p;
  if (const int status = ReadCommandLine(argc, argv, p); status >= 0) return status;
  return Guarded([&] {
    p.Make();
    return RunGame(*p.app, p.options, p.script, p.Replay());
  });
#endif
}

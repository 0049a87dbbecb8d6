// Kelvarn: the program entry.
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "app/run_loop.h"
#include "assets/archive.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

int main(int argc, char** argv) {
  using namespace kelvarn;
  Options options;
  std::string error;
  switch (ParseOptions(argc, argv, options, error)) {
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
  InputScript script;
  if (!options.Script.empty() && !LoadInputScript(options.Script, script, error)) {
    std::fprintf(stderr, "kelvarn: script %s\n", error.c_str());
    return 2;
  }
  RecordingHeader replay;
  if (!options.Replay.empty() &&
      (!LoadInputScript(options.Replay, script, error) || !ReadRecordingHeader(options.Replay, replay, error))) {
    std::fprintf(stderr, "kelvarn: replay %s\n", error.c_str());
    return 2;
  }
  try {
    std::unique_ptr<Platform> platform;
    if (options.Headless)  // a fake clock of 20 ms a frame: repeatable with --seed
      platform = std::make_unique<HeadlessPlatform>(true);
    else
      platform =
          std::make_unique<SdlPlatform>(SdlWindowOptions{options.Windowed, options.Display, options.ScalingChoice});
    auto app = std::make_unique<App>(*platform);
    return RunGame(*app, options, script, options.Replay.empty() ? nullptr : &replay);
  } catch (const DataFileError& e) {
    std::fprintf(stderr, "kelvarn: damaged or missing data file: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kelvarn: %s\n", e.what());
    return 1;
  }
}

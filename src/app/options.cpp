/*
 * Reads the command line into Options in one pass, then checks the options against each other.
 * Every option that takes a value reads the next argument through the value lambda, and a missing
 * or malformed value ends the parse with a message in `error`. --help and --version return at
 * once, so arguments after them are never looked at. The checks that combine options run only
 * after every argument has been read. The file also supplies the usage and version texts and the
 * drawing thread count.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "app/scenes.h"

#ifndef KELVARN_VERSION
// The build may define KELVARN_VERSION; without it the version reads 0.0.0.
#define KELVARN_VERSION "0.0.0"
#endif

namespace kelvarn {

namespace {

// Parses the whole of `text` as a T. from_chars must succeed, consume every character and consume
// at least one, so an empty string, "12x", a leading '+' or space, or a value outside T all fail.
// With "12x", `out` is already 12 when false comes back, and each caller here then stops with an
// error.
template <typename T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end && ptr != text;
}

}  // namespace

// The text is built once, on the first call, because it includes SceneNames(). The returned
// pointer stays valid because the static string lives until exit.
const char* UsageText() {
  static const std::string text =
      std::string("usage: kelvarn [options]\n"
                  "  --windowed          play in a window instead of full screen (Alt+Enter toggles)\n"
                  "  --display N         open on monitor N (from 0; default: the one last used)\n"
                  "  --scaling MODE      smooth, sharp or integer (default: the stored setting, smooth)\n"
                  "  --seed N            seed the random generator with N (default: the clock)\n"
                  "  --frames N          quit after N frames\n"
                  "  --headless          no window and no audio device\n"
                  "  --threads N         draw the frame with N threads, 1..8 (default: one per processor)\n"
                  "  --fixed-clock       the clock advances 20 ms a frame, as headless: a run in a window repeats\n"
                  "  --screenshot FILE   write the last frame to FILE (PNG, 800x600) at exit\n"
                  "  --script FILE       play timed input events from FILE\n"
                  "  --report FILE       write a JSON summary of the run to FILE at exit\n"
                  "  --autoplay          the computer plays a game (it ends the run when the game ends)\n"
                  "  --autoplay-skill S  how well it plays: novice, casual, skilled, expert or perfect (default)\n"
                  "  --autoplay-levels N it ends the run when N levels have ended\n"
                  "  --game-type T       start a game at once: 0 battery, 1 battleship, 2 cruiser, 3 gunboat\n"
                  "  --difficulty D      start a game at once at difficulty 0..3\n"
                  "  --level L           start a game at once at level L (1..64)\n"
                  "  --record FILE       write the seed and every input event to FILE (the script format)\n"
                  "  --replay FILE       play a recording made with --record\n"
                  "  --scene NAME        start a game straight into a prepared sea scene:\n"
                  "                      ") +
      SceneNames() +
      "\n"
      "  --version           print the version\n"
      "  --help              print this text\n";
  return text.c_str();
}

// A count that was asked for is returned as it stands, and ParseOptions keeps it within 1..8.
// Otherwise the processor count is clamped to 1..8, so a system reporting 0 gets one thread and a
// 16-processor one gets 8.
int32_t DrawingThreads(const Options& options) {
  if (options.Threads > 0) return options.Threads;
  const auto processors = static_cast<int32_t>(std::thread::hardware_concurrency());
  return std::clamp(processors, 1, kMaxDrawingThreads);
}

// The version is joined to the text by string literal concatenation at compile time.
const char* VersionText() { return "kelvarn " KELVARN_VERSION "\n"; }

ParseResult ParseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
  // Notes that --autoplay-skill appeared, since its default Skill::Perfect cannot tell a given
  // value from none.
  bool skillGiven = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Takes the following argument as the option's value and moves i past it. At the end of argv
    // it sets "OPTION needs a value" and returns false.
    auto value = [&](const char*& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    // Help and version return as soon as they are met. In "--bogus --help" the unknown option
    // fails first, while in "--help --bogus" help wins.
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
      return ParseResult::Help;
    } else if (!std::strcmp(arg, "--version")) {
      return ParseResult::Version;
    } else if (!std::strcmp(arg, "--scaling")) {
      if (!value(v)) return ParseResult::Error;
      o.ScalingChoice = ParseScaling(v);
      if (!o.ScalingChoice) {
        error = std::string("--scaling: not smooth, sharp or integer: ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--display")) {
      if (!value(v)) return ParseResult::Error;
      // A negative number parses but is refused, so -1, meaning the monitor last used, comes only
      // from leaving the option out.
      if (!ParseNumber(v, o.Display) || o.Display < 0) {
        error = std::string("--display: not a monitor number: ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--windowed")) {
      o.Windowed = true;
    } else if (!std::strcmp(arg, "--headless")) {
      o.Headless = true;
    } else if (!std::strcmp(arg, "--fixed-clock")) {
      o.FixedClock = true;
    } else if (!std::strcmp(arg, "--seed")) {
      if (!value(v)) return ParseResult::Error;
      // Seed is unsigned, so a negative seed fails to parse. SeedGiven is set only after a good
      // parse.
      if (!ParseNumber(v, o.Seed)) {
        error = std::string("--seed: not a number: ") + v;
        return ParseResult::Error;
      }
      o.SeedGiven = true;
    } else if (!std::strcmp(arg, "--threads")) {
      if (!value(v)) return ParseResult::Error;
      // Threads stays 0 (one per processor) unless given, and a given count must lie in
      // 1..kMaxDrawingThreads.
      if (!ParseNumber(v, o.Threads) || o.Threads < 1 || o.Threads > kMaxDrawingThreads) {
        error = std::string("--threads: not a thread count from 1 to 8: ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--frames")) {
      if (!value(v)) return ParseResult::Error;
      // Zero frames is accepted; only negatives are refused, since -1 is what means running until
      // closed.
      if (!ParseNumber(v, o.Frames) || o.Frames < 0) {
        error = std::string("--frames: not a frame count: ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--screenshot")) {
      if (!value(v)) return ParseResult::Error;
      o.Screenshot = v;
    } else if (!std::strcmp(arg, "--script")) {
      if (!value(v)) return ParseResult::Error;
      o.Script = v;
    } else if (!std::strcmp(arg, "--report")) {
      if (!value(v)) return ParseResult::Error;
      o.Report = v;
    } else if (!std::strcmp(arg, "--autoplay")) {
      o.Autoplay = true;
    } else if (!std::strcmp(arg, "--autoplay-skill")) {
      if (!value(v)) return ParseResult::Error;
      const std::optional<Skill> skill = ParseSkill(v);
      if (!skill) {
        error = std::string("--autoplay-skill: not novice, casual, skilled, expert or perfect: ") + v;
        return ParseResult::Error;
      }
      o.AutoplaySkill = *skill;
      skillGiven = true;
    } else if (!std::strcmp(arg, "--autoplay-levels")) {
      if (!value(v)) return ParseResult::Error;
      if (!ParseNumber(v, o.AutoplayLevels) || o.AutoplayLevels < 1) {
        error = std::string("--autoplay-levels: not a count of levels (1 or more): ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--game-type") || !std::strcmp(arg, "--difficulty")) {
      if (!value(v)) return ParseResult::Error;
      // One branch serves both options by choosing the field through a reference. Both take 0..3:
      // the four game types in the usage text, or the four difficulties.
      int32_t& out = !std::strcmp(arg, "--game-type") ? o.GameType : o.Difficulty;
      if (!ParseNumber(v, out) || out < 0 || out > 3) {
        error = std::string(arg) + ": not 0..3: " + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--level")) {
      if (!value(v)) return ParseResult::Error;
      if (!ParseNumber(v, o.Level) || o.Level < 1 || o.Level > 64) {
        error = std::string("--level: not a level (1..64): ") + v;
        return ParseResult::Error;
      }
    } else if (!std::strcmp(arg, "--record") || !std::strcmp(arg, "--replay")) {
      // The conditional picks which string gets the path; the file is neither opened nor checked
      // here.
      if (!value(v)) return ParseResult::Error;
      (!std::strcmp(arg, "--record") ? o.Record : o.Replay) = v;
    } else if (!std::strcmp(arg, "--scene")) {
      if (!value(v)) return ParseResult::Error;
      if (!IsSceneName(v)) {
        error = std::string("--scene: no such scene: ") + v + " (scenes: " + SceneNames() + ")";
        return ParseResult::Error;
      }
      o.Scene = v;
    } else {
      error = std::string("unknown option: ") + arg;
      return ParseResult::Error;
    }
  }
  // AutoplayLevels stays -1 unless given, and a given value must be 1 or more, so >= 0 means the
  // option appeared.
  if ((skillGiven || o.AutoplayLevels >= 0) && !o.Autoplay) {
    error = "--autoplay-skill and --autoplay-levels say how the computer plays: they need --autoplay";
    return ParseResult::Error;
  }
  // StartsGame() is true for any of --game-type, --difficulty, --level or --autoplay, so a replay
  // refuses all of those as well as a script or a scene.
  if (!o.Replay.empty() && (o.StartsGame() || !o.Script.empty() || !o.Scene.empty())) {
    error = "--replay plays a recording as it was made: it takes no --script, --scene, --autoplay or game choices";
    return ParseResult::Error;
  }
  // A scene refuses the same game-start options, since it starts a game of its own.
  if (!o.Scene.empty() && o.StartsGame()) {
    error = "--scene starts its own game: it takes no --autoplay or game choices";
    return ParseResult::Error;
  }
  // Run is returned only when every argument parsed and every combination check passed.
  return ParseResult::Run;
}

}  // namespace kelvarn

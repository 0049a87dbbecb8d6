#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/skill.h"
#include "platform/window_place.h"

namespace kelvarn {

constexpr int32_t kMaxDrawingThreads = 8;

struct Options {
  bool Windowed = false;
  bool Headless = false;
  bool FixedClock = false;  // the clock advances 20 ms a frame, as headless, in a window too
  bool SeedGiven = false;
  uint64_t Seed = 0;
  int64_t Frames = -1;  // quit after this many frames; -1 runs until closed
  std::string Screenshot;
  std::string Script;
  std::string Report;                    // write the run report here at exit
  std::string Scene;                     // start straight into this prepared scene
  bool Autoplay = false;                 // the computer plays
  Skill AutoplaySkill = Skill::Perfect;  // ... this well
  int32_t AutoplayLevels = -1;           // the computer's run ends after this many levels; -1 plays on
  // A game started at once with the game setup's choices; -1 keeps the stored one.
  int32_t GameType = -1;
  int32_t Difficulty = -1;
  int32_t Level = -1;     // 1..64
  std::string Record;     // write the seed and every input event here
  std::string Replay;     // play a recording back
  std::optional<Scaling> ScalingChoice;  // for this run, over the stored "Scaling"
  int32_t Display = -1;                  // the monitor, from 0; -1 for the one last used
  int32_t Threads = 0;                   // threads that draw the frame; 0: one per processor, up to kMaxDrawingThreads

  // A game is started straight from the command line.
  bool StartsGame() const { return GameType >= 0 || Difficulty >= 0 || Level >= 0 || Autoplay; }
};

enum class ParseResult { Run, Help, Version, Error };

// The threads that draw the frame: the number asked for, else one per processor.
int32_t DrawingThreads(const Options& options);

// Fills `options`; on Error, `error` says what was wrong.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

const char* UsageText();
// "kelvarn X.Y.Z", the line --version prints.
const char* VersionText();

}  // namespace kelvarn

#pragma once
// The command line.
#include <cstdint>
#include <string>

namespace kelvarn {

struct Options {
  bool Windowed = false;
  bool Headless = false;
  bool SeedGiven = false;
  uint64_t Seed = 0;
  int64_t Frames = -1;  // quit after this many frames; -1 runs until closed
  std::string Screenshot;
  std::string Script;
  std::string Report;  // write the run report here at exit
  std::string Scene;   // start straight into this prepared scene
};

enum class ParseResult { Run, Help, Error };

// Fills `options`; on Error, `error` says what was wrong.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

const char* UsageText();

}  // namespace kelvarn

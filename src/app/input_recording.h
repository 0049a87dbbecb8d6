#pragma once
// Recordings of a run's input (--record, --replay): an input script whose
// header comment lines say how the run began, so that playing it back with
// the same start ends in the same state.
//
//   # kelvarn input recording
//   # seed N                    the random generator's seed
//   # choices G D GRAPHIC P0 P1 P2 P3   game type, difficulty, detail level and
//                               the progress of the four game types at start
//   # start T D L               a game started from the command line (optional)
//   F move X Y ...              the events, as in any input script
//   # frames N                  frames the run lasted
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/input_script.h"

namespace kelvarn {

struct RecordingHeader {
  bool HasSeed = false;
  uint64_t Seed = 0;
  bool HasChoices = false;
  int32_t GameMode = 0, Difficulty = 0, GraphicLevel = 0;
  std::array<int32_t, 4> LevelProgress{1, 1, 1, 1};
  bool HasStart = false;
  int32_t StartType = 0, StartDifficulty = 0, StartLevel = 1;
  int64_t Frames = -1;  // -1 when the recording does not say
};

// Reads the header lines of a recording; the events are read as a script.
// False with `error` when a header line is damaged.
bool ReadRecordingHeader(const std::string& path, RecordingHeader& header, std::string& error);

struct InputRecorder {
  std::FILE* File = nullptr;
  std::string Path;
  int Error = 0;  // errno of the first write that failed
  // The steering key held down on each side (0 left, 1 right), 0 when none.
  std::array<int32_t, 2> SteerKey{};
};

bool OpenRecording(InputRecorder& r, const std::string& path, const RecordingHeader& header, std::string& error);
// Writes one event of frame `frame`; nothing when no recording is open.
void RecordEvent(InputRecorder& r, int64_t frame, const ScriptEvent& e);
// Writes the frame count and closes; false with `error` ("cannot write PATH:
// REASON") when any of the file could not be written.
bool CloseRecording(InputRecorder& r, int64_t frames, std::string& error);

}  // namespace kelvarn

#include "app/input_recording.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/text_excerpt.h"

namespace kelvarn {

namespace {

bool ReadHeaderLine(const std::string& word, std::istringstream& in, RecordingHeader& h) {
  if (word == "seed") return h.HasSeed = static_cast<bool>(in >> h.Seed);
  if (word == "choices") {
    h.HasChoices = static_cast<bool>(in >> h.GameMode >> h.Difficulty >> h.GraphicLevel >> h.LevelProgress[0] >>
                                     h.LevelProgress[1] >> h.LevelProgress[2] >> h.LevelProgress[3]);
    return h.HasChoices && h.GameMode >= 0 && h.GameMode <= 3 && h.Difficulty >= 0 && h.Difficulty <= 3 &&
           h.GraphicLevel >= 0 && h.GraphicLevel <= 4;
  }
  if (word == "start") {
    h.HasStart = static_cast<bool>(in >> h.StartType >> h.StartDifficulty >> h.StartLevel);
    return h.HasStart && h.StartType >= 0 && h.StartType <= 3 && h.StartDifficulty >= 0 && h.StartDifficulty <= 3 &&
           h.StartLevel >= 1 && h.StartLevel <= 61 && (h.StartLevel - 1) % 4 == 0;
  }
  if (word == "frames") return static_cast<bool>(in >> h.Frames) && h.Frames >= 0;
  return true;  // any other comment
}

}  // namespace

bool ReadRecordingHeader(const std::string& path, RecordingHeader& header, std::string& error) {
  header = RecordingHeader{};
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  std::string line;
  for (int lineNo = 1; std::getline(file, line); ++lineNo) {
    if (line.empty() || line[0] != '#') continue;
    std::istringstream in(line.substr(1));
    std::string word;
    in >> word;
    if (!ReadHeaderLine(word, in, header)) {
      error = path + ": line " + std::to_string(lineNo) + ": cannot read \"" + TextExcerpt(line) + "\"";
      return false;
    }
  }
  return true;
}

bool OpenRecording(InputRecorder& r, const std::string& path, const RecordingHeader& h, std::string& error) {
  r = InputRecorder{};
  r.File = std::fopen(path.c_str(), "wb");
  if (!r.File) {
    error = "cannot write " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  std::fprintf(r.File, "# kelvarn input recording\n# seed %" PRIu64 "\n", h.Seed);
  std::fprintf(r.File, "# choices %d %d %d %d %d %d %d\n", h.GameMode, h.Difficulty, h.GraphicLevel,
               h.LevelProgress[0], h.LevelProgress[1], h.LevelProgress[2], h.LevelProgress[3]);
  if (h.HasStart) std::fprintf(r.File, "# start %d %d %d\n", h.StartType, h.StartDifficulty, h.StartLevel);
  return true;
}

void RecordEvent(InputRecorder& r, int64_t frame, const ScriptEvent& e) {
  if (!r.File) return;
  using T = ScriptEvent::Type;
  const long long f = frame;
  switch (e.Kind) {
    case T::Move: std::fprintf(r.File, "%lld move %d %d\n", f, e.X, e.Y); break;
    case T::Down: std::fprintf(r.File, "%lld down %s\n", f, e.Right ? "right" : "left"); break;
    case T::Up: std::fprintf(r.File, "%lld up %s\n", f, e.Right ? "right" : "left"); break;
    case T::Click: std::fprintf(r.File, "%lld click %d %d\n", f, e.X, e.Y); break;
    case T::Key: std::fprintf(r.File, "%lld key %d\n", f, e.Key); break;
    case T::Hold: std::fprintf(r.File, "%lld hold %d\n", f, e.Key); break;
    case T::Release: std::fprintf(r.File, "%lld release %d\n", f, e.Key); break;
    case T::BindKey: std::fprintf(r.File, "%lld bindkey %d\n", f, e.Key); break;
    case T::BindButton: std::fprintf(r.File, "%lld bindbutton %s\n", f, PadButtonName(e.Pad)); break;
  }
}

bool CloseRecording(InputRecorder& r, int64_t frames) {
  if (!r.File) return true;
  std::fprintf(r.File, "# frames %lld\n", static_cast<long long>(frames));
  const bool ok = !std::ferror(r.File);
  return std::fclose(r.File) == 0 && ok;
}

}  // namespace kelvarn

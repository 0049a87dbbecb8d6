/*
 * Reads and writes input recordings: text files whose '#' lines form a header (seed, game choices,
 * an optional start, the frame count) and whose other lines are events, each led by its frame
 * number. OpenRecording writes the header, RecordEvent appends one line per event, and
 * CloseRecording appends the frame count and reports the first write failure kept in Error.
 * Reading parses only the header lines. Writes never stop at a failure; it surfaces when the
 * recording is closed.
 */
#include "app/input_recording.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/text_excerpt.h"
#include "persist/progress.h"

namespace kelvarn {

namespace {

bool IsLevel(int32_t level) { return level >= 1 && level <= kMaxLevel; }

bool ReadHeaderLine(const std::string& word, std::istringstream& in, RecordingHeader& h) {
  // Each Has flag is true only when every field of its line was read, so a seed that does not
  // parse fails the header.
  if (word == "seed") return h.HasSeed = static_cast<bool>(in >> h.Seed);
  if (word == "choices") {
    h.HasChoices = static_cast<bool>(in >> h.GameMode >> h.Difficulty >> h.GraphicLevel >> h.LevelProgress[0] >>
                                     h.LevelProgress[1] >> h.LevelProgress[2] >> h.LevelProgress[3]);
    // The progress becomes the level the game setup starts: a level the game has.
    return h.HasChoices && h.GameMode >= 0 && h.GameMode <= 3 && h.Difficulty >= 0 && h.Difficulty <= 3 &&
           h.GraphicLevel >= 0 && h.GraphicLevel <= 4 &&
           std::all_of(h.LevelProgress.begin(), h.LevelProgress.end(), IsLevel);
  }
  if (word == "start") {
    // Any level, as --level starts it.
    h.HasStart = static_cast<bool>(in >> h.StartType >> h.StartDifficulty >> h.StartLevel);
    return h.HasStart && h.StartType >= 0 && h.StartType <= 3 && h.StartDifficulty >= 0 && h.StartDifficulty <= 3 &&
           IsLevel(h.StartLevel);
  }
  // A negative or unreadable frame count fails the header.
  if (word == "frames") return static_cast<bool>(in >> h.Frames) && h.Frames >= 0;
  // Unknown words, and a '#' line with no word at all, are accepted as free comments.
  return true;  // any other comment
}

// The first failing write keeps its reason; a full disk fails every one after.
void Check(InputRecorder& r, int written) {
  // errno is kept when set; EIO is used when the failure left errno at zero.
  if (written < 0 && r.Error == 0) r.Error = errno != 0 ? errno : EIO;
}

}  // namespace

bool ReadRecordingHeader(const std::string& path, RecordingHeader& header, std::string& error) {
  // Reset, so flags from an earlier read never carry into this one.
  header = RecordingHeader{};
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path + " (" + std::strerror(errno) + ")";
    return false;
  }
  std::string line;
  for (int lineNo = 1; std::getline(file, line); ++lineNo) {
    // Event lines and blank lines are skipped; a '#' line is parsed with the '#' cut off.
    if (line.empty() || line[0] != '#') continue;
    std::istringstream in(line.substr(1));
    std::string word;
    in >> word;
    if (!ReadHeaderLine(word, in, header)) {
      // The line number counts every line from 1, the skipped event lines included.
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
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  r.Path = path;
  // A failed header write only sets Error: the open still succeeds and the failure is reported by
  // CloseRecording.
  Check(r, std::fprintf(r.File, "# kelvarn input recording\n# seed %" PRIu64 "\n", h.Seed));
  Check(r, std::fprintf(r.File, "# choices %d %d %d %d %d %d %d\n", h.GameMode, h.Difficulty, h.GraphicLevel,
                        h.LevelProgress[0], h.LevelProgress[1], h.LevelProgress[2], h.LevelProgress[3]));
  // The seed and choices lines are always written, the start line only when HasStart.
  if (h.HasStart)
    Check(r, std::fprintf(r.File, "# start %d %d %d\n", h.StartType, h.StartDifficulty, h.StartLevel));
  return true;
}

void RecordEvent(InputRecorder& r, int64_t frame, const ScriptEvent& e) {
  // Without an open file every event is dropped.
  if (!r.File) return;
  using T = ScriptEvent::Type;
  // Widened to long long to match the %lld format.
  const long long f = frame;
  int n = 0;
  switch (e.Kind) {
    case T::Move: n = std::fprintf(r.File, "%lld move %d %d\n", f, e.X, e.Y); break;
    case T::Down: n = std::fprintf(r.File, "%lld down %s\n", f, e.Right ? "right" : "left"); break;
    case T::Up: n = std::fprintf(r.File, "%lld up %s\n", f, e.Right ? "right" : "left"); break;
    case T::Click: n = std::fprintf(r.File, "%lld click %d %d\n", f, e.X, e.Y); break;
    case T::Key: n = std::fprintf(r.File, "%lld key %d\n", f, e.Key); break;
    case T::Hold: n = std::fprintf(r.File, "%lld hold %d\n", f, e.Key); break;
    case T::Release: n = std::fprintf(r.File, "%lld release %d\n", f, e.Key); break;
    case T::BindKey: n = std::fprintf(r.File, "%lld bindkey %d\n", f, e.Key); break;
    case T::BindButton: n = std::fprintf(r.File, "%lld bindbutton %s\n", f, PadButtonName(e.Pad)); break;
  }
  Check(r, n);
}

bool CloseRecording(InputRecorder& r, int64_t frames, std::string& error) {
  // Closing with no file open counts as success.
  if (!r.File) return true;
  Check(r, std::fprintf(r.File, "# frames %lld\n", static_cast<long long>(frames)));
  // The buffer's last bytes reach the file here, and the close reports what
  // the disk could not take.
  Check(r, std::fflush(r.File));
  // The stream's error flag catches a failure the returned counts did not show.
  if (std::ferror(r.File) && r.Error == 0) r.Error = EIO;
  Check(r, std::fclose(r.File));
  // Cleared, so a second close returns at once.
  r.File = nullptr;
  // Error holds the first failure of the whole recording, not only of the close.
  if (r.Error == 0) return true;
  error = "cannot write " + r.Path + ": " + std::strerror(r.Error);
  return false;
}

}  // namespace kelvarn

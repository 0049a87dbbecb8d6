/*
 * Turns the text of an input script into timed events. Each line loses its comment, is skipped
 * when blank, and is otherwise parsed word by word into one ScriptEvent; the finished list is then
 * put in frame order. LoadInputScript opens the file, refusing a folder before it is read, and
 * passes the stream to ParseInputScript. It puts the path in front of any line error.
 */
#include "app/input_script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/text_excerpt.h"
#include "platform/scancodes.h"

namespace kelvarn {

namespace {

// Reads the next whitespace-separated word as a whole integer in [lo, hi]. A trailing letter
// ("12x"), a value out of range, or one that stoll cannot represent all give false, and `out` is
// then left untouched.
bool ReadInt(std::istringstream& in, int64_t& out, int64_t lo, int64_t hi) {
  std::string word;
  if (!(in >> word)) return false;
  try {
    size_t used = 0;
    const long long v = std::stoll(word, &used);
    if (used != word.size() || v < lo || v > hi) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

// Parses one line that has no comment left in it. The frame comes first and must be at least 1,
// and the verb decides how many words follow.
bool ParseLine(const std::string& text, ScriptEvent& e) {
  std::istringstream in(text);
  std::string verb;
  int64_t v1 = 0, v2 = 0;
  if (!ReadInt(in, e.Frame, 1, INT64_MAX / 2) || !(in >> verb)) return false;
  if (verb == "move" || verb == "click") {
    if (!ReadInt(in, v1, -100000, 100000) || !ReadInt(in, v2, -100000, 100000)) return false;
    e.Kind = verb == "move" ? ScriptEvent::Type::Move : ScriptEvent::Type::Click;
    e.X = static_cast<int32_t>(v1);
    e.Y = static_cast<int32_t>(v2);
  } else if (verb == "down" || verb == "up") {
    std::string button;
    if (!(in >> button) || (button != "left" && button != "right")) return false;
    e.Kind = verb == "down" ? ScriptEvent::Type::Down : ScriptEvent::Type::Up;
    e.Right = button == "right";
  } else if (verb == "key" || verb == "hold" || verb == "release") {
    if (!ReadInt(in, v1, 1, 254)) return false;
    e.Kind = verb == "key" ? ScriptEvent::Type::Key
             : verb == "hold" ? ScriptEvent::Type::Hold
                              : ScriptEvent::Type::Release;
    e.Key = static_cast<int32_t>(v1);
  } else if (verb == "bindkey") {
    // A bindkey value is a scancode, so its upper bound follows kScancodeCount rather than the 254
    // that key, hold and release allow.
    if (!ReadInt(in, v1, 1, kScancodeCount - 1)) return false;
    e.Kind = ScriptEvent::Type::BindKey;
    e.Key = static_cast<int32_t>(v1);
  } else if (verb == "bindbutton") {
    std::string name;
    const auto button = (in >> name) ? PadButtonFromName(name) : std::nullopt;
    if (!button) return false;
    e.Kind = ScriptEvent::Type::BindButton;
    e.Pad = *button;
  } else {
    return false;
  }
  // Any word left after the event's own words fails the whole line, so "5 key 65 66" is an error,
  // not key 65.
  std::string extra;
  return !(in >> extra);
}

}  // namespace

bool ParseInputScript(std::istream& in, InputScript& script, std::string& error) {
  script = InputScript{};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Everything from the first '#' on is comment, so no event can contain a '#'.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // A line of only spaces, tabs or carriage returns (the blank line of a CRLF file) is skipped,
    // yet it still counts in lineNo so that later errors name the right line.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    ScriptEvent e;
    if (!ParseLine(line, e)) {
      error = "line " + std::to_string(lineNo) + ": cannot read \"" + TextExcerpt(line) + "\"";
      return false;
    }
    script.Events.push_back(e);
  }
  // stable_sort moves events written out of frame order to their frame and keeps file order within
  // a frame: lines "5 key 65", "3 move 1 1", "5 key 66" end up as frame 3, then 5 (65), then 5
  // (66).
  std::stable_sort(script.Events.begin(), script.Events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.Frame < b.Frame; });
  return true;
}

bool LoadInputScript(const std::string& path, InputScript& script, std::string& error) {
  // A folder opens like a file but reads as nothing: it would run as an empty script.
  struct stat st {};
  // Holds an errno value for the open message; zero means nothing has gone wrong so far.
  int fault = 0;
  if (::stat(path.c_str(), &st) != 0)
    fault = errno;
  else if (S_ISDIR(st.st_mode))
    fault = EISDIR;
  std::ifstream in;
  if (fault == 0) {
    in.open(path, std::ios::binary);
    // EIO gives the message a reason when errno was left at zero.
    if (!in) fault = errno != 0 ? errno : EIO;
  }
  if (fault != 0) {
    error = "cannot open " + path + " (" + std::strerror(fault) + ")";
    return false;
  }
  if (!ParseInputScript(in, script, error)) {
    error = path + ": " + error;
    return false;
  }
  // A read error partway through shows as bad() after ParseInputScript returned true for the lines
  // it did get.
  if (in.bad()) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}

}  // namespace kelvarn

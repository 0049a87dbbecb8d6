/*
 * Plays a text script onto a virtual controller, one line per frame. The constructor opens the
 * file for non-blocking reads and needs the controller already plugged in. Step runs once a frame:
 * it first lets go of a tapped button, then counts down a wait, and only then pulls lines through
 * NextLine until Play accepts one. NextLine gathers bytes in pending_ and hands out whole lines,
 * numbering them for Complain's messages.
 */
#include "platform/sdl/sdl_pad_script.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace kelvarn {

namespace {

// A line still without its newline past this many bytes is dropped, and so is the rest of it up to
// the next newline.
constexpr size_t kLongestLine = 200;
constexpr int32_t kLongestWait = 100000;

bool IsTrigger(SDL_GameControllerAxis a) {
  return a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

}  // namespace

PadScript::PadScript(const std::string& path) : path_(path) {
  // Not blocking: a named pipe opens without a writer, and a read finds
  // what has come so far.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw std::runtime_error("test pad " + path + ": " + std::strerror(errno));
  // pad_ is built before this body runs, and a constructor that throws gets no destructor, so fd_
  // is closed here by hand.
  if (!pad_.Plugged()) {
    ::close(fd_);
    throw std::runtime_error("test pad " + path + ": no virtual controller: " + SDL_GetError());
  }
}

PadScript::~PadScript() {
  if (fd_ >= 0) ::close(fd_);
}

void PadScript::Complain(int32_t number, const std::string& line, const char* why) const {
  std::fprintf(stderr, "kelvarn: test pad %s line %d: %s: %.80s\n", path_.c_str(), static_cast<int>(number), why,
               line.c_str());
}

bool PadScript::NextLine(std::string& line) {
  for (;;) {
    if (const size_t end = pending_.find('\n'); end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      ++lineNumber_;
      if (!overlong_) return true;
      overlong_ = false;  // the end of the line that was dropped
      continue;
    }
    // For example, 201 bytes with no newline are named once as too long and thrown away.
    if (pending_.size() > kLongestLine) {
      if (!overlong_) Complain(lineNumber_ + 1, pending_, "too long");  // counted when its end comes
      overlong_ = true;
      pending_.clear();
    }
    char buffer[512];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    // A non-blocking read with no data yet also ends up here, so Step plays nothing this frame and
    // tries again on the next.
    if (n <= 0) return false;  // nothing more yet (or the writer is gone; a new one may come)
    pending_.append(buffer, static_cast<size_t>(n));
  }
}

void PadScript::Step() {
  // Letting go of a tap takes a frame of its own, ahead of any wait or new line.
  if (tapped_ != SDL_CONTROLLER_BUTTON_INVALID) {
    pad_.Button(tapped_, false);
    tapped_ = SDL_CONTROLLER_BUTTON_INVALID;
    return;
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  // Comments, empty lines and lines it cannot play take no frame.
  std::string line;
  while (NextLine(line) && !Play(line)) {
  }
}

bool PadScript::Play(const std::string& line) {
  std::istringstream in(line);
  std::string word, name, rest;
  // The check on word[0] is only reached when >> read a word, so word is never empty there.
  if (!(in >> word) || word[0] == '#') return false;
  auto complain = [&](const char* why) {
    Complain(lineNumber_, line, why);
    return false;
  };
  if (word == "plug" || word == "unplug") {
    if (in >> rest) return complain("unexpected words after it");
    if (word == "unplug") {
      pad_.Unplug();
    } else {
      pad_.Plug();
      if (!pad_.Plugged()) return complain(SDL_GetError());
    }
  } else if (word == "wait") {
    int32_t frames = 0;
    if (!(in >> frames) || frames < 1 || frames > kLongestWait || (in >> rest)) return complain("not a wait");
    // With "wait 3", this frame plays the line and waitFrames_ becomes 2, which the next two Steps
    // count down.
    waitFrames_ = frames - 1;  // this frame is the first
  } else if (word == "down" || word == "up" || word == "tap") {
    const SDL_GameControllerButton b =
        in >> name ? SDL_GameControllerGetButtonFromString(name.c_str()) : SDL_CONTROLLER_BUTTON_INVALID;
    if (b == SDL_CONTROLLER_BUTTON_INVALID || (in >> rest)) return complain("not a button");
    pad_.Button(b, word != "up");
    if (word == "tap") tapped_ = b;
  } else if (word == "axis") {
    const SDL_GameControllerAxis a =
        in >> name ? SDL_GameControllerGetAxisFromString(name.c_str()) : SDL_CONTROLLER_AXIS_INVALID;
    int32_t value = 0;
    if (a == SDL_CONTROLLER_AXIS_INVALID || !(in >> value) || (in >> rest) || value > 32767 ||
        value < (IsTrigger(a) ? 0 : -32768))
      return complain("not an axis and its value");
    // A trigger's value is turned into a fraction: 32767 gives 1.0, and 16384 gives about 0.5.
    if (IsTrigger(a))
      pad_.Trigger(a, static_cast<float>(value) / 32767.0f);
    else
      pad_.Axis(a, static_cast<int16_t>(value));
  } else {
    return complain("unknown");
  }
  return true;
}

}  // namespace kelvarn

// Writing notes into a score: note names, chord symbols, melodic lines and
// drum patterns.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "synth_score.h"

namespace kelvarn::makedata::synth {

namespace {

// Every parse error in the file goes through here, so callers see one exception type,
// std::invalid_argument, whose message names the kind of error and quotes the offending text.
[[noreturn]] void BadNotation(std::string_view what, std::string_view text) {
  throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\"");
}

// Pitch class of a letter with its accidentals; `used` receives how many characters it took.
int PitchClass(std::string_view s, size_t& used) {
  // Semitones above C for each letter, indexed by the letter minus 'A'; for example 'D' is index
  // 3, which gives 2.
  constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (s.empty() || s[0] < 'A' || s[0] > 'G') BadNotation("note name", s);
  int pc = kLetters[s[0] - 'A'];
  used = 1;
  // A run of any length of '#' and lowercase 'b' is taken, so "Bb" is B flat while "BB" stops
  // after the first letter.
  while (used < s.size() && (s[used] == '#' || s[used] == 'b')) {
    pc += s[used] == '#' ? 1 : -1;
    ++used;
  }
  // The double modulo keeps the result in 0..11 even when flats push it below zero: "Cb" gives -1,
  // and (-1 % 12 + 12) % 12 is 11.
  return (pc % 12 + 12) % 12;
}

// Returns the lowest key of that pitch class that is not below floorKey; for example, pitch class
// 0 with floor 50 first gives 50 - 2 + 0 = 48, which is below 50, so the result is 60.
int AtOrAbove(int pitchClass, int floorKey) {
  int key = floorKey - ((floorKey % 12 + 12) % 12) + pitchClass;
  if (key < floorKey) key += 12;
  return key;
}

}  // namespace

int KeyOf(std::string_view name) {
  size_t used = 0;
  const int pc = PitchClass(name, used);
  const std::string octave(name.substr(used));
  char* end = nullptr;
  const long o = std::strtol(octave.c_str(), &end, 10);
  // The octave must be the whole rest of the name: an empty rest fails here, and trailing text
  // such as "C4x" leaves end pointing at 'x'.
  if (octave.empty() || *end != 0 || o < -1 || o > 9) BadNotation("note name", name);
  const int key = 12 * (static_cast<int>(o) + 1) + pc;
  if (key < 0 || key > 127) BadNotation("note out of range", name);
  return key;
}

// Only the root letter and its accidentals are read, so any chord quality after them is ignored.
int RootKey(std::string_view symbol, int floorKey) {
  size_t used = 0;
  return AtOrAbove(PitchClass(symbol, used), floorKey);
}

std::vector<int> ChordKeys(std::string_view symbol, int floorKey) {
  size_t used = 0;
  const int root = PitchClass(symbol, used);
  // The quality is everything after the root and must match one of the spellings below exactly;
  // anything else throws.
  const std::string_view quality = symbol.substr(used);
  std::vector<int> intervals;
  if (quality.empty()) intervals = {0, 4, 7};
  else if (quality == "m") intervals = {0, 3, 7};
  else if (quality == "7") intervals = {0, 4, 7, 10};
  else if (quality == "m7") intervals = {0, 3, 7, 10};
  else if (quality == "maj7") intervals = {0, 4, 7, 11};
  else if (quality == "sus4") intervals = {0, 5, 7};
  else if (quality == "sus2") intervals = {0, 2, 7};
  else if (quality == "5") intervals = {0, 7};
  else BadNotation("chord symbol", symbol);
  std::vector<int> keys;
  // Each chord tone is placed on its own at or above floorKey and then sorted, giving a close
  // voicing within the octave above the floor: "G" with floor 60 places G at 67, B at 71 and D at
  // 62, then sorts them to {62, 67, 71}.
  for (int i : intervals) keys.push_back(AtOrAbove((root + i) % 12, floorKey));
  std::sort(keys.begin(), keys.end());
  return keys;
}

void ScoreWriter::Note(uint8_t channel, double beat, double length, int key, int velocity) {
  // The velocity gets a random offset from noise_ that is truncated to an int, so repeated notes
  // differ slightly.
  const int v = velocity + static_cast<int>(noise_.Range(-5.0f, 5.0f));
  // The key is clamped to the MIDI range, and the velocity is kept at 1 or above because a MIDI
  // note-on with velocity 0 acts as a note-off.
  score_.Notes.push_back({beat, length, channel, static_cast<uint8_t>(std::clamp(key, 0, 127)),
                          static_cast<uint8_t>(std::clamp(v, 1, 127))});
}

// Tokens are "name:length" in beats, separated by spaces; "|" bar marks and doubled spaces are
// skipped, and "r" is a rest. The return value is the beat after the last token, so lines can be
// chained: "C4:1 | r:0.5 E4:0.5" from beat 0 plays C4 at 0 and E4 at 1.5, then returns 2.
double ScoreWriter::Line(uint8_t channel, double beat, std::string_view line, int velocity, int transpose) {
  size_t pos = 0;
  while (pos < line.size()) {
    // On the last token find returns npos, and min turns it into the line's end; pos then passes
    // the size and the loop ends.
    const size_t end = std::min(line.find(' ', pos), line.size());
    const std::string_view token = line.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty() || token == "|") continue;
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) BadNotation("note without a length", token);
    const std::string lengthText(token.substr(colon + 1));
    char* stop = nullptr;
    const double length = std::strtod(lengthText.c_str(), &stop);
    // strtod must consume the whole text and give a positive length; for "C4:" it parses nothing,
    // so the length is 0 and the token is rejected.
    if (*stop != 0 || length <= 0) BadNotation("note length", token);
    const std::string_view name = token.substr(0, colon);
    // Notes sound for 94% of their length, so repeated keys are separated by a short gap. The
    // transpose is added after KeyOf has checked the range and is bounded only by the clamp in
    // Note.
    if (name != "r") Note(channel, beat, length * 0.94, KeyOf(name) + transpose, velocity);
    beat += length;
  }
  return beat;
}

void ScoreWriter::Chord(uint8_t channel, double beat, double length, const std::vector<int>& keys, int velocity) {
  for (int k : keys) Note(channel, beat, length, k, velocity);
}

// There are up to 16 steps, one every 0.25 beat. '.' is silent, 'X' is accented (+22), 'o' is a
// ghost note (-30), and any other character plays at the given velocity; "X..o" strikes at +0 and
// +0.75 beats.
void ScoreWriter::Drums(double barBeat, uint8_t key, std::string_view steps, int velocity) {
  for (size_t i = 0; i < steps.size() && i < 16; ++i) {
    const char c = steps[i];
    if (c == '.') continue;
    const int v = c == 'X' ? velocity + 22 : c == 'o' ? velocity - 30 : velocity;
    Note(kDrumChannel, barBeat + 0.25 * static_cast<double>(i), 0.2, key, v);
  }
}

}  // namespace kelvarn::makedata::synth

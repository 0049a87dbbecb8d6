#pragma once
// The game's music as notes: a looping score of General MIDI parts, the tools
// to write one, its rendering through a General MIDI soundfont, and the Ogg
// Vorbis encoding of the result.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "synth.h"

namespace kelvarn::makedata::synth {

constexpr int kMusicRate = 44100;
constexpr uint8_t kDrumChannel = 9;

// General MIDI drum keys used by the scores.
enum Drum : uint8_t {
  kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kTomLow = 41, kHatClosed = 42, kTomMid = 45,
  kHatOpen = 46, kTomHigh = 48, kCrash = 49, kRide = 51, kTambourine = 54, kShaker = 70,
};

struct ScoreNote {
  double Beat;    // start, in beats from the top of the loop
  double Length;  // in beats
  uint8_t Channel;
  uint8_t Key;       // MIDI key
  uint8_t Velocity;  // 1..127
};

struct ScorePart {
  uint8_t Channel;
  uint8_t Program;  // General MIDI program, 0-based; ignored on the drum channel
  uint8_t Volume;   // controller 7
  uint8_t Pan;      // controller 10, 64 centre
  uint8_t Reverb;   // controller 91
  uint8_t Chorus;   // controller 93
};

struct Score {
  double Tempo = 120;       // beats per minute
  double LoopBeats = 0;     // the loop's length; nothing sounds past it but release tails
  std::vector<ScorePart> Parts;
  std::vector<ScoreNote> Notes;

  double Seconds(double beats) const { return beats * 60.0 / Tempo; }
};

// Writes notes into a score, with a little human unevenness in the velocities.
class ScoreWriter {
 public:
  ScoreWriter(Score& score, uint64_t seed) : score_(score), noise_(seed) {}

  void Note(uint8_t channel, double beat, double length, int key, int velocity);
  // A line written as "D5:1 A4:.5 r:.5 F#5:2", lengths in beats; returns the beat after it.
  double Line(uint8_t channel, double beat, std::string_view line, int velocity, int transpose = 0);
  // Several keys struck together.
  void Chord(uint8_t channel, double beat, double length, const std::vector<int>& keys, int velocity);
  // A drum pattern over one bar of 16 steps: 'X' accented, 'x' normal, 'o' soft, '.' silent.
  void Drums(double barBeat, uint8_t key, std::string_view steps, int velocity);

 private:
  Score& score_;
  Noise noise_;
};

// MIDI key of a note name such as "C4" (60), "F#5", "Bb3"; throws on a bad name.
int KeyOf(std::string_view name);

// A chord by its symbol, "Dm", "Bb", "A", "Esus4", "G7", "Cmaj7": the keys of a
// close voicing whose lowest tone lies at or above `floorKey`.
std::vector<int> ChordKeys(std::string_view symbol, int floorKey);
// The root of a chord symbol as a key at or above `floorKey`.
int RootKey(std::string_view symbol, int floorKey);

Score ComposeGameTheme(uint64_t seed);  // track "1": in the game, driving
Score ComposeMenuTheme(uint64_t seed);  // track "2": the menus, calm

struct Stereo {
  Buffer Left, Right;
};

// Renders the score through the General MIDI soundfont into exactly one loop,
// whose end flows into its start: the tails of the loop's last notes sound at
// its beginning, as they would on the second time round.
Stereo RenderScore(const Score& score, const std::string& soundFontPath);

// The General MIDI soundfont the music is rendered with: Debian's TimGM6mb,
// or the file KELVARN_SOUNDFONT names.
std::string SoundFontPath();

// Ogg Vorbis at the given quality (-0.1..1); the stream serial is fixed so
// that the bytes are the same on every run.
std::vector<uint8_t> EncodeOggVorbis(const Stereo& audio, float quality, int serial);

}  // namespace kelvarn::makedata::synth

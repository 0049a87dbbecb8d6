// Track "1", played in the game: D minor, 140 beats a minute, 48 bars. A
// drum-and-bass drive under a brass theme, a second theme on strings, a
// bridge, a half-time breakdown that builds, and the theme again; the last
// bar stands on A major so that the loop falls back into D minor.
#include <array>
#include <string_view>

#include "synth_score.h"

namespace kelvarn::makedata::synth {

namespace {

// Channel numbers tie the notes below to the instruments set in score.Parts by ComposeGameTheme.
enum Channel : uint8_t { kBrass = 0, kStrings = 1, kGuitar = 2, kBass = 3, kSynth = 4, kTimpani = 5 };

using Progression = std::array<const char*, 8>;
// One chord per bar for an eight-bar section; each progression ends on A.
constexpr Progression kVerse = {"Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A"};
constexpr Progression kSecond = {"Gm", "Dm", "Bb", "F", "Gm", "Dm", "Bb", "A"};
constexpr Progression kBridge = {"Bb", "C", "Am", "Dm", "Bb", "C", "Gm", "A"};
constexpr Progression kBreak = {"Dm", "Bb", "Gm", "A", "Dm", "Bb", "Gm", "A"};

// Melody lines, eight bars each, with bars split by "|"; each token is a pitch and a length in
// beats, and each bar's lengths add up to kBar.
constexpr const char* kTheme =
    "D5:1 A4:.5 D5:.5 F5:1 E5:.5 D5:.5 | A5:1.5 G5:.5 F5:1 E5:1 | F5:1.5 G5:.5 F5:1 D5:1 | "
    "E5:1.5 F5:.5 G5:1 E5:1 | D5:1 A4:.5 D5:.5 F5:1 A5:1 | D6:2 C6:1 A5:1 | Bb5:1.5 A5:.5 G5:1 F5:1 | "
    "E5:2 C#5:1 E5:1";
constexpr const char* kSecondTheme =
    "G5:1.5 A5:.5 Bb5:1 G5:1 | A5:1.5 F5:.5 D5:2 | D5:1 F5:1 Bb5:1 A5:1 | A5:2 C6:1 A5:1 | "
    "Bb5:1.5 A5:.5 G5:1 D6:1 | A5:1.5 G5:.5 F5:1 D5:1 | G5:1 F5:1 D5:1 Bb4:1 | C#5:2 E5:1 A5:1";
constexpr const char* kBridgeTheme =
    "D5:3 F5:1 | E5:3 G5:1 | E5:2 C5:2 | D5:2 F5:1 A5:1 | Bb5:3 A5:1 | G5:2 E5:2 | "
    "G5:1.5 F5:.5 D5:1 Bb4:1 | C#5:2 E5:2";

// Beats per bar; every position below is in beats from the start of the track.
constexpr double kBar = 4;

enum class Groove { Straight, Busy, Ride, Toms, HalfTime };

// Each step string has 16 steps over the bar's four beats, a quarter beat apiece. On a fill bar
// only steps 0 to 7, the first two beats, of the groove play, and the toms roll through steps 8 to
// 15.
void DrumBar(ScoreWriter& w, double b, Groove g, bool fill) {
  // before a fill only the first half of the groove plays
  auto drums = [&](uint8_t key, std::string_view steps, int velocity) {
    w.Drums(b, key, fill ? steps.substr(0, 8) : steps, velocity);
  };
  switch (g) {
    case Groove::Straight:
      drums(kKick, "X.....x...x.x...", 92);
      drums(kSnare, "....X.......X...", 95);
      drums(kHatClosed, "x.o.x.o.x.o.x.o.", 72);
      break;
    case Groove::Busy:
      drums(kKick, "X.....x...x.x..x", 92);
      drums(kSnare, "....X.......X...", 98);
      drums(kHatClosed, "xoooxoooxoooxooo", 70);
      break;
    case Groove::Ride:
      drums(kKick, "X.....x...x.x...", 92);
      drums(kSnare, "....X.......X..o", 98);
      drums(kRide, "x.x.x.x.x.x.x.x.", 72);
      break;
    case Groove::Toms:
      drums(kKick, "X...x...X...x...", 95);
      drums(kSnare, "....X.......X...", 95);
      drums(kTomLow, "..x.......x...x.", 80);
      drums(kTomMid, "......x.......x.", 75);
      drums(kHatClosed, "o.o.o.o.o.o.o.o.", 70);
      break;
    case Groove::HalfTime:
      drums(kKick, "X.........x.....", 85);
      drums(kSnare, "........X.......", 90);
      drums(kHatClosed, "x.o.x.o.x.o.x.o.", 55);
      break;
  }
  if (fill) {  // the second half of the bar rolls down the toms instead
    w.Drums(b, kSnare, "........xx......", 90);
    w.Drums(b, kTomHigh, "..........xx....", 92);
    w.Drums(b, kTomMid, "............xx..", 95);
    w.Drums(b, kTomLow, "..............xX", 98);
  }
}

// Outside half time, eight eighth notes on the root, its octave (+12) and its fifth (+7), with the
// on-beat notes louder (100 against 88).
void BassBar(ScoreWriter& w, double b, const char* chord, bool halfTime) {
  const int r = RootKey(chord, 33);
  if (halfTime) {
    w.Note(kBass, b, 2.4, r, 95);
    w.Note(kBass, b + 2.5, 1, r, 85);
    w.Note(kBass, b + 3.5, 0.45, r + 7, 85);
    return;
  }
  constexpr int kSteps[] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int i = 0; i < 8; ++i) w.Note(kBass, b + 0.5 * i, 0.42, r + kSteps[i], i % 2 ? 88 : 100);
}

// Power chord of root, fifth and octave; the hits on beats 0 and 2 are accented.
void GuitarBar(ScoreWriter& w, double b, const char* chord, bool sustained) {
  const int r = RootKey(chord, 40);
  const std::vector<int> power = {r, r + 7, r + 12};
  if (sustained) {
    w.Chord(kGuitar, b, 2.9, power, 88);
    w.Chord(kGuitar, b + 3, 0.9, power, 80);
    return;
  }
  constexpr double kHits[] = {0, 0.75, 1.5, 2, 2.75, 3.5};
  for (double h : kHits) w.Chord(kGuitar, b + h, 0.3, power, h == 0 || h == 2 ? 92 : 80);
}

// Adds the first key an octave up, so kOrder's index 3 needs ChordKeys to return at least three
// keys. The pattern plays 16 sixteenth notes up and down these four keys.
void ArpeggioBar(ScoreWriter& w, double b, const char* chord, int velocity) {
  std::vector<int> keys = ChordKeys(chord, 62);
  keys.push_back(keys[0] + 12);
  constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 1};
  for (int i = 0; i < 16; ++i) w.Note(kSynth, b + 0.25 * i, 0.22, keys[static_cast<size_t>(kOrder[i])], velocity);
}

}  // namespace

Score ComposeGameTheme(uint64_t seed) {
  Score score;
  score.Tempo = 140;
  // 48 bars of 4 beats make a 192-beat loop; the six sections of eight bars fill it exactly.
  score.LoopBeats = 48 * kBar;
  score.Parts = {
      {kBrass, 61, 127, 60, 50, 20},  {kStrings, 48, 88, 36, 70, 30}, {kGuitar, 30, 80, 92, 30, 10},
      {kBass, 34, 104, 64, 10, 0},    {kSynth, 81, 100, 80, 50, 40},  {kTimpani, 47, 92, 64, 60, 0},
      {kDrumChannel, 0, 96, 64, 35, 0},
  };
  ScoreWriter w(score, seed);

  enum class Guitar { Chugging, Held, Silent };
  struct Section {
    int FirstBar;
    const Progression* Chords;
    Groove Drums;
    const char* BrassLine;    // null: no brass
    const char* StringsLine;  // null: the strings hold the chords
    int StringsTranspose;
    Guitar GuitarPart;
    bool Arpeggio;
  };
  const Section sections[] = {
      {0, &kVerse, Groove::Straight, nullptr, nullptr, 0, Guitar::Chugging, false},
      {8, &kVerse, Groove::Busy, kTheme, nullptr, 0, Guitar::Chugging, false},
      {16, &kSecond, Groove::Ride, nullptr, kSecondTheme, 0, Guitar::Chugging, false},
      {24, &kBridge, Groove::Toms, kBridgeTheme, nullptr, 0, Guitar::Held, true},
      {32, &kBreak, Groove::HalfTime, nullptr, nullptr, 0, Guitar::Silent, true},
      {40, &kVerse, Groove::Busy, kTheme, kTheme, -12, Guitar::Chugging, false},
  };
  for (const Section& s : sections) {
    const double top = s.FirstBar * kBar;
    const bool breakdown = s.Drums == Groove::HalfTime;
    // Every section opens with a crash and a timpani stroke on its first chord's root, both softer
    // in the breakdown.
    w.Drums(top, kCrash, "X...............", breakdown ? 70 : 100);
    w.Note(kTimpani, top, 1, RootKey((*s.Chords)[0], 38), breakdown ? 80 : 105);
    if (s.BrassLine) w.Line(kBrass, top, s.BrassLine, 100);
    // A transposed strings line is the last section's octave-down doubling of the brass theme and
    // plays softer, at 88 against 96.
    if (s.StringsLine) w.Line(kStrings, top, s.StringsLine, s.StringsTranspose ? 88 : 96, s.StringsTranspose);
    for (int i = 0; i < 8; ++i) {
      const double b = top + i * kBar;
      const char* chord = (*s.Chords)[static_cast<size_t>(i)];
      const bool last = i == 7;
      // Strings hold the chords only when they have no line of their own, and louder in the
      // breakdown, where the guitar is silent.
      if (!s.StringsLine) w.Chord(kStrings, b, kBar, ChordKeys(chord, 57), breakdown ? 70 : 58);
      BassBar(w, b, chord, breakdown);
      if (s.GuitarPart != Guitar::Silent) GuitarBar(w, b, chord, s.GuitarPart == Guitar::Held);
      // In the breakdown the arpeggio swells from 70 in bar 0 to 98 in bar 7.
      if (s.Arpeggio) ArpeggioBar(w, b, chord, breakdown ? 70 + 4 * i : 80);
      if (breakdown && last) {  // a snare roll swelling back into the theme
        // The roll runs 16 snare notes from velocity 50 to 110 with timpani eighths from 60 to
        // 102, taking the place of the groove in that bar.
        for (int k = 0; k < 16; ++k) w.Note(kDrumChannel, b + 0.25 * k, 0.2, kSnare, 50 + 4 * k);
        for (int k = 0; k < 8; ++k) w.Note(kTimpani, b + 0.5 * k, 0.45, RootKey(chord, 38), 60 + 6 * k);
      } else {
        // Bar 7 of every other section ends in a tom fill.
        DrumBar(w, b, s.Drums, last);
      }
    }
  }
  return score;
}

}  // namespace kelvarn::makedata::synth

// Track "2", played in the menus: A minor, 80 beats a minute, 32 bars. Harp
// arpeggios rolling like a swell under slow strings; a flute sings the theme,
// a horn answers with a second one, and the flute returns with the theme
// ornamented. The last bar stands on E major and falls back into A minor.
#include <array>

#include "synth_score.h"

namespace kelvarn::makedata::synth {

namespace {

enum Channel : uint8_t { kFlute = 0, kStrings = 1, kHarp = 2, kBass = 3, kHorn = 4 };

using Progression = std::array<const char*, 8>;
constexpr Progression kTheme = {"Am", "F", "C", "G", "Am", "F", "G", "E"};
constexpr Progression kAnswer = {"F", "G", "Em", "Am", "Dm", "G", "C", "E"};

constexpr const char* kFluteTheme =
    "E5:1.5 D5:.5 C5:1 B4:.5 C5:.5 | A4:2 C5:1 F5:1 | E5:2 G5:1 E5:1 | D5:3 r:1 | "
    "E5:1.5 D5:.5 C5:1 E5:1 | A5:2 G5:1 F5:1 | D5:1.5 E5:.5 D5:1 B4:1 | B4:2 G#4:1 B4:1";
constexpr const char* kHornAnswer =
    "C5:2 A4:1 C5:1 | D5:2 B4:1 D5:1 | E5:1.5 D5:.5 B4:2 | C5:3 A4:1 | F5:2 E5:1 D5:1 | "
    "D5:1.5 C5:.5 B4:2 | C5:1 E5:1 G5:1 E5:1 | E5:2 D5:1 B4:1";
constexpr const char* kFluteReturn =
    "E5:1 A5:.5 G5:.5 E5:1 C5:.5 D5:.5 | C5:1 A4:1 F5:1.5 E5:.5 | E5:1 G5:1 C6:1 G5:1 | "
    "B5:2 A5:.5 G5:.5 D5:1 | E5:1.5 D5:.5 C5:1 E5:1 | A5:1.5 B5:.5 C6:1 A5:1 | G5:1.5 F5:.5 E5:1 D5:1 | E5:4";

constexpr double kBar = 4;

int ThirdAbove(const char* chord) {
  const std::string_view s(chord);
  return s.size() > 1 && s.back() == 'm' ? 3 : 4;
}

void HarpBar(ScoreWriter& w, double b, const char* chord, int velocity) {
  const int r = RootKey(chord, 45);
  const int third = ThirdAbove(chord);
  const int up[] = {r, r + 7, r + 12, r + 12 + third, r + 19, r + 12 + third, r + 12, r + 7};
  for (int i = 0; i < 8; ++i) w.Note(kHarp, b + 0.5 * i, 1.4, up[i], i == 0 ? velocity + 8 : velocity);
}

void BassBar(ScoreWriter& w, double b, const char* chord, bool moving) {
  const int r = RootKey(chord, 33);
  if (!moving) {
    w.Note(kBass, b, 3.9, r, 78);
    return;
  }
  w.Note(kBass, b, 2.4, r, 82);
  w.Note(kBass, b + 2.5, 1, r + 7, 70);
  w.Note(kBass, b + 3.5, 0.45, r + 12, 66);
}

void DrumBar(ScoreWriter& w, double b, bool full) {
  w.Drums(b, kShaker, "x.o.x.o.x.o.x.o.", 45);
  w.Drums(b, kKick, "x.......x.....o.", 58);
  if (full) {
    w.Drums(b, kSideStick, "....x.......x...", 50);
    w.Drums(b, kRide, "o...o...o...o...", 45);
  }
}

}  // namespace

Score ComposeMenuTheme(uint64_t seed) {
  Score score;
  score.Tempo = 80;
  score.LoopBeats = 32 * kBar;
  score.Parts = {
      {kFlute, 73, 100, 72, 80, 30}, {kStrings, 49, 80, 44, 95, 40}, {kHarp, 46, 88, 86, 75, 20},
      {kBass, 32, 92, 60, 40, 0},     {kHorn, 60, 80, 40, 85, 20},   {kDrumChannel, 0, 90, 64, 50, 0},
  };
  ScoreWriter w(score, seed);

  struct Section {
    int FirstBar;
    const Progression* Chords;
    uint8_t Lead;
    const char* Melody;  // null: the harp and strings alone
    int Transpose;
    bool Drums, FullDrums;
  };
  const Section sections[] = {
      {0, &kTheme, kFlute, nullptr, 0, false, false},
      {8, &kTheme, kFlute, kFluteTheme, 0, true, false},
      {16, &kAnswer, kHorn, kHornAnswer, -12, true, true},
      {24, &kTheme, kFlute, kFluteReturn, 0, true, true},
  };
  for (const Section& s : sections) {
    const double top = s.FirstBar * kBar;
    if (s.Melody) w.Line(s.Lead, top, s.Melody, s.Lead == kHorn ? 84 : 88, s.Transpose);
    for (int i = 0; i < 8; ++i) {
      const double b = top + i * kBar;
      const char* chord = (*s.Chords)[static_cast<size_t>(i)];
      w.Chord(kStrings, b, kBar, ChordKeys(chord, 55), s.Melody ? 58 : 66);
      HarpBar(w, b, chord, s.Melody ? 60 : 68);
      BassBar(w, b, chord, s.Drums);
      if (s.Drums) DrumBar(w, b, s.FullDrums);
      // the horn holds the chord's middle tone under the returning flute
      if (s.FirstBar == 24) w.Note(kHorn, b, 3.8, ChordKeys(chord, 53)[1], 62);
    }
  }
  return score;
}

}  // namespace kelvarn::makedata::synth

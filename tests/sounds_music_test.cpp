/*
 * Checks the music side: note and chord naming in `synth`, the shape of the composed scores, and
 * the two Ogg Vorbis tracks. `Tracks` takes tracks "1" and "2" from `m2data.dat` when it exists
 * and otherwise generates them. `DecodedTracks` decodes both once with libvorbisfile through the
 * in-memory callbacks built on `MemoryFile`. The listening tests check channels, rate, length
 * against the score's loop, peak, loudness per second and the loop seam. The last test regenerates
 * the tracks and compares bytes, which ties the archive to the generator.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "assets/archive.h"
#include "makedata.h"
#include "synth_score.h"

using namespace kelvarn;
using namespace kelvarn::makedata;

namespace {

// A read cursor over a byte vector it does not own; the vector must outlive any decoder that uses
// the callbacks.
struct MemoryFile {
  const std::vector<uint8_t>* Bytes;
  size_t At = 0;
};

// Behaves like `fread`: copies up to `size * count` bytes, cut to what remains after `At`, and
// returns whole items. At the end it returns 0, which libvorbisfile takes as end of stream, and a
// zero `size` returns 0 instead of dividing by it.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  const size_t n = std::min(size * count, f->Bytes->size() - f->At);
  std::memcpy(out, f->Bytes->data() + f->At, n);
  f->At += n;
  return size ? n / size : 0;
}

// Behaves like `fseek`, with SEEK_SET, SEEK_CUR or SEEK_END as the base. A target before the start
// or past the end returns -1 and leaves the cursor where it was.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(f->At)
                                                                   : static_cast<int64_t>(f->Bytes->size());
  const int64_t to = base + offset;
  if (to < 0 || to > static_cast<int64_t>(f->Bytes->size())) return -1;
  f->At = static_cast<size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->At); }

// The decoded PCM as floats, one vector per channel, with `Left` and `Right` always the same
// length.
struct Decoded {
  int Channels = 0;
  long Rate = 0;
  // Taken from the stream header, so the tests can compare it against the frames actually decoded.
  int64_t Frames = 0;         // as the stream declares it
  std::vector<float> Left, Right;
};

// Decodes a whole track from memory with libvorbisfile, as the game streams it.
Decoded Decode(const std::vector<uint8_t>& bytes) {
  MemoryFile file{&bytes};
  OggVorbis_File vf;
  // The fields are read, seek, close and tell in that order; close is null because the bytes
  // belong to the caller.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  // Any nonzero result means the bytes are not a Vorbis stream libvorbisfile can open, and `vf` is
  // not set up.
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) throw std::runtime_error("not Ogg Vorbis");
  Decoded d;
  // Link -1 asks for the current bitstream's info; for `ov_pcm_total` it means the whole stream.
  const vorbis_info* info = ov_info(&vf, -1);
  d.Channels = info->channels;
  d.Rate = info->rate;
  d.Frames = ov_pcm_total(&vf, -1);
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // Returns up to 4096 frames per channel in `pcm[channel]`, 0 at the end of the stream, or a
    // negative error.
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    // The decoder is cleared before throwing so its buffers are released.
    if (n < 0) {
      ov_clear(&vf);
      throw std::runtime_error("damaged Vorbis stream");
    }
    if (n == 0) break;
    d.Left.insert(d.Left.end(), pcm[0], pcm[0] + n);
    // Mono streams copy channel 0 into `Right` as well, keeping both vectors in step.
    d.Right.insert(d.Right.end(), pcm[d.Channels > 1 ? 1 : 0], pcm[d.Channels > 1 ? 1 : 0] + n);
  }
  ov_clear(&vf);
  return d;
}

std::filesystem::path DataDir() {
  if (const char* dir = std::getenv("KELVARN_DATA_DIR"); dir && *dir) return dir;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The tracks as the build wrote them into m2data.dat (made afresh when the
// file is not there); the determinism test below ties the two together.
const std::vector<DataEntry>& Tracks() {
  // Built once on first use. Names "1" and "2" are read in that order, matching the order
  // `MakeMusicEntries` is expected to give.
  static const std::vector<DataEntry> entries = [] {
    const std::filesystem::path path = DataDir() / "m2data.dat";
    if (!std::filesystem::exists(path)) return MakeMusicEntries(kSeed);
    Archive archive;
    archive.Open(path.string());
    std::vector<DataEntry> read;
    for (const char* name : {"1", "2"}) {
      read.push_back({name, {}});
      archive.Read(name, read.back().Bytes);
    }
    return read;
  }();
  return entries;
}

// Both tracks decoded once for all the tests that listen to them.
const std::vector<Decoded>& DecodedTracks() {
  // Indexes entries 0 and 1, so `Tracks` must hold at least two; a stream that fails to decode
  // throws from here.
  static const std::vector<Decoded> decoded = {Decode(Tracks()[0].Bytes), Decode(Tracks()[1].Bytes)};
  return decoded;
}

// Mean square over `count` samples from `from`, in dB. A full-scale sine of amplitude 1 gives
// about -3 dB, and the 1e-20 floor keeps silence at -200 dB instead of minus infinity.
double RmsDb(const std::vector<float>& v, size_t from, size_t count) {
  double s = 0;
  for (size_t i = from; i < from + count; ++i) s += static_cast<double>(v[i]) * v[i];
  return 10 * std::log10(std::max(s / static_cast<double>(count), 1e-20));
}

}  // namespace

// Keys follow the MIDI numbering implied by the table: C4 is 60, A4 is 69, each octave adds 12,
// and the range runs from 11 (B-1) to 127 (G9).
TEST(SoundsMusic, NotesAndChordsAreNamedAsMusiciansWriteThem) {
  const struct {
    const char* Name;
    int Key;
  } notes[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb3", 58}, {"C#5", 73}, {"B-1", 11}, {"G9", 127}};
  for (const auto& n : notes) EXPECT_EQ(synth::KeyOf(n.Name), n.Key) << n.Name;
  // Rejected names: H as a letter, a missing octave, octave 10, lower case, G#9 (one above 127)
  // and an unknown accidental.
  for (const char* bad : {"H4", "C", "C10", "c4", "G#9", "Cx4"}) EXPECT_THROW(synth::KeyOf(bad), std::invalid_argument) << bad;
  // Each chord tone is placed at the lowest key at or above the given key, so Dm from 57 gives A3,
  // D4, F4 rather than D, F, A in root order.
  EXPECT_EQ(synth::ChordKeys("Dm", 57), (std::vector<int>{57, 62, 65}));  // A3 D4 F4
  EXPECT_EQ(synth::ChordKeys("A", 57), (std::vector<int>{57, 61, 64}));   // A3 C#4 E4
  EXPECT_EQ(synth::ChordKeys("Bb", 57), (std::vector<int>{58, 62, 65}));  // Bb3 D4 F4
  EXPECT_EQ(synth::ChordKeys("G7", 55), (std::vector<int>{55, 59, 62, 65}));
  // The root goes to the lowest matching key at or above 33: for D that is 38.
  EXPECT_EQ(synth::RootKey("Dm", 33), 38);
  EXPECT_THROW(synth::ChordKeys("Ddim", 57), std::invalid_argument);
}

TEST(SoundsMusic, ScoresStartEveryNoteInsideTheLoopAndUseSetUpParts) {
  for (const synth::Score& score : {synth::ComposeGameTheme(kSeed), synth::ComposeMenuTheme(kSeed)}) {
    // The loop, converted to seconds, must last between one and two minutes.
    const double seconds = score.Seconds(score.LoopBeats);
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 120);
    ASSERT_FALSE(score.Notes.empty());
    for (const synth::ScoreNote& n : score.Notes) {
      ASSERT_GE(n.Beat, 0);
      // Every note must start inside the loop; its channel must belong to a part so that an
      // instrument plays it.
      ASSERT_LT(n.Beat, score.LoopBeats);
      // a note may ring on past the end (the rendering carries it into the start), but not for long
      ASSERT_LE(n.Beat + n.Length, score.LoopBeats + 2);
      ASSERT_TRUE(std::any_of(score.Parts.begin(), score.Parts.end(),
                              [&](const synth::ScorePart& p) { return p.Channel == n.Channel; }))
          << "channel " << int(n.Channel) << " has no instrument";
    }
  }
}

TEST(SoundsMusic, BothTracksDecodeAtTheirLoopLength) {
  const auto& tracks = Tracks();
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].Name, "1");
  EXPECT_EQ(tracks[1].Name, "2");
  // The menu score here is composed with `kSeed + 1`, which sets the loop length the second track
  // is held to.
  const synth::Score scores[] = {synth::ComposeGameTheme(kSeed), synth::ComposeMenuTheme(kSeed + 1)};
  for (size_t t = 0; t < 2; ++t) {
    SCOPED_TRACE(tracks[t].Name);
    const Decoded& d = DecodedTracks()[t];
    EXPECT_EQ(d.Channels, 2);
    EXPECT_EQ(d.Rate, 44100);
    // Expected frames are the loop's seconds × 44100, rounded; a 90 s loop would give 3969000.
    // Both the declared count and the decoded count must equal it.
    const int64_t expected = std::llround(scores[t].Seconds(scores[t].LoopBeats) * 44100);
    EXPECT_EQ(d.Frames, expected);
    EXPECT_EQ(static_cast<int64_t>(d.Left.size()), expected);
  }
}

TEST(SoundsMusic, TracksAreLevelledUnclippedAndNeverFallSilent) {
  for (size_t t = 0; t < 2; ++t) {
    SCOPED_TRACE(Tracks()[t].Name);
    const Decoded& d = DecodedTracks()[t];
    float peak = 0;
    // The peak is taken across both channels at every frame.
    for (size_t i = 0; i < d.Left.size(); ++i) peak = std::max({peak, std::fabs(d.Left[i]), std::fabs(d.Right[i])});
    EXPECT_LT(peak, 0.95f);
    const double overall = RmsDb(d.Left, 0, d.Left.size());
    // Loudness is measured on the left channel only and must sit between -24 and -14 dB RMS.
    EXPECT_GT(overall, -24);
    EXPECT_LT(overall, -14);
    const size_t second = static_cast<size_t>(d.Rate);
    // Steps one whole second (`Rate` samples) at a time; a trailing part-second shorter than that
    // is not checked.
    for (size_t at = 0; at + second <= d.Left.size(); at += second) {
      EXPECT_GT(RmsDb(d.Left, at, second), -40) << "quiet second at " << at / second << " s";
    }
  }
}

TEST(SoundsMusic, TheLoopSeamKeepsTheLevelAndHasNoStep) {
  for (size_t t = 0; t < 2; ++t) {
    SCOPED_TRACE(Tracks()[t].Name);
    const Decoded& d = DecodedTracks()[t];
    // At 44100 Hz the window is 11025 samples.
    const size_t window = static_cast<size_t>(d.Rate / 4);  // a quarter of a second each side of the seam
    const size_t n = d.Left.size();
    // The last and first quarter-seconds must be within 6 dB of each other, so the level does not
    // jump when the loop restarts.
    EXPECT_NEAR(RmsDb(d.Left, n - window, window), RmsDb(d.Left, 0, window), 6.0);
    // the very ends meet near silence, so even a gap between two plays cannot click
    EXPECT_LT(std::fabs(d.Left.back() - d.Left.front()), 0.02f);
    // Along with the left-channel check above, the first and last samples of each channel must
    // differ by less than 0.02.
    EXPECT_LT(std::fabs(d.Right.back() - d.Right.front()), 0.02f);
  }
}

// When `Tracks` came from `m2data.dat`, this proves the built file matches the generator; when it
// was generated, this proves generation repeats byte for byte.
TEST(SoundsMusic, MakingTheTracksAgainGivesTheSameBytes) {
  const std::vector<DataEntry> again = MakeMusicEntries(kSeed);
  ASSERT_EQ(again.size(), Tracks().size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].Name, Tracks()[i].Name);
    EXPECT_TRUE(again[i].Bytes == Tracks()[i].Bytes) << "track " << again[i].Name << " differs";
  }
}

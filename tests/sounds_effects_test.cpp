/*
 * Checks the generated sound-effect samples. `MakeSoundEntries(kSeed)` is built once and cached by
 * `Effects`, and every test reads that one list. `ParseWave` turns an entry's bytes into a `Wave`,
 * and `PeakDb` and `Seconds` derive the level and duration from it. The tests check the order
 * against `SampleNames`, the PCM format, the duration and level, how some lengths relate,
 * repeatability per seed, and, when `mdata.dat` is found, that the built archive holds the same
 * bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "assets/archive.h"
#include "audio/sample_names.h"
#include "makedata.h"

using namespace kelvarn;
using namespace kelvarn::makedata;

namespace {

// Header fields come from the `fmt ` chunk; `Samples` holds the `data` chunk read as signed 16-bit
// little-endian values.
struct Wave {
  uint16_t Format = 0, Channels = 0, Bits = 0, BlockAlign = 0;
  uint32_t Rate = 0, ByteRate = 0;
  std::vector<int16_t> Samples;
};

// Little-endian read; the top byte is widened to `uint32_t` before the 24-bit shift so it cannot
// land in an `int` sign bit. The caller must keep `at + 3` inside the buffer, which the chunk loop
// does by requiring 8 bytes per header.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Reads a RIFF WAV the way a careful loader would: every chunk checked against the file.
::testing::AssertionResult ParseWave(const std::vector<uint8_t>& b, Wave& w) {
  // `memcmp` returns nonzero on a mismatch, so either tag being different rejects the file.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    return ::testing::AssertionFailure() << "no RIFF WAVE header";
  }
  // The RIFF size counts every byte after the first 8, so a 1000-byte file must declare 992.
  if (U32(b, 4) != b.size() - 8) return ::testing::AssertionFailure() << "RIFF size does not match";
  bool haveFormat = false, haveData = false;
  // Walks the chunks as 4-byte id plus 4-byte size plus body, stopping once fewer than 8 bytes
  // remain for a header.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = U32(b, at + 4);
    // A chunk whose declared body reaches beyond the buffer fails the parse instead of being read
    // past the end.
    if (at + 8 + size > b.size()) return ::testing::AssertionFailure() << "chunk runs past the end";
    // A `fmt ` chunk shorter than 16 bytes is passed over like an unknown chunk, which then fails
    // the final check.
    if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
      w.Format = U16(b, at + 8);
      w.Channels = U16(b, at + 10);
      w.Rate = U32(b, at + 12);
      w.ByteRate = U32(b, at + 16);
      w.BlockAlign = U16(b, at + 20);
      w.Bits = U16(b, at + 22);
      haveFormat = true;
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      // Samples are 2 bytes each, so an odd byte count cannot be split into whole samples.
      if (size % 2) return ::testing::AssertionFailure() << "odd data size";
      w.Samples.resize(size / 2);
      for (size_t i = 0; i < w.Samples.size(); ++i) w.Samples[i] = static_cast<int16_t>(U16(b, at + 8 + 2 * i));
      haveData = true;
    }
    // Chunk bodies are padded to even length: a 5-byte chunk at 12 moves `at` to 12 + 8 + 5 + 1 =
    // 26.
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) return ::testing::AssertionFailure() << "fmt or data chunk missing";
  return ::testing::AssertionSuccess();
}

// A function-local static, so the samples are made only on first use and shared by all tests.
const std::vector<DataEntry>& Effects() {
  static const std::vector<DataEntry> entries = MakeSoundEntries(kSeed);
  return entries;
}

// `peak` starts at 1 so the logarithm never sees zero: all-silent samples give about -90.3 dB, and
// a peak of 16384 gives about -6 dB.
double PeakDb(const Wave& w) {
  int peak = 1;
  for (int16_t s : w.Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return 20 * std::log10(peak / 32768.0);
}

double Seconds(const Wave& w) { return static_cast<double>(w.Samples.size()) / w.Rate; }

// The `KELVARN_DATA_DIR` environment variable wins when it is set and non-empty; otherwise the
// directory of the running executable is used, resolved through Linux's `/proc/self/exe`.
std::filesystem::path SoundDataDir() {
  if (const char* dir = std::getenv("KELVARN_DATA_DIR"); dir && *dir) return dir;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

TEST(SoundsEffects, EverySampleTheGamePlaysIsMadeInOrder) {
  const auto& entries = Effects();
  // Entry count and order must match `SampleNames` one for one, since the game finds samples by
  // that order.
  ASSERT_EQ(entries.size(), SampleNames().size());
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].Name, SampleNames()[i]);
}

TEST(SoundsEffects, EverySampleIsCleanMono16BitPcm) {
  for (const DataEntry& e : Effects()) {
    SCOPED_TRACE(e.Name);
    Wave w;
    ASSERT_TRUE(ParseWave(e.Bytes, w));
    // Format 1 is plain PCM; mono 16-bit at 22050 Hz means 2 bytes per block and 22050 × 2 = 44100
    // bytes per second.
    EXPECT_EQ(w.Format, 1);
    EXPECT_EQ(w.Channels, 1);
    EXPECT_EQ(w.Bits, 16);
    EXPECT_EQ(w.Rate, 22050u);
    EXPECT_EQ(w.BlockAlign, 2);
    EXPECT_EQ(w.ByteRate, 44100u);
    // At 22050 Hz the 0.05–5 s bounds allow roughly 1103 to 110250 samples.
    EXPECT_GE(Seconds(w), 0.05);
    EXPECT_LE(Seconds(w), 5.0);
    // loud enough to be heard, never clipped
    EXPECT_GE(PeakDb(w), -12.0);
    // Together with the line above, the peak must lie between about 8231 (-12 dB) and about 30935
    // (-0.5 dB) out of 32768.
    EXPECT_LE(PeakDb(w), -0.5);
    // no click when it stops
    EXPECT_LE(std::abs(w.Samples.back()), 64);
  }
}

// `operator[]` inserts 0.0 for a name no entry has, so an absent name counts as zero length.
TEST(SoundsEffects, HeavierBlastsLastLonger) {
  std::map<std::string, double> length;
  for (const DataEntry& e : Effects()) {
    Wave w;
    ASSERT_TRUE(ParseWave(e.Bytes, w));
    length[e.Name] = Seconds(w);
  }
  // The eight lengths must rise strictly: Blast1 is shorter than Blast2, and so on up to Blast8.
  for (int i = 1; i < 8; ++i) {
    EXPECT_LT(length["Blast" + std::to_string(i)], length["Blast" + std::to_string(i + 1)]) << i;
  }
  EXPECT_LT(length["Klick"], 0.2);
  EXPECT_LT(length["Gun4"], length["Blast1"]);  // fired many times a second
}

// The same seed must give identical bytes for every entry, and seed + 1 must change more than half
// of them; with 30 entries that means at least 16.
TEST(SoundsEffects, SameSeedSameBytesOtherSeedOtherSounds) {
  const std::vector<DataEntry> again = MakeSoundEntries(kSeed);
  const std::vector<DataEntry> other = MakeSoundEntries(kSeed + 1);
  ASSERT_EQ(again.size(), Effects().size());
  size_t differing = 0;
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].Bytes, Effects()[i].Bytes) << again[i].Name;
    // The `bool` comparison adds 1 for each entry whose bytes differ.
    differing += other[i].Bytes != Effects()[i].Bytes;
  }
  EXPECT_GT(differing, again.size() / 2);
}

TEST(SoundsEffects, BuiltDataFileHoldsTheSameSamples) {
  const std::filesystem::path path = SoundDataDir() / "mdata.dat";
  // Skipped rather than failed when the archive was not built beside the test binary.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path << " beside the tests";
  Archive archive;
  archive.Open(path.string());
  std::vector<uint8_t> bytes;
  for (const DataEntry& e : Effects()) {
    // Each sample is looked up by its name in the archive and must match the freshly made bytes
    // exactly.
    ASSERT_TRUE(archive.Contains(e.Name)) << e.Name;
    archive.Read(e.Name, bytes);
    EXPECT_EQ(bytes, e.Bytes) << e.Name;
  }
}

/*
 * Checks ParseWave, which turns RIFF WAVE bytes into a SoundSample with rate, channels, frame
 * count and data followed by one silent frame, or returns false with a fault text. It also checks
 * LoadSampleBank, which reads every archive entry into a SampleBank and throws DataFileError
 * naming the path, the entry and the fault, and FindSample, which looks samples up by name.
 */
#include <gtest/gtest.h>

#include "audio/sample_bank.h"
#include "audio_fixtures.h"

using namespace kelvarn;
using namespace kelvarn::audio_test;

TEST(AudioSampleBank, ParsesMonoAndStereoWithASilentFramePastTheEnd) {
  SoundSample mono, stereo;
  std::string fault;
  // Three mono values make 3 frames plus one zero; below, four stereo values make 2 frames plus
  // two zeros.
  const auto monoBytes = MakeWave(22050, 1, {1, -2, 3});
  ASSERT_TRUE(ParseWave(monoBytes.data(), monoBytes.size(), mono, fault)) << fault;
  EXPECT_EQ(mono.Rate, 22050);
  EXPECT_EQ(mono.Channels, 1);
  EXPECT_EQ(mono.Frames, 3);
  EXPECT_EQ(mono.Data, (std::vector<int16_t>{1, -2, 3, 0}));
  const auto stereoBytes = MakeWave(44100, 2, {10, 20, -30, 32767});
  ASSERT_TRUE(ParseWave(stereoBytes.data(), stereoBytes.size(), stereo, fault)) << fault;
  EXPECT_EQ(stereo.Frames, 2);
  EXPECT_EQ(stereo.Data, (std::vector<int16_t>{10, 20, -30, 32767, 0, 0}));
}

TEST(AudioSampleBank, SkipsOtherChunksAndOddPadding) {
  auto bytes = MakeWave(44100, 1, {7, 8});
  // Put a 3-byte "LIST" chunk (padded to 4) between "fmt " and "data".
  const std::vector<uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 36 is where MakeWave's fmt chunk ends, as the 36-byte headerOnly case below shows, so the
  // LIST chunk sits between fmt and data. Its 3-byte body carries one pad byte, and the parser
  // must skip 4 bytes to find data.
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  SoundSample s;
  std::string fault;
  ASSERT_TRUE(ParseWave(bytes.data(), bytes.size(), s, fault)) << fault;
  EXPECT_EQ(s.Data, (std::vector<int16_t>{7, 8, 0}));
}

TEST(AudioSampleBank, LoadsEveryEntryByName) {
  const TempFolder temp;
  const std::string& folder = temp.path;
  WriteArchive(folder + "/mdata.dat", {{"Klick", MakeWave(44100, 1, Constant(10, 5))},
                                       {"Blast1", MakeWave(22050, 2, Constant(8, 6))}});
  SampleBank bank;
  LoadSampleBank(folder + "/mdata.dat", bank);
  ASSERT_EQ(bank.Samples.size(), 2u);
  EXPECT_EQ(FindSample(bank, "Klick"), 0);
  // An upper-case name finds "Blast1", so the lookup ignores case, and an absent name gives -1.
  EXPECT_EQ(FindSample(bank, "BLAST1"), 1);
  EXPECT_EQ(FindSample(bank, "Blast2"), -1);
  // 8 stereo values make 4 frames.
  EXPECT_EQ(bank.Samples[1].Frames, 4);
}

TEST(AudioSampleBank, DamagedCollectionNamesFileEntryAndFault) {
  auto truncated = MakeWave(44100, 1, Constant(100, 1));
  // Cutting the last 10 bytes leaves the data chunk's declared size running past the end.
  truncated.resize(truncated.size() - 10);
  auto headerOnly = MakeWave(44100, 1, {});
  headerOnly.resize(36);  // "fmt " but no "data"
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"not a wave", {'J', 'U', 'N', 'K', 0, 0, 0, 0, 'J', 'U', 'N', 'K'}, "not a RIFF WAVE"},
      {"8-bit", MakeWave(44100, 1, Constant(4, 1), 8), "not 16-bit PCM"},
      {"compressed", MakeWave(44100, 1, Constant(4, 1), 16, 2), "not 16-bit PCM"},
      {"three channels", MakeWave(44100, 3, Constant(6, 1)), "3 channels"},
      {"zero rate", MakeWave(0, 1, Constant(4, 1)), "sample rate of 0"},
      {"truncated", truncated, "runs past the end"},
      {"no data", headerOnly, "no data chunk"},
  };
  for (const Case& c : cases) {
    const TempFolder temp;
    const std::string path = temp.path + "/mdata.dat";
    // A valid "Klick" comes first, so the error must name the entry that failed, not the first
    // entry.
    WriteArchive(path, {{"Klick", MakeWave(44100, 1, {1})}, {"Splash1", c.bytes}});
    SampleBank bank;
    try {
      LoadSampleBank(path, bank);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const DataFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(path), std::string::npos) << message;
      EXPECT_NE(message.find("\"Splash1\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(AudioSampleBank, MissingCollectionIsADataFileError) {
  SampleBank bank;
  const TempFolder temp;
  // A missing collection file throws DataFileError.
  EXPECT_THROW(LoadSampleBank(temp.path + "/mdata.dat", bank), DataFileError);
}

namespace {

// A 16-bit PCM WAV with the extended format header (WAVE_FORMAT_EXTENSIBLE)
// that many editors write; the fields after the plain ones can be spoiled.
struct Extensible {
  // 22 is the size of the extension that follows: valid bits (2), speaker positions (4) and the
  // 16-byte sub-format identifier.
  uint16_t ExtraSize = 22;
  uint16_t ValidBits = 16;
  uint16_t SubFormat = 1;  // PCM
  // This sets the identifier's last byte; any other value makes the sub-format of an unknown kind.
  uint8_t GuidByte15 = 0x71;
  // 40 is the 18 bytes of the basic fmt body plus the 22-byte extension.
  uint32_t ChunkSize = 40;
};

std::vector<uint8_t> ExtensibleWave(int32_t channels, const std::vector<int16_t>& samples, const Extensible& x = {}) {
  std::vector<uint8_t> w;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts "WAVE", the fmt chunk with its 8-byte head and the data chunk with its
  // 8-byte head.
  PutLE(w, 4 + 8 + x.ChunkSize + 8 + dataBytes, 4);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLE(w, x.ChunkSize, 4);
  const size_t fmt = w.size();
  // 0xFFFE is the extensible format tag, so the real format lies in SubFormat.
  PutLE(w, 0xFFFE, 2);
  PutLE(w, static_cast<uint32_t>(channels), 2);
  PutLE(w, 48000, 4);
  PutLE(w, static_cast<uint32_t>(48000 * channels * 2), 4);
  PutLE(w, static_cast<uint32_t>(channels * 2), 2);
  PutLE(w, 16, 2);
  PutLE(w, x.ExtraSize, 2);
  PutLE(w, x.ValidBits, 2);
  PutLE(w, channels == 1 ? 4 : 3, 4);  // speaker positions
  // SubFormat is the identifier's first two bytes; the 14 fixed bytes that follow complete its 16.
  PutLE(w, x.SubFormat, 2);
  w.insert(w.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, x.GuidByte15});
  // The fmt body is padded or cut to ChunkSize, so a ChunkSize of 18 drops the extension while
  // data still follows where the size says.
  w.resize(fmt + x.ChunkSize, 0);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  PutLE(w, dataBytes, 4);
  for (int16_t s : samples) PutLE(w, static_cast<uint16_t>(s), 2);
  return w;
}

}  // namespace

TEST(AudioSampleBank, ReadsTheExtendedFormatHeader) {
  SoundSample s;
  std::string fault;
  auto bytes = ExtensibleWave(2, {5, -6, 7, -8});
  ASSERT_TRUE(ParseWave(bytes.data(), bytes.size(), s, fault)) << fault;
  EXPECT_EQ(s.Rate, 48000);
  EXPECT_EQ(s.Channels, 2);
  EXPECT_EQ(s.Data, (std::vector<int16_t>{5, -6, 7, -8, 0, 0}));

  const struct {
    const char* What;
    Extensible Header;
    const char* Fault;
  } damaged[] = {
      {"float samples", {.SubFormat = 3}, "not 16-bit PCM (format 3"},
      {"an unknown kind", {.GuidByte15 = 0x72}, "of an unknown kind"},
      {"a short extension", {.ExtraSize = 10}, "too short"},
      {"a short chunk", {.ChunkSize = 18}, "too short"},
      {"12 bits in 16", {.ValidBits = 12}, "holds 12 bits"},
  };
  for (const auto& d : damaged) {
    // Each damaged header spoils one field of an otherwise valid mono wave.
    bytes = ExtensibleWave(1, {1, 2}, d.Header);
    EXPECT_FALSE(ParseWave(bytes.data(), bytes.size(), s, fault)) << d.What;
    EXPECT_NE(fault.find(d.Fault), std::string::npos) << d.What << ": " << fault;
  }
}

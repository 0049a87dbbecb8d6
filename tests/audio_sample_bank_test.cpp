#include <gtest/gtest.h>

#include "audio/sample_bank.h"
#include "audio_fixtures.h"

using namespace kelvarn;
using namespace kelvarn::audio_test;

TEST(AudioSampleBank, ParsesMonoAndStereoWithASilentFramePastTheEnd) {
  SoundSample mono, stereo;
  std::string fault;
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
  EXPECT_EQ(FindSample(bank, "BLAST1"), 1);
  EXPECT_EQ(FindSample(bank, "Blast2"), -1);
  EXPECT_EQ(bank.Samples[1].Frames, 4);
}

TEST(AudioSampleBank, DamagedCollectionNamesFileEntryAndFault) {
  auto truncated = MakeWave(44100, 1, Constant(100, 1));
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
  EXPECT_THROW(LoadSampleBank(temp.path + "/mdata.dat", bank), DataFileError);
}

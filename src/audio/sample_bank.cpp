/*
 * Reads every entry of an effect archive, parses each as a WAVE sample and stores them in the
 * bank; only the first entry of a name counts, names compared without regard to case.
 */
#include "audio/sample_bank.h"

#include <strings.h>

#include "assets/archive.h"

namespace kelvarn {

namespace {

// Linear search; the first match wins.
int32_t FindIn(const std::vector<SoundSample>& samples, const char* name) {
  for (size_t i = 0; i < samples.size(); ++i)
    if (strcasecmp(samples[i].Name.c_str(), name) == 0) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

void LoadSampleBank(const std::string& path, SampleBank& bank) {
  Archive archive;
  archive.Open(path);
  const auto& entries = archive.Index().Entries();
  std::vector<SoundSample> samples;
  std::vector<uint8_t> bytes;
  // The last index line only closes the last entry.
  for (size_t i = 0; i + 1 < entries.size(); ++i) {
    const std::string& name = entries[i].Name;
    if (FindIn(samples, name.c_str()) >= 0) continue;  // the first of a name is the one played
    archive.Read(name, bytes);
    SoundSample sample;
    std::string fault;
    // Any damaged entry throws before the assignment below, so the bank keeps its old samples.
    if (!ParseWave(bytes.data(), bytes.size(), sample, fault))
      throw DataFileError(path + ": entry \"" + name + "\": " + fault);
    sample.Name = name;
    samples.push_back(std::move(sample));
  }
  bank.Samples = std::move(samples);
}

int32_t FindSample(const SampleBank& bank, const char* name) { return FindIn(bank.Samples, name); }

}  // namespace kelvarn

#pragma once
// The sound effects of mdata.dat, loaded whole at start-up and unchanged afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/sound_sample.h"

namespace kelvarn {

struct SampleBank {
  std::vector<SoundSample> Samples;
};

// Reads every entry of the effect archive at `path`. Throws DataFileError
// naming the file, the entry and the fault when the file or a sample is damaged.
void LoadSampleBank(const std::string& path, SampleBank& bank);

// Index of the sample with this name (letter case ignored), or -1.
int32_t FindSample(const SampleBank& bank, const char* name);

}  // namespace kelvarn

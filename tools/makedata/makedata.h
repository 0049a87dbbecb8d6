#pragma once
// The generator of the game's three data files. Every picture, sound and
// music track is made here from code, deterministically from a fixed seed.
#include <cstdint>
#include <string>
#include <vector>

namespace kelvarn::makedata {

struct DataEntry {
  std::string Name;
  std::vector<uint8_t> Bytes;
};

constexpr uint64_t kSeed = 20261216;

std::vector<DataEntry> MakePictureEntries(uint64_t seed);  // pdata.dat
std::vector<DataEntry> MakeSoundEntries(uint64_t seed);    // mdata.dat: 16-bit PCM WAV samples
std::vector<DataEntry> MakeMusicEntries(uint64_t seed);    // m2data.dat: tracks "1" and "2", Ogg Vorbis

}  // namespace kelvarn::makedata

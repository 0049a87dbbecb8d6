#pragma once
// Every sound-effect sample the game plays, by the name it is played under.
// mdata.dat must hold each of them; the mixer loads them by these names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvarn {

inline constexpr size_t kSampleCount = 49;

// The names, grouped by what makes the sound.
const std::array<std::string_view, kSampleCount>& SampleNames();

// Position of `name` in SampleNames(), letters compared without regard to
// case as the data archive does; -1 when the game has no such sample.
int32_t FindSampleName(std::string_view name);

}  // namespace kelvarn

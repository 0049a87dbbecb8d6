#pragma once
// The largest picture the game decodes. A picture's header is held to it
// before any memory is taken for its pixels, so that a tiny damaged or hostile
// entry cannot ask for gigabytes: four times the pixels of the largest picture
// the game uses, so that one redrawn larger by another tool still loads.
#include <cstdint>
#include <string>

namespace kelvarn {

// Largest side the decoders accept; the game's pictures are far smaller.
inline constexpr int32_t kPictureMaxSide = 8192;
inline constexpr int64_t kPictureSizeMargin = 4;

// The most pixels a decoded picture may have.
int64_t MaxPicturePixels();

// Throws DataFileError ("WHERE: not a usable FORMAT picture: ...") when a
// picture of `width` x `height` is larger than the game can use.
void CheckPictureSize(const std::string& where, const char* format, int64_t width, int64_t height);

}  // namespace kelvarn

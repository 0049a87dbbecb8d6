#pragma once
// A careful reader of Windows BMP files. Every header field is checked against
// the bytes at hand before a single pixel is read, so a damaged entry of the
// picture archive ends in a clear DataFileError instead of a bad read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/picture.h"

namespace kelvarn {

// Largest side the reader accepts; the game's pictures are far smaller.
constexpr int32_t kBmpMaxSide = 8192;

// Decodes an uncompressed BMP (8-bit palette, 24 or 32 bits per pixel, bottom-up
// or top-down) into a 24-bit picture. `where` names the file and the key for the
// error message ("pdata.dat: entry \"Ship\""). A picture of width or height 0 is
// returned empty. Throws DataFileError.
Picture24 DecodeBmp(const uint8_t* bytes, std::size_t length, const std::string& where);

}  // namespace kelvarn

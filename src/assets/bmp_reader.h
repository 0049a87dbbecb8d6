#pragma once
// A careful reader of Windows BMP files. Every header field is checked against
// the bytes at hand before a single pixel is read, so a damaged entry of the
// picture archive ends in a clear DataFileError instead of a bad read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/picture_limits.h"
#include "base/picture.h"

namespace kelvarn {

// Largest side the reader accepts; the game's pictures are far smaller.
constexpr int32_t kBmpMaxSide = kPictureMaxSide;

// Decodes a BMP into a 24-bit picture: the Windows headers (40 to 124 bytes)
// and the OS/2 one (12 bytes); 1, 4 and 8 bits with a palette, 24 bits, 32 bits
// plain or with bit-field masks (as ImageMagick writes them), and 8 bits
// compressed as RLE8; rows bottom-up or top-down. `where` names the file and
// the key for the error message ("pdata.dat: entry \"Ship\""). A picture of
// width or height 0 is returned empty; one larger than the game can use
// (picture_limits.h) is refused before its pixels are allocated. Throws
// DataFileError.
Picture24 DecodeBmp(const uint8_t* bytes, std::size_t length, const std::string& where);

}  // namespace kelvarn

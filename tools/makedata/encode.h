#pragma once
// File encodings of the generated pictures: 24-bit BMP, JPEG and preview PNG.
#include <cstdint>
#include <string>
#include <vector>

#include "base/picture.h"

namespace kelvarn::makedata {

// A Windows BMP: 14-byte file header, 40-byte info header, 24 bits, bottom-up
// rows padded to 4 bytes.
std::vector<uint8_t> EncodeBmp24(const Picture24& picture);
// A baseline JFIF file through libjpeg-turbo.
std::vector<uint8_t> EncodeJpeg(const Picture24& picture, int quality);
// A GIF89a picture: colours reduced to a 3-3-2 palette, LZW-compressed.
std::vector<uint8_t> EncodeGif(const Picture24& picture);
// An RGB PNG for people to look at.
void WritePng(const Picture24& picture, const std::string& path);

}  // namespace kelvarn::makedata

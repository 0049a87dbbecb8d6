#pragma once
// JPEG pictures of the archive (backgrounds, skies, mountains, sea), decoded by libjpeg-turbo.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/picture.h"

namespace kelvarn {

// Decodes a whole JPEG file into a 24-bit picture (blue first). `where` names the
// file and the key for the error message. Throws DataFileError.
Picture24 DecodeJpeg(const uint8_t* bytes, std::size_t length, const std::string& where);

}  // namespace kelvarn

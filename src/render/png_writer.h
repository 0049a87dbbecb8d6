#pragma once
// Writes a surface as a PNG picture (screenshots).
#include <string>

#include "base/surface.h"

namespace kelvarn {

// False with `error` set when the file cannot be written.
bool WriteSurfacePng(const Surface& surface, const std::string& path, std::string& error);

}  // namespace kelvarn

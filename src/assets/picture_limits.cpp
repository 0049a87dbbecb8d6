/*
 * Bounds a picture's declared size before any decoding takes memory for it. The pixel limit is
 * worked out once from the manifest, and CheckPictureSize rejects an overlong side or too large an
 * area with a DataFileError that names the entry.
 */
#include "assets/picture_limits.h"

#include <algorithm>

#include "assets/archive.h"
#include "assets/manifest.h"

namespace kelvarn {

int64_t MaxPicturePixels() {
  // Computed on the first call and then cached. If the largest picture were 800x600, the limit
  // would be 480000 * 4 = 1920000 pixels.
  static const int64_t largest = [] {
    int64_t most = 0;
    for (const PictureInfo& p : PictureManifest()) most = std::max(most, int64_t{p.Width} * p.Height);
    return most * kPictureSizeMargin;
  }();
  return largest;
}

void CheckPictureSize(const std::string& where, const char* format, int64_t width, int64_t height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const std::string fault = where + ": not a usable " + format + " picture: ";
  // Sides are checked first, so the product below is at most 8192 * 8192 once both sides pass.
  if (width > kPictureMaxSide || height > kPictureMaxSide)
    throw DataFileError(fault + "size " + size + " out of range (sides up to " + std::to_string(kPictureMaxSide) +
                        ")");
  if (width * height > MaxPicturePixels())
    throw DataFileError(fault + "size " + size + " is " + std::to_string(width * height) + " pixels, more than the " +
                        std::to_string(MaxPicturePixels()) + " the game can use");
}

}  // namespace kelvarn

#pragma once
// The picture side of the generator: draws every picture of the manifest.
#include <string>
#include <vector>

#include "base/picture.h"
#include "makedata.h"

namespace kelvarn::makedata {

struct NamedPicture {
  std::string Name;
  Picture24 Picture;
};

// Every picture of the manifest, in manifest order, as drawn (before encoding).
std::vector<NamedPicture> MakePictures(uint64_t seed);
// The archive entries: JPEG or 24-bit BMP by key.
std::vector<DataEntry> EncodePictures(const std::vector<NamedPicture>& pictures);
// Writes every picture as DIR/<key>.png and a contact sheet DIR/contact.png.
void WritePicturePreviews(const std::vector<NamedPicture>& pictures, const std::string& dir);
// A mock game frame built from the pictures, layered as the game draws them.
void WriteScenePreview(const std::vector<NamedPicture>& pictures, int stage, const std::string& path);

}  // namespace kelvarn::makedata

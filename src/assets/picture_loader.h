#pragma once
// Loading pictures from pdata.dat onto the display surfaces, and into the
// working picture for the sprite preparation. Every fault of the file ends in a
// DataFileError naming the file, the key and what is wrong.
#include <cstdint>
#include <string>

#include "assets/assets_state.h"

namespace kelvarn {

// True for the keys stored as JPEG (letter case ignored); every other key is a BMP.
bool DecodesAsJpeg(const std::string& name);
// The background picture of a screen ("MainMenuFon_demo" for the game and unknown screens).
const char* BackgroundKey(uint8_t gameScreen);
// Key of each of the interface picture slots.
const char* PictureSlotKey(int32_t slot);

// pdata.dat in the data folder.
std::string PictureArchivePath(const std::string& dataDir);
// Opens pdata.dat of the data folder and reads its index (any archive left
// open is closed first).
void OpenPictureArchive(Assets& a, const std::string& dataDir);
void ClosePictureArchive(Assets& a);

// Copies the named entry into EntryBytes; with decode, also decodes it into WorkPicture.
void LoadFromData(Assets& a, const std::string& name, bool decode);
// Puts the background of screen `gameScreen` onto BackgroundSurface, in
// `bits` bits per pixel.
void LoadFonFromData(Assets& a, const std::string& dataDir, uint8_t gameScreen, int32_t bits);
// (Re)creates FrameSurface, BackgroundSurface (of screen `gameScreen`) and
// the PictureSurfaces in `bits` bits per pixel. With keepArchiveOpen the
// archive stays open for the staged preparation still to run.
void UpdatePic(Assets& a, const std::string& dataDir, uint8_t gameScreen, int32_t bits, bool keepArchiveOpen);

// Frees FrameSurface, BackgroundSurface and the PictureSurfaces (the display shuts down).
void FreeDisplaySurfaces(Assets& a);

// An interface picture kept on a display surface, or null before it is loaded.
const Surface* PictureSurface(const Assets& a, int32_t slot);

}  // namespace kelvarn

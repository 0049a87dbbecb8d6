#pragma once
// Loading pictures from pdata.dat onto the display surfaces, and into the
// working picture for the sprite preparation. Every fault of the file ends in a
// DataFileError naming the file, the key and what is wrong.
#include <cstdint>
#include <string>

#include "game.h"

namespace kelvarn {

// True for the keys stored as JPEG (letter case ignored); every other key is a BMP.
bool DecodesAsJpeg(const std::string& name);
// The background picture of a screen ("MainMenuFon_demo" for the game and unknown screens).
const char* BackgroundKey(uint8_t gameScreen);
// Key of each of the 18 interface picture slots.
const char* PictureSlotKey(int32_t slot);

std::string PictureArchivePath(const Game& g);
// Opens pdata.dat and reads its index (any archive left open is closed first).
void OpenPictureArchive(Game& g);
void ClosePictureArchive(Game& g);

// Copies the named entry into EntryBytes; with decode, also decodes it into WorkPicture.
void LoadFromData(Game& g, const std::string& name, bool decode);
// Puts the background of the current screen onto BackgroundSurface.
void LoadFonFromData(Game& g);
// (Re)creates FrameSurface, BackgroundSurface and the 18 PictureSurfaces. While
// the staged loading is still to run, the archive stays open for it.
void UpdatePic(Game& g);

// Frees FrameSurface, BackgroundSurface and the 18 PictureSurfaces (the display shuts down).
void FreeDisplaySurfaces(Game& g);

// Bits per pixel of every surface: 32 in true colour, else 16 (5-6-5).
inline int32_t SurfaceBits(const Game& g) { return g.settings.TrueColor ? 32 : 16; }

}  // namespace kelvarn

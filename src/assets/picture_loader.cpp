/*
 * Loads pictures from the pdata.dat archive. An entry is copied into Assets::EntryBytes, decoded
 * as JPEG or BMP, and then put onto a display surface or into WorkPicture. UpdatePic opens the
 * archive and fills FrameSurface, BackgroundSurface and each interface slot in slot order; it
 * closes the archive unless the staged preparation still needs it. LoadFonFromData reuses an
 * archive that is already open. On failure UpdatePic always closes the archive, and
 * LoadFonFromData closes it only when it opened it itself.
 */
#include "assets/picture_loader.h"

#include <array>
#include <cctype>

#include "assets/bmp_reader.h"
#include "assets/jpeg_decoder.h"
#include "assets/manifest.h"

namespace kelvarn {

namespace {

// One key per slot, indexed by slot number. A key may appear in several slots, and each such slot
// gets its own surface decoded from the same entry.
constexpr std::array<const char*, kPictureSurfaceCount> kSlotKeys{
    "ScreenCursorPic", "IslandFon", "IslandFon", "IslandFon", "IslandFon", "NumberSc",
    "NumberUp",        "NumberBa",  "NumberUn",  "ShipDamage", "Score",   "LevelPic_demo",
    "ExitCheckPic",    "SBonus",    "Button_demo", "ButtonCh", "ButtonMo", "UpBarPic",
    "KeyLetters",      "FocusRims"};

// The level backdrop paints islands of 250 by 40 pixels into the island surfaces.
constexpr int32_t kIslandSurfaceMinWidth = 250;
constexpr int32_t kIslandSurfaceMinHeight = 40;

// Equality that ignores letter case. The loop stops at the end of either string, and the strings
// match only when both end together. "seafon" matches "SeaFon"; "Sea" fails because b[3] is 'F',
// not '\0'.
bool SameKey(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && b[i] == '\0';
}

// The archive as error messages name it: the file last opened.
std::string Where(const Assets& a, const std::string& name) {
  // With no recorded path the message names the archive by its file name alone.
  const std::string& path = a.PictureArchive.Path();
  return (path.empty() ? std::string("pdata.dat") : path) + ": entry \"" + name + "\"";
}

// Decodes whatever bytes EntryBytes holds, so LoadFromData must have read `name` just before.
Picture24 DecodeEntry(const Assets& a, const std::string& name, bool asJpeg) {
  const auto& bytes = a.EntryBytes;
  return asJpeg ? DecodeJpeg(bytes.data(), bytes.size(), Where(a, name))
                : DecodeBmp(bytes.data(), bytes.size(), Where(a, name));
}

// Loads the entry onto a new surface of `bits` bits per pixel; an empty
// picture leaves the surface empty.
void LoadSurface(Assets& a, Surface& surface, const std::string& name, bool asJpeg, int32_t bits) {
  // Reads without decoding; the caller picks the format here instead of DecodesAsJpeg.
  LoadFromData(a, name, false);
  const Picture24 picture = DecodeEntry(a, name, asJpeg);
  // The surface is recreated empty first, so a zero-size picture leaves an empty surface rather
  // than the old contents.
  surface.Create(0, 0, bits);
  if (picture.Width > 0 && picture.Height > 0) surface.Assign(picture);
}

}  // namespace

bool DecodesAsJpeg(const std::string& name) {
  for (const char* key : JpegKeys())
    if (SameKey(name, key)) return true;
  return false;
}

const char* BackgroundKey(uint8_t gameScreen) {
  switch (gameScreen) {
    case 1: return "GameFon";
    case 2: return "HelpFon";
    case 4: return "SettingsFon";
    case 5: return "ScoresFon";
    case 6: return "ControlsFon";
    default: return "MainMenuFon_demo";
  }
}

const char* PictureSlotKey(int32_t slot) {
  // A slot out of range gets an empty key instead of an out-of-bounds read.
  return slot >= 0 && slot < kPictureSurfaceCount ? kSlotKeys[static_cast<std::size_t>(slot)] : "";
}

std::string PictureArchivePath(const std::string& dataDir) { return dataDir + "/pdata.dat"; }

void OpenPictureArchive(Assets& a, const std::string& dataDir) {
  // Drops the bytes of an entry read from the previous archive before the new one is opened.
  a.EntryBytes.clear();
  a.PictureArchive.Open(PictureArchivePath(dataDir));
}

void ClosePictureArchive(Assets& a) {
  a.PictureArchive.Close();
  a.EntryBytes.clear();
  // shrink_to_fit gives back the buffer's memory, not just its contents.
  a.EntryBytes.shrink_to_fit();
}

void LoadFromData(Assets& a, const std::string& name, bool decode) {
  if (!a.PictureArchive.IsOpen()) throw DataFileError(Where(a, name) + ": the picture archive is not open");
  a.PictureArchive.Read(name, a.EntryBytes);
  // WorkPicture changes only when decode is set, and the format is chosen by key; EntryBytes
  // always holds the entry read last.
  if (decode) a.WorkPicture = DecodeEntry(a, name, DecodesAsJpeg(name));
}

void LoadFonFromData(Assets& a, const std::string& dataDir, uint8_t gameScreen, int32_t bits) {
  // The staged loading keeps the archive open; a background load then must not close it.
  const bool keepOpen = a.PictureArchive.IsOpen();
  if (!keepOpen) OpenPictureArchive(a, dataDir);
  try {
    // Backgrounds are decoded as JPEG whatever DecodesAsJpeg says of the key.
    LoadSurface(a, a.BackgroundSurface, BackgroundKey(gameScreen), true, bits);
  } catch (...) {
    if (!keepOpen) ClosePictureArchive(a);
    throw;
  }
  if (!keepOpen) ClosePictureArchive(a);
}

void FreeDisplaySurfaces(Assets& a) {
  for (Surface& surface : a.PictureSurfaces) surface.Free();
  a.FrameSurface.Free();
  a.BackgroundSurface.Free();
}

void UpdatePic(Assets& a, const std::string& dataDir, uint8_t gameScreen, int32_t bits, bool keepArchiveOpen) {
  OpenPictureArchive(a, dataDir);
  try {
    // The frame surface comes from a BMP entry; the size check follows the load because only the
    // decoded surface tells the size.
    LoadSurface(a, a.FrameSurface, "BlackFon", false, bits);
    // The renderer writes anywhere in 800x600 of the frame surface.
    if (a.FrameSurface.Width() < 800 || a.FrameSurface.Height() < 600)
      throw DataFileError(Where(a, "BlackFon") + ": is " + std::to_string(a.FrameSurface.Width()) + "x" +
                          std::to_string(a.FrameSurface.Height()) + ", the frame needs 800x600");
    LoadSurface(a, a.BackgroundSurface, BackgroundKey(gameScreen), true, bits);
    for (int32_t slot = 0; slot < kPictureSurfaceCount; ++slot) {
      Surface& surface = a.PictureSurfaces[static_cast<std::size_t>(slot)];
      LoadSurface(a, surface, kSlotKeys[static_cast<std::size_t>(slot)], false, bits);
      // Only the island slots have a minimum size, since the backdrop paints 250x40 islands into
      // them.
      if (slot >= kSlotIslandFirst && slot <= kSlotIslandLast &&
          (surface.Width() < kIslandSurfaceMinWidth || surface.Height() < kIslandSurfaceMinHeight))
        throw DataFileError(Where(a, kSlotKeys[static_cast<std::size_t>(slot)]) + ": is " +
                            std::to_string(surface.Width()) + "x" + std::to_string(surface.Height()) +
                            ", smaller than the 250x40 an island needs");
    }
  } catch (...) {
    ClosePictureArchive(a);
    throw;
  }
  // Releases the working picture left by an earlier stage; LoadSurface decodes into a local and
  // never fills it.
  a.WorkPicture = Picture24{};
  // The preparation steps of the staged loading read from the open archive.
  if (!keepArchiveOpen) ClosePictureArchive(a);
}

const Surface* PictureSurface(const Assets& a, int32_t slot) {
  // slot must lie in 0..kPictureSurfaceCount - 1. An empty surface, as after FreeDisplaySurfaces
  // or a zero-size picture, reads as null.
  const Surface& s = a.PictureSurfaces[static_cast<std::size_t>(slot)];
  return s.Empty() ? nullptr : &s;
}

}  // namespace kelvarn

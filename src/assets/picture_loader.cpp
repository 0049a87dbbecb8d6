#include "assets/picture_loader.h"

#include <array>
#include <cctype>

#include "assets/bmp_reader.h"
#include "assets/jpeg_decoder.h"

namespace kelvarn {

namespace {

constexpr std::array<const char*, 13> kJpegKeys{
    "MainMenuFon", "MainMenuFon_demo", "GameFon", "HelpFon", "SettingsFon", "ScoresFon", "MountainsFon",
    "MountainsFon_demo", "Sky1Fon", "Sky2Fon", "Sky3Fon", "Sky4Fon", "SeaFon"};

constexpr std::array<const char*, kPictureSurfaceCount> kSlotKeys{
    "ScreenCursorPic", "IslandFon", "IslandFon", "IslandFon", "IslandFon", "NumberSc",
    "NumberUp",        "NumberBa",  "NumberUn",  "ShipDamage", "Score",   "LevelPic_demo",
    "ExitCheckPic",    "SBonus",    "Button_demo", "ButtonCh", "ButtonMo", "UpBarPic"};

// The level backdrop paints islands of 250 by 40 pixels into the island surfaces.
constexpr int32_t kIslandSurfaceMinWidth = 250;
constexpr int32_t kIslandSurfaceMinHeight = 40;

bool SameKey(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && b[i] == '\0';
}

std::string Where(const Game& g, const std::string& name) {
  return PictureArchivePath(g) + ": entry \"" + name + "\"";
}

Picture24 DecodeEntry(const Game& g, const std::string& name, bool asJpeg) {
  const auto& bytes = g.assets.EntryBytes;
  return asJpeg ? DecodeJpeg(bytes.data(), bytes.size(), Where(g, name))
                : DecodeBmp(bytes.data(), bytes.size(), Where(g, name));
}

// Loads the entry onto a new surface of the display's format; an empty
// picture leaves the surface empty.
void LoadSurface(Game& g, Surface& surface, const std::string& name, bool asJpeg) {
  LoadFromData(g, name, false);
  const Picture24 picture = DecodeEntry(g, name, asJpeg);
  surface.Create(0, 0, SurfaceBits(g));
  if (picture.Width > 0 && picture.Height > 0) surface.Assign(picture);
}

}  // namespace

bool DecodesAsJpeg(const std::string& name) {
  for (const char* key : kJpegKeys)
    if (SameKey(name, key)) return true;
  return false;
}

const char* BackgroundKey(uint8_t gameScreen) {
  switch (gameScreen) {
    case 1: return "GameFon";
    case 2: return "HelpFon";
    case 4: return "SettingsFon";
    case 5: return "ScoresFon";
    default: return "MainMenuFon_demo";
  }
}

const char* PictureSlotKey(int32_t slot) {
  return slot >= 0 && slot < kPictureSurfaceCount ? kSlotKeys[static_cast<std::size_t>(slot)] : "";
}

std::string PictureArchivePath(const Game& g) { return g.platform.DataDir() + "/pdata.dat"; }

void OpenPictureArchive(Game& g) {
  g.assets.EntryBytes.clear();
  g.assets.PictureArchive.Open(PictureArchivePath(g));
}

void ClosePictureArchive(Game& g) {
  g.assets.PictureArchive.Close();
  g.assets.EntryBytes.clear();
  g.assets.EntryBytes.shrink_to_fit();
}

void LoadFromData(Game& g, const std::string& name, bool decode) {
  if (!g.assets.PictureArchive.IsOpen()) throw DataFileError(Where(g, name) + ": the picture archive is not open");
  g.assets.PictureArchive.Read(name, g.assets.EntryBytes);
  if (decode) g.assets.WorkPicture = DecodeEntry(g, name, DecodesAsJpeg(name));
}

void LoadFonFromData(Game& g) {
  // The staged loading keeps the archive open; a background load then must not close it.
  const bool keepOpen = g.assets.PictureArchive.IsOpen();
  if (!keepOpen) OpenPictureArchive(g);
  try {
    LoadSurface(g, g.assets.BackgroundSurface, BackgroundKey(g.shell.GameScreen), true);
  } catch (...) {
    if (!keepOpen) ClosePictureArchive(g);
    throw;
  }
  if (!keepOpen) ClosePictureArchive(g);
}

void FreeDisplaySurfaces(Game& g) {
  for (Surface& surface : g.assets.PictureSurfaces) surface.Free();
  g.assets.FrameSurface.Free();
  g.assets.BackgroundSurface.Free();
}

void UpdatePic(Game& g) {
  OpenPictureArchive(g);
  try {
    LoadSurface(g, g.assets.FrameSurface, "BlackFon", false);
    // The renderer writes anywhere in 800x600 of the frame surface.
    if (g.assets.FrameSurface.Width() < 800 || g.assets.FrameSurface.Height() < 600)
      throw DataFileError(Where(g, "BlackFon") + ": is " + std::to_string(g.assets.FrameSurface.Width()) + "x" +
                          std::to_string(g.assets.FrameSurface.Height()) + ", the frame needs 800x600");
    LoadSurface(g, g.assets.BackgroundSurface, BackgroundKey(g.shell.GameScreen), true);
    for (int32_t slot = 0; slot < kPictureSurfaceCount; ++slot) {
      Surface& surface = g.assets.PictureSurfaces[static_cast<std::size_t>(slot)];
      LoadSurface(g, surface, kSlotKeys[static_cast<std::size_t>(slot)], false);
      if (slot >= kSlotIslandFirst && slot <= kSlotIslandLast &&
          (surface.Width() < kIslandSurfaceMinWidth || surface.Height() < kIslandSurfaceMinHeight))
        throw DataFileError(Where(g, kSlotKeys[static_cast<std::size_t>(slot)]) + ": is " +
                            std::to_string(surface.Width()) + "x" + std::to_string(surface.Height()) +
                            ", smaller than the 250x40 an island needs");
    }
  } catch (...) {
    ClosePictureArchive(g);
    throw;
  }
  g.assets.WorkPicture = Picture24{};
  // The preparation steps of the staged loading read from the open archive.
  if (g.shell.LoadStage <= 0) ClosePictureArchive(g);
}

}  // namespace kelvarn

#pragma once
// Every picture the game reads from pdata.dat: its key, how it is stored, its
// size and how its pixels are laid out. The data generator draws exactly these
// pictures and the tests hold the archive to them.
#include <cstdint>
#include <span>
#include <string_view>

namespace kelvarn {

enum class PictureEncoding : uint8_t { Bmp24, Jpeg };

enum class PictureLayout : uint8_t {
  Single,       // one picture, opaque or drawn with colour key 0
  Cells,        // equal cells of CellWidth x CellHeight, row-major
  UnitSheet,    // Frames frames CellWidth wide side by side; CellHeight colour rows, then as many mask rows
  BlastSheet,   // square frames of CellHeight side by side; colour rows, then mask rows
  BandSheet,    // Frames bands, each CellHeight colour rows then CellHeight mask rows
  IslandSheet,  // Frames islands of CellHeight rows: colour in the left half, mask in the right
  FireSheet,    // CellHeight colour rows then mask rows; Frames strips of CellWidth columns
};

struct PictureInfo {
  const char* Key;
  PictureEncoding Encoding;
  PictureLayout Layout;
  int32_t Width;
  int32_t Height;
  int32_t Frames;      // frames, cells, bands, islands or strips; 1 for a single picture
  int32_t CellWidth;   // frame width W, cell width, strip width
  int32_t CellHeight;  // frame size S, cell height, band height
  int16_t UnitKind;    // sprite kind 0..98 read from this sheet, or -1
  int16_t BlastKind;   // blast kind 0..37 read from this sheet, or -1
  const char* Why;     // how the size follows from its use
};

// All pictures, in the order they are written to the archive.
std::span<const PictureInfo> PictureManifest();
const PictureInfo* FindPicture(std::string_view key);  // letter case ignored; nullptr when absent

// The keys the game decodes as JPEG; every other key is a 24-bit BMP. Four of
// them ("MainMenuFon", "MountainsFon", "Sky3Fon", "Sky4Fon") are never read.
std::span<const char* const> JpegKeys();
bool IsJpegKey(std::string_view key);

// The letter strip "NumberSc" of the scores screen: one 20-pixel cell per
// character, in this order. Cells 0..35 are the capitals and the digits that
// DrawNumber uses; then every other character a stored name may hold (printable
// ASCII but the space, which is left blank, and '|', which a name cannot hold).
inline constexpr std::string_view kScoreStripGlyphs =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!\"#$%&'()*+,-./:;<=>?@[\\]^_`{}~";
inline constexpr int32_t kScoreStripCells = static_cast<int32_t>(kScoreStripGlyphs.size());

// The letters of the screens' key names, "KeyLetters": a cell of
// kKeyLetterCellWidth x kKeyLetterCellHeight for every printing character of
// Latin-1 (32..126, then 160..255), kKeyLetterColumns to a row, the glyph
// centred in it on black, which is its colour key; the whole set is drawn in
// kKeyLetterInks inks, one below the other (KeyInk).
inline constexpr int32_t kKeyLetterColumns = 16, kKeyLetterRows = 12, kKeyLetterInks = 3;
inline constexpr int32_t kKeyLetterCellWidth = 16, kKeyLetterCellHeight = 20;
enum class KeyInk : uint8_t { Light, Amber, Dim };
// The cell of a character (a Unicode code point), -1 for one without.
constexpr int32_t KeyLetterCell(uint32_t c) {
  if (c >= 32 && c <= 126) return static_cast<int32_t>(c - 32);
  if (c >= 160 && c <= 255) return static_cast<int32_t>(95 + (c - 160));
  return -1;
}

// Unit sprite kinds without a sheet of their own.
bool UnitKindHasSheet(int32_t kind);
// The aircraft sprite kinds in the order their wreck pieces fill "UUnitDrop":
// kind k's three pieces (front, middle, tail) are frames 3i, 3i + 1, 3i + 2.
std::span<const int16_t> WreckKinds();

// Geometry of the player's craft pictures, shared by the generator and the tests.
// Positions are in sheet pixels; the prepared frame adds a one-pixel border, so a
// prepared coordinate c (after dividing by the supersampling) is sheet pixel c - 1.
namespace craft {
// "Base" (kind 2, warship, not supersampled): the craft's centre is prepared
// column 90, row 54; the water line is the bottom row.
constexpr int32_t kBaseCentreX = 89, kBaseCentreY = 53;
// "Ship" (kind 0) and "Tank" (kind 1): the centre lies on the water line; the hit
// test samples prepared column 728 / 8, row 336 / 8 (ship) and 408 / 8, 224 / 8 (boat).
constexpr int32_t kShipCentreX = 90, kShipWaterRow = 41;
constexpr int32_t kTankCentreX = 50, kTankWaterRow = 27;
// "Guns": three turret designs, each 10 x 20 and pointing up with the pivot at
// the bottom, centred on prepared columns 6.5, 18 and 31, row 10.
constexpr float kTurretCentreU[3] = {5.5f, 17.0f, 30.0f};
constexpr float kTurretCentreV = 9.0f;
// "Guns2": the gunboat's gun base centred on sheet (11, 11), its barrel on (26, 11).
// "Damage": mark k centred on sheet (10 k + 5, 5).
constexpr int32_t kDamageMarks = 25;
}  // namespace craft

}  // namespace kelvarn

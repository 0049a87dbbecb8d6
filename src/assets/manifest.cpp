/*
 * Holds the fixed table of every picture the game reads from the archive. Each entry gives the
 * picture's encoding, its layout, its sheet and frame sizes, its frame count, the unit or blast
 * kind it serves and a note on where it is drawn. Small constexpr builders fill the positional
 * fields for the common layouts, so each table line names only what varies. FindPicture and
 * IsJpegKey look keys up by a linear scan that ignores ASCII case, and the first match wins. A
 * separate list marks which keys are JPEG-encoded, and two further answers say which unit kinds
 * own a sheet and which kinds leave wrecks. Every span and pointer handed out refers to a static
 * array that lives for the whole program.
 */
#include "assets/manifest.h"

#include "assets/controls_layout.h"

#include <array>
#include <cctype>

namespace kelvarn {

namespace {

// A whole-screen or backdrop JPEG read as one frame. The sheet and its single frame share the size
// w x h, the count is 1, and both kind slots hold -1, since the picture is read neither as a unit
// sprite nor as a blast animation.
constexpr PictureInfo Jpeg(const char* key, int32_t w, int32_t h, const char* why) {
  return {key, PictureEncoding::Jpeg, PictureLayout::Single, w, h, 1, w, h, -1, -1, why};
}
// The same single frame as Jpeg, but stored as a 24-bit BMP; BlackFon, for one, gives an 800 x 600
// sheet with a count of 1.
constexpr PictureInfo Bmp(const char* key, int32_t w, int32_t h, const char* why) {
  return {key, PictureEncoding::Bmp24, PictureLayout::Single, w, h, 1, w, h, -1, -1, why};
}
// A grid of equal cells: the sheet is columns * cw wide and rows * ch high and holds columns *
// rows cells. SBonus, 6 columns by 9 rows of 48 x 38, comes to a 288 x 342 sheet of 54 cells;
// NumberUp, 10 by 1 of 14 x 20, comes to 140 x 20 with 10 cells.
constexpr PictureInfo Cells(const char* key, int32_t columns, int32_t rows, int32_t cw, int32_t ch, const char* why) {
  return {key, PictureEncoding::Bmp24, PictureLayout::Cells, columns * cw, rows * ch, columns * rows, cw, ch, -1, -1, why};
}
// A unit sprite sheet: the frames sit side by side, each w wide, on a sheet twice the frame height
// s, so 2 * s rows. The kind fills the unit slot and the blast slot stays -1. Ship, one frame of
// 180 with s 44, gives a 180 x 88 sheet; UHelicopter1, 51 frames of 48, gives 2448 x 96.
constexpr PictureInfo Unit(const char* key, int16_t kind, int32_t frames, int32_t w, int32_t s, const char* why) {
  return {key, PictureEncoding::Bmp24, PictureLayout::UnitSheet, frames * w, 2 * s, frames, w, s, kind, -1, why};
}
// A blast animation: square frames of side s in a row, on a sheet 2 * s high. The kind goes to the
// blast slot and the unit slot stays -1. MissileS, 50 frames of 12, gives a 600 x 24 sheet;
// Friend, one frame of 56, gives 56 x 112.
constexpr PictureInfo Blast(const char* key, int16_t kind, int32_t frames, int32_t s, const char* why) {
  return {key, PictureEncoding::Bmp24, PictureLayout::BlastSheet, frames * s, 2 * s, frames, s, s, -1, kind, why};
}

// Sprite sizes. A unit's hit radius is Round(0.6 S) and aircraft and missiles
// are hit inside an ellipse with foci at (0, +-0.5 S), so S is the body length
// along the direction of flight. Sizes grow with the damage a thing does, so a
// player reads the threat from the size.
constexpr auto kManifest = std::to_array<PictureInfo>({
    // Screen backgrounds, full screen, decoded as JPEG.
    Jpeg("MainMenuFon_demo", 800, 600, "main menu background; buttons at x 631..781 on the right"),
    Jpeg("GameFon", 800, 600, "game setup: difficulty and type columns at x 21, level buttons from x 256"),
    Jpeg("HelpFon", 800, 600, "help: the controls' rows (controls_layout.h), the four game types; Back at 631,531"),
    Jpeg("SettingsFon", 800, 600,
         "settings: check boxes at 41,232/342, slider tracks from x 86 at rows 228/339/459; Controls at 631,477"),
    Jpeg("ScoresFon", 800, 600, "scores: ten rows 44 apart from y 118; icons at x 237 and 276, digits from 316"),
    Jpeg("ControlsFon", 800, 600,
         "controls: a row per action with wells for its keys and buttons, a check box and two sliders (controls_layout.h)"),
    // Backdrop layers.
    Jpeg("Sky1Fon", 800, 450, "sky picture of stage 1, mixed over the gradient at row 20"),
    Jpeg("Sky2Fon", 800, 450, "sky picture of stage 2"),
    {"MountainsFon_demo", PictureEncoding::Jpeg, PictureLayout::BandSheet, 800, 360, 2, 800, 90, -1, -1,
     "two mountain strips of 90 rows, each followed by its 90 mask rows; drawn at rows 414..503"},
    {"SeaFon", PictureEncoding::Jpeg, PictureLayout::BandSheet, 800, 408, 3, 800, 68, -1, -1,
     "three 68-row strips of the head-up panel at rows 532..599 (1: types 1, 2; 2: type 0; 3: type 3), each with mask rows"},
    {"Island_demo", PictureEncoding::Bmp24, PictureLayout::IslandSheet, 500, 400, 8, 250, 50, -1, -1,
     "eight islands of 250 x 50 standing on row 463 (bottom at the horizon); mask in columns 250..499"},
    {"FireFon", PictureEncoding::Bmp24, PictureLayout::FireSheet, 400, 50, 4, 100, 25, -1, -1,
     "three flame strips and the algae strip, 25 colour rows then 25 mask rows, resampled to 1..16 rows"},
    // Surfaces and interface pictures.
    Bmp("BlackFon", 800, 600, "the frame surface takes this size: the whole screen"),
    Bmp("ScreenCursorPic", 25, 25, "game pointer drawn at mouse - 12: a cross centred on pixel 12,12"),
    Bmp("IslandFon", 250, 40, "island surfaces: at least 250 x 40, the size of the cleared island area"),
    Cells("NumberSc", kScoreStripCells, 1, 20, 24,
          "cells of 20: A..Z, 0..9, then a..z and punctuation (kScoreStripGlyphs); 24 rows fit the 44-row score lines"),
    Cells("NumberUp", 10, 1, 14, 20, "ten digits of 14 x 20 for the 20-row top bar (stage at 140, level at 772)"),
    Cells("NumberBa", 10, 1, 20, 26, "ten digits of 20 x 26: six score digits from x 668 end at 788; rows 568..593"),
    Cells("NumberUn", 10, 1, 9, 11, "ten digits of 9 x 11: the hull number at row 589 must end above row 600"),
    Bmp("ShipDamage", 265, 24, "shield, hull and ammunition bars in rows 0-7, 8-15, 16-23, full value 265 wide"),
    Bmp("Score", 290, 36, "difficulty icons 0..3 at x 0..143, game types 2, 1, 0, 3 at 144..287, caret 2 wide at 288"),
    Cells("LevelPic_demo", 1, 12, 220, 40,
          "banners 40 rows each: levels 1..8, pause, lost, won, loading; drawn at 290,280, so 220 wide ends at 510"),
    Bmp("ExitCheckPic", 380, 180, "exit box at 210,200; Yes at 240,315 and No at 412,315 (150 x 50) lie inside it"),
    Cells("SBonus", 6, 9, 48, 38, "icon cells 48 x 38: column = grade 0..5, rows 1..9 from the top (row r at y 38 (r - 1))"),
    Cells("Button_demo", 2, 27, 148, 48,
          "menu buttons: column 1 normal, 2 highlighted; rows 1..19, 26 and 27 as the menus name them, rows 9, 10 "
          "and 20..25 hold the level buttons in half cells (levels 1|5, 9|13, then 17|21 .. 57|61)"),
    Bmp("ButtonCh", 25, 25, "tick of a 25 x 25 check box at 41,232 and 41,342"),
    Bmp("ButtonMo", 20, 32, "slider knob drawn at value + 86 and the track row; hover area rows 219..268"),
    Bmp("UpBarPic", 800, 20, "top bar over rows 0..19, which the world renderers never draw"),
    Cells("KeyLetters", kKeyLetterColumns, kKeyLetterRows * kKeyLetterInks, kKeyLetterCellWidth, kKeyLetterCellHeight,
          "letters of the key names: Latin-1's printing characters in cells of 16 x 20, 16 to a row, in three inks"),
    Bmp("FocusRims", kFocusRimsWidth, kFocusRimsHeight,
        "rims round what the keys or the controller chose, colour-keyed (controls_layout.h): a controls row, the "
        "row waiting for a key, a slider, a check box"),
    // Player's craft, drawn by windows of frame 0.
    Unit("Ship", 0, 1, 180, 44, "large ship: 180 columns, centre on column 90; hull above the water line in rows 0..41"),
    Unit("Tank", 1, 1, 100, 30, "gunboat: 100 columns, centre on column 50; above the water line in rows 0..27"),
    Unit("Base", 2, 1, 180, 108, "warship lying still, drawn 1:1: centre on column 89, row 53; the water line is the bottom row"),
    Unit("Guns", 3, 1, 38, 20, "three turrets 10 x 20, pivot at the bottom, centred on columns 6.5, 18 and 31"),
    Unit("Guns2", 4, 1, 32, 24, "gunboat gun: base 22 x 22 around (12,12), barrel 8 x 22 around (27,12)"),
    Unit("Damage", 5, 1, 252, 12, "25 damage marks of 10 x 10, mark k around (10 k + 6, 6)"),
    // Attached animations.
    Unit("UParachute", 6, 20, 32, 32, "parachute opening over 20 frames above a 28-pixel crate"),
    // Read twice: as unit sprite kind 7 and as blast kind 28, so its frames are square.
    {"Electro", PictureEncoding::Bmp24, PictureLayout::UnitSheet, 25 * 32, 64, 25, 32, 32, 7, 28,
     "electric crackle round a unit and electric spark: 25 square frames of 32"},
    Unit("AttackW", 8, 10, 40, 40, "target marker round an aircraft (fighters are 36..48)"),
    Unit("UUnitDrop", 9, 51, 24, 24, "wreck pieces: 3 per aircraft kind in kind order (frames 0..29), then debris"),
    Unit("ShieldSS", 10, 15, 24, 24, "small shield flash"),
    Unit("ShieldSM", 11, 15, 40, 40, "shield flash of a hit"),
    Unit("ShieldSB", 12, 15, 64, 64, "big shield flash"),
    Unit("HitRS", 13, 15, 12, 12, "small red muzzle flash"),
    Unit("HitRB", 14, 15, 20, 20, "large red muzzle flash"),
    Unit("HitBS", 15, 15, 12, 12, "small blue plasma flash"),
    Unit("HitBB", 16, 15, 20, 20, "large blue plasma flash"),
    Unit("HitL", 17, 15, 24, 24, "laser flash"),
    // Aircraft: the nose points up (angle 0), the top of the aircraft to the left.
    Unit("UHelicopter1", 18, 51, 48, 48, "helicopter: 17 turn frames x 3 rotor frames; hit radius 29"),
    Unit("UHelicopter4", 21, 17, 56, 56, "gunship: 17 turn frames, rotor blurred; hit radius 34"),
    Unit("UFighter1", 22, 32, 40, 40, "fighter, 32-frame roll; hit radius 24"),
    Unit("UFighter2", 23, 32, 44, 44, "heavy fighter, 32-frame roll; hit radius 26"),
    Unit("UFighter3", 24, 32, 36, 36, "light fighter, 32-frame roll; hit radius 22"),
    Unit("UFighter5", 26, 32, 48, 48, "strike fighter, 32-frame roll; hit radius 29"),
    Unit("UBomber1", 29, 9, 64, 64, "bomber, 9 bank frames; hit radius 38"),
    Unit("UBomber2", 30, 9, 72, 72, "heavy bomber, 9 bank frames; hit radius 43"),
    Unit("UBomber3", 31, 9, 60, 60, "bonus carrier (friendly transport), 9 bank frames"),
    Unit("UBomber5", 33, 9, 56, 56, "fast bomber, 9 bank frames"),
    // Shots: glowing bolts pointing up.
    Unit("UPlazmaSS", 35, 1, 8, 8, "small gun tracer"),
    Unit("UPlazmaSM", 36, 1, 10, 10, "gun tracer"),
    Unit("UPlazmaG1", 37, 1, 8, 8, "player's flak shell, gun grade 1"),
    Unit("UPlazmaG2", 38, 1, 9, 9, "flak shell, grade 2"),
    Unit("UPlazmaG3", 39, 1, 10, 10, "flak shell, grade 3"),
    Unit("UPlazmaG4", 40, 1, 11, 11, "flak shell, grade 4"),
    Unit("UPlazmaG5", 41, 1, 12, 12, "flak shell, grade 5"),
    Unit("UPlazmaGA", 42, 1, 16, 16, "heavy flak shell"),
    Unit("UPlazmaR", 43, 1, 10, 10, "red plasma"),
    Unit("UPlazmaRL", 44, 1, 14, 14, "long red plasma"),
    Unit("UPlazmaPS", 45, 1, 10, 10, "small violet plasma"),
    Unit("UPlazmaPM", 46, 1, 14, 14, "violet plasma"),
    Unit("UPlazmaBR", 47, 1, 12, 12, "blue-red plasma"),
    Unit("UPlazmaBB", 48, 1, 16, 16, "blue plasma ball"),
    Unit("UPlazmaBA", 49, 25, 16, 16, "pulsing plasma ball"),
    Unit("UPlazmaBE", 50, 25, 20, 20, "slow heavy energy ball"),
    Unit("UPlazmaL", 51, 25, 24, 24, "lightning bolt"),
    // Bonuses: crates with symbols; their probe points are fixed at +-5, +-4.
    Unit("UBonus1", 52, 1, 28, 28, "score bonus crate"),
    Unit("UBonus2", 53, 1, 28, 28, "repair crate"),
    Unit("UBonus3", 54, 1, 28, 28, "equipment crate"),
    Unit("UBonus4", 55, 1, 28, 28, "special effect crate"),
    // Mines: probe points at +-0.45 S, so round bodies fill their frame.
    Unit("UMineS", 56, 1, 16, 16, "small contact mine (damage 15)"),
    Unit("UMineM", 57, 1, 20, 20, "contact mine (25)"),
    Unit("UMineB", 58, 1, 26, 26, "big contact mine (40)"),
    Unit("UMineCT", 59, 1, 20, 20, "timed mine"),
    Unit("UMineCM2", 60, 1, 22, 22, "cluster mine of 2"),
    Unit("UMineCM4", 61, 1, 24, 24, "cluster mine of 4"),
    Unit("UMineCSM", 62, 1, 18, 18, "magnetic mine"),
    Unit("UMineCM", 63, 1, 22, 22, "cluster mine"),
    Unit("UMineL", 64, 25, 24, 24, "blinking light mine"),
    Unit("UMineJ", 65, 2, 20, 20, "jammer buoy, two blink frames"),
    // Torpedoes: long bodies along the probe axis.
    Unit("UTorpedoS", 66, 1, 24, 24, "small torpedo"),
    Unit("UTorpedoM", 67, 1, 30, 30, "torpedo"),
    Unit("UTorpedoB", 68, 1, 36, 36, "heavy torpedo"),
    // Bombs: hit by their rough radius, bodies point up.
    Unit("UBombS", 69, 1, 14, 14, "small bomb (15)"),
    Unit("UBombM", 70, 1, 18, 18, "bomb (25)"),
    Unit("UBombB", 71, 1, 24, 24, "heavy bomb (40)"),
    Unit("UBombFR", 72, 1, 16, 16, "red fire bomb"),
    Unit("UBombFG", 73, 1, 16, 16, "green fire bomb"),
    Unit("UBombFB", 74, 1, 16, 16, "blue fire bomb"),
    Unit("UBombCB2", 75, 1, 20, 20, "cluster bomb of 2"),
    Unit("UBombCB4", 76, 1, 22, 22, "cluster bomb of 4"),
    Unit("UBombP", 77, 1, 16, 16, "plasma bomb; probe points (0,+-4), (+-2,0)"),
    Unit("UBombCS", 78, 1, 16, 16, "small cluster bomb"),
    Unit("UBombCBF", 79, 1, 20, 20, "fire cluster bomb"),
    Unit("UBombW", 80, 1, 18, 18, "water bomb"),
    Unit("UBombE", 81, 1, 18, 18, "electric bomb"),
    Unit("UBombCSB", 82, 1, 20, 20, "depth cluster bomb"),
    Unit("UBombI", 83, 1, 18, 18, "ice bomb"),
    Unit("UBombA", 84, 1, 22, 22, "algae bomb"),
    // Missiles: long bodies pointing up, trail from the tail.
    Unit("UMissileS", 85, 1, 18, 18, "small missile"),
    Unit("UMissileM", 86, 1, 22, 22, "missile"),
    Unit("UMissileB", 87, 1, 28, 28, "heavy missile"),
    Unit("UMissileN", 88, 1, 22, 22, "nimble missile"),
    Unit("UMissileM2", 89, 1, 24, 24, "twin-stage missile"),
    Unit("UMissileM4", 90, 1, 26, 26, "cluster missile of 4"),
    Unit("UMissileM5", 91, 1, 28, 28, "cluster missile of 5"),
    Unit("UMissileP1", 92, 1, 22, 22, "plasma missile"),
    Unit("UMissileP3", 93, 1, 26, 26, "triple plasma missile"),
    Unit("UMissileC", 94, 1, 24, 24, "cruise missile"),
    Unit("UMissileMS", 95, 1, 22, 22, "sea-skimming missile"),
    Unit("UMissileW", 96, 1, 24, 24, "wandering missile"),
    Unit("UMissileL", 97, 25, 28, 28, "missile with blinking light"),
    Unit("UMissileP", 98, 25, 28, 28, "pulsing plasma missile"),
    // Blast animations, square frames.
    Blast("MissileS", 0, 50, 12, "thin missile trail puff; puffs are spaced S / 2"),
    Blast("MissileM", 1, 50, 16, "missile trail puff"),
    Blast("MissileB", 2, 50, 22, "heavy missile trail puff"),
    Blast("SmokeS", 3, 50, 16, "small smoke puff, fades over 50 frames"),
    Blast("SmokeM", 4, 50, 24, "smoke puff"),
    Blast("SmokeB", 5, 50, 32, "big smoke puff"),
    Blast("BlastS1", 6, 10, 24, "flak burst of the guns (strike zones of half size 10..20)"),
    Blast("BlastS2", 7, 10, 24, "flak burst"),
    Blast("BlastS3", 8, 10, 24, "flak burst"),
    Blast("BlastS4", 9, 10, 24, "flak burst"),
    Blast("BlastS5", 10, 10, 24, "flak burst"),
    Blast("BlastM1", 11, 10, 40, "explosion (bombs of radius 45..125, wrecks)"),
    Blast("BlastM2", 12, 10, 40, "explosion"),
    Blast("BlastM3", 13, 10, 40, "explosion"),
    Blast("BlastM4", 14, 10, 40, "explosion"),
    Blast("BlastM5", 15, 10, 40, "explosion"),
    Blast("BlastB1", 16, 10, 64, "big explosion"),
    Blast("BlastB2", 17, 10, 64, "big explosion"),
    Blast("BlastB3", 18, 10, 64, "big explosion of an aircraft"),
    Blast("BlastB4", 19, 10, 64, "big explosion of an aircraft"),
    Blast("BlastB5", 20, 10, 64, "big explosion of an aircraft"),
    Blast("Foam", 21, 25, 8, "foam blob riding the waves"),
    Blast("ParaDrop", 22, 25, 6, "parachute cloth scrap"),
    Blast("AlgaeDrop", 23, 25, 6, "drop of algae water"),
    Blast("IceDrop", 24, 25, 6, "ice chip"),
    Blast("WaterDrop", 25, 25, 6, "water drop"),
    Blast("UnitDrop", 26, 50, 8, "glowing wreck fragment"),
    Blast("FireGun", 27, 25, 10, "flame puff of a muzzle or a burning wreck"),
    Blast("MissileFire", 29, 3, 10, "missile exhaust glow, frame = trail level"),
    Blast("Friend", 30, 1, 56, "friend marker: green corner brackets round a friendly aircraft"),
    Blast("CursorD", 31, 1, 32, "aiming mark centred on the pointer"),
    Blast("Cursor2D", 32, 1, 32, "menu pointer drawn at mouse + 12: the arrow's tip on pixel 4,4"),
    Blast("SparkL", 33, 50, 8, "yellow spark"),
    Blast("SparkR", 34, 50, 8, "red spark (also firework)"),
    Blast("SparkG", 35, 50, 8, "green spark (firework)"),
    Blast("SparkB", 36, 50, 8, "blue spark (firework)"),
    Blast("SparkW", 37, 50, 8, "white spark (firework)"),
});

// Keys whose bytes are JPEG, kept apart from the manifest. It also names keys the manifest lacks
// (MainMenuFon, MountainsFon, Sky3Fon, Sky4Fon), so IsJpegKey can be true for a key that
// FindPicture does not find. The BMP-encoded backdrops Island_demo and FireFon are not in it.
constexpr auto kJpegKeys = std::to_array<const char*>({
    "MainMenuFon", "MainMenuFon_demo", "GameFon", "HelpFon", "SettingsFon", "ScoresFon", "ControlsFon",
    "MountainsFon", "MountainsFon_demo", "Sky1Fon", "Sky2Fon", "Sky3Fon", "Sky4Fon", "SeaFon",
});

constexpr auto kWreckKinds = std::to_array<int16_t>({18, 21, 22, 23, 24, 26, 29, 30, 31, 33});

// Compares two keys letter by letter after std::tolower, so "sky1fon" equals "Sky1Fon". Each char
// is first cast to unsigned char, because tolower on a negative char value other than EOF is
// undefined.
bool SameKey(std::string_view a, std::string_view b) {
  // Keys of different lengths never match, and this check also keeps the loop below within both
  // strings.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Two empty keys compare equal.
  return true;
}

}  // namespace

// The whole table in its written order; the span stays valid for the program's life because it
// views a static array.
std::span<const PictureInfo> PictureManifest() { return kManifest; }

// Returns the first entry whose key matches without regard to case, or nullptr when none does;
// FindPicture("ship") yields the Ship entry. Each call is a linear scan in table order, so a key
// written twice would resolve to its earlier entry. The returned pointer stays valid for the
// program's life.
const PictureInfo* FindPicture(std::string_view key) {
  for (const auto& p : kManifest)
    if (SameKey(p.Key, key)) return &p;
  return nullptr;
}

// The JPEG key list as a span over static storage.
std::span<const char* const> JpegKeys() { return kJpegKeys; }

// True when the key matches one of kJpegKeys, ignoring case. It never reads an entry's encoding
// field, so this answer and a Jpeg-built entry agree only as far as the two lists agree.
bool IsJpegKey(std::string_view key) {
  for (const char* k : kJpegKeys)
    if (SameKey(k, key)) return true;
  return false;
}

// True for the unit kinds 0..98 that own a Unit sheet in the manifest. The kinds listed below are
// exactly the gaps between its Unit kinds; Electro's blast kind 28 is not a unit kind. So 21
// (gunship) gives true, 19 gives false, and -1 or 99 gives false through the range test.
bool UnitKindHasSheet(int32_t kind) {
  switch (kind) {
    case 19: case 20: case 25: case 27: case 28: case 32: case 34: return false;
    // Kind 98, UMissileP, is the last Unit entry, which sets the upper bound of the range.
    default: return kind >= 0 && kind <= 98;
  }
}

// The wreck kinds as a span over static storage.
std::span<const int16_t> WreckKinds() { return kWreckKinds; }

}  // namespace kelvarn

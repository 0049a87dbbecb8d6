// The picture manifest against the layouts the game reads.
#include "assets/manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace kelvarn {
namespace {

// Lowercases byte by byte. The cast to unsigned char keeps std::tolower defined for bytes above
// 0x7F, so keys compare without regard to ASCII case.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(ManifestTest, KeysAreUniqueIgnoringCase) {
  std::set<std::string> seen;
  // std::set::insert reports false in .second when the lowercased key is already present, so two
  // keys that differ only in case, such as "Sky" and "SKY", fail here and print the second key.
  for (const auto& p : PictureManifest()) EXPECT_TRUE(seen.insert(Lower(p.Key)).second) << p.Key;
}

// Checks both directions: each manifest entry is JPEG-encoded exactly when IsJpegKey accepts its
// key. Four listed JPEG keys have no manifest entry at all.
TEST(ManifestTest, JpegExactlyForTheJpegKeys) {
  EXPECT_EQ(JpegKeys().size(), 14u);
  for (const auto& p : PictureManifest())
    EXPECT_EQ(p.Encoding == PictureEncoding::Jpeg, IsJpegKey(p.Key)) << p.Key;
  // The four JPEG keys the game never reads are not drawn.
  for (const char* unread : {"MainMenuFon", "MountainsFon", "Sky3Fon", "Sky4Fon"}) EXPECT_EQ(FindPicture(unread), nullptr);
  // A lowercase spelling is accepted, so IsJpegKey matches without regard to case.
  EXPECT_TRUE(IsJpegKey("seafon"));
  EXPECT_FALSE(IsJpegKey("BlackFon"));
}

TEST(ManifestTest, SheetsAreTwoFramesHighAndWholeFramesWide) {
  for (const auto& p : PictureManifest()) {
    SCOPED_TRACE(p.Key);
    EXPECT_GT(p.Width, 0);
    EXPECT_GT(p.Height, 0);
    switch (p.Layout) {
      case PictureLayout::UnitSheet:
      case PictureLayout::BlastSheet:
        // Unit and blast sheets hold two rows of frames side by side. For example, 10 frames of 32
        // by 32 make a 320 by 64 sheet.
        EXPECT_EQ(p.Height, 2 * p.CellHeight);
        EXPECT_EQ(p.Width, p.Frames * p.CellWidth);
        // A unit sheet that also serves as a blast (BlastKind not negative) must have square
        // frames, as every blast sheet must.
        if (p.Layout == PictureLayout::BlastSheet || p.BlastKind >= 0) {
          EXPECT_EQ(p.CellWidth, p.CellHeight);
        }
        break;
      case PictureLayout::Cells:
        // A cell grid only needs a whole number of cells in each direction.
        EXPECT_EQ(p.Width % p.CellWidth, 0);
        EXPECT_EQ(p.Height % p.CellHeight, 0);
        break;
      case PictureLayout::BandSheet:
        EXPECT_EQ(p.Width, 800);
        // Band sheets span 800 pixels, and each frame stacks two bands of CellHeight. For example,
        // 3 frames of height 20 give a height of 120.
        EXPECT_EQ(p.Height, p.Frames * 2 * p.CellHeight);
        break;
      // Other layouts have no rule beyond a positive size.
      default:
        break;
    }
  }
}

TEST(ManifestTest, EveryUnitSpriteKindHasItsSheetAndFrameCount) {
  // Frame counts of the sprite kinds.
  auto frames = [](int k) {
    // Expected frame count for each sprite kind. Any kind not named here expects a single frame.
    if (k == 6) return 20;
    if (k == 7) return 25;
    if (k == 8) return 10;
    if (k == 9 || k == 18) return 51;
    if (k >= 10 && k <= 17) return 15;
    if (k == 21) return 17;
    if (k == 22 || k == 23 || k == 24 || k == 26) return 32;
    if (k == 29 || k == 30 || k == 31 || k == 33) return 9;
    if (k == 49 || k == 50 || k == 51 || k == 64 || k == 97 || k == 98) return 25;
    if (k == 65) return 2;
    return 1;
  };
  std::map<int, const PictureInfo*> byKind;
  for (const auto& p : PictureManifest())
    if (p.UnitKind >= 0) {
      // emplace fails for a second entry with the same UnitKind, so each kind may own at most one
      // sheet.
      EXPECT_TRUE(byKind.emplace(p.UnitKind, &p).second) << p.Key;
    }
  int sheets = 0;
  for (int k = 0; k <= 98; ++k) {
    SCOPED_TRACE(k);
    // Kinds without a sheet must have no manifest entry. Kinds with one must have exactly one.
    if (!UnitKindHasSheet(k)) {
      EXPECT_EQ(byKind.count(k), 0u);
      continue;
    }
    ++sheets;
    // ASSERT ends the whole test here, so byKind[k] below is never read for a missing kind, where
    // it would insert and dereference a null pointer.
    ASSERT_EQ(byKind.count(k), 1u);
    const PictureInfo& p = *byKind[k];
    EXPECT_EQ(p.Layout, PictureLayout::UnitSheet);
    EXPECT_EQ(p.Frames, frames(k));
    // Drawn with DrawUnit: square frames (the player's craft pieces 0..5 are windows).
    if (k >= 6) {
      EXPECT_EQ(p.CellWidth, p.CellHeight);
    }
  }
  // 92 of the 99 kinds from 0 to 98 have sheets.
  EXPECT_EQ(sheets, 92);
}

TEST(ManifestTest, EveryBlastKindHasItsSheetAndFrameCount) {
  // Indexed by blast kind 0 to 37.
  const int frames[38] = {50, 50, 50, 50, 50, 50, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                          10, 10, 25, 25, 25, 25, 25, 50, 25, 25, 3,  1,  1,  1,  50, 50, 50, 50, 50};
  std::map<int, const PictureInfo*> byKind;
  for (const auto& p : PictureManifest())
    if (p.BlastKind >= 0) {
      EXPECT_TRUE(byKind.emplace(p.BlastKind, &p).second) << p.Key;
    }
  // Unlike unit kinds, blast kinds have no gaps: each of 0 to 37 needs exactly one sheet.
  for (int k = 0; k < 38; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(byKind.count(k), 1u);
    EXPECT_EQ(byKind[k]->Frames, frames[k]);
  }
  // One picture carries both a blast kind and a unit kind.
  EXPECT_STREQ(byKind[28]->Key, "Electro");  // the same picture as sprite kind 7
  EXPECT_EQ(byKind[28]->UnitKind, 7);
}

TEST(ManifestTest, PlayerCraftSheetsCoverTheirDrawingWindows) {
  // Prepared frames are (W + 2) Q + 1 by (S + 2) Q + 1 texels; every window of the
  // craft pieces, and every sample of the hit test, must land inside.
  struct Window {
    const char* Key;
    double ULow, UHigh, VLow, VHigh, UOffset, VOffset;
  };
  // "Guns" appears three times with different UOffset values. For "Ship", U runs from -90+91=1 to
  // 89+91=180, so its cell must be at least 178 wide.
  const Window windows[] = {
      {"Base", -90, 90, -54, 54, 90, 54},  {"Ship", -90, 89, -43, 0, 91, 43},  {"Tank", -50, 49, -29, 0, 51, 29},
      {"Guns", -5, 4, -10, 9, 6.5, 10},    {"Guns", -5, 4, -10, 9, 18, 10},    {"Guns", -5, 4, -10, 9, 31, 10},
      {"Guns2", -11, 11, -11, 11, 12, 12}, {"Guns2", -4, 4, -11, 11, 27, 12},  {"Damage", -5, 5, -5, 5, 246, 6},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.Key);
    const PictureInfo* p = FindPicture(w.Key);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(w.ULow + w.UOffset, 0);
    EXPECT_LE(w.UHigh + w.UOffset, p->CellWidth + 2);
    EXPECT_GE(w.VLow + w.VOffset, 0);
    EXPECT_LE(w.VHigh + w.VOffset, p->CellHeight + 2);
  }
  // Hit-test samples at eight times the scale: largest column and row indices.
  EXPECT_LE(728 + 8 * 89, (FindPicture("Ship")->CellWidth + 2) * 8);
  EXPECT_LE(336, (FindPicture("Ship")->CellHeight + 2) * 8);
  EXPECT_LE(408 + 8 * 49, (FindPicture("Tank")->CellWidth + 2) * 8);
  EXPECT_LE(224, (FindPicture("Tank")->CellHeight + 2) * 8);
  EXPECT_LE(90 + 89, FindPicture("Base")->CellWidth + 2);
  EXPECT_LE(54 + 54, FindPicture("Base")->CellHeight + 2);
}

TEST(ManifestTest, InterfacePicturesFitTheirScreenPlaces) {
  EXPECT_EQ(FindPicture("Button_demo")->CellWidth, 148);
  EXPECT_EQ(FindPicture("Button_demo")->CellHeight, 48);
  // Room for at least 19 stacked 48-pixel buttons.
  EXPECT_GE(FindPicture("Button_demo")->Height, 48 * 19);
  // The strip is kScoreStripCells glyphs of 20 pixels each.
  EXPECT_EQ(FindPicture("NumberSc")->Width, kScoreStripCells * 20);
  EXPECT_EQ(kScoreStripGlyphs.substr(0, 36), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");  // DrawNumber's digits at 26
  // Each strip holds ten equal-width glyphs.
  for (const char* strip : {"NumberUp", "NumberBa", "NumberUn"}) EXPECT_EQ(FindPicture(strip)->Width % 10, 0) << strip;
  EXPECT_LE(589 + FindPicture("NumberUn")->Height, 600);  // the hull number stays on screen
  // Six glyphs start at x 668 within an 800-wide screen, so each glyph is at most 22 wide.
  EXPECT_LE(668 + 6 * FindPicture("NumberBa")->Width / 10, 800);
  EXPECT_EQ(FindPicture("LevelPic_demo")->Height, 480);
  EXPECT_GE(FindPicture("ShipDamage")->Width, 265);
  EXPECT_EQ(FindPicture("ShipDamage")->Height, 24);
  EXPECT_EQ(FindPicture("Score")->Width, 290);
  EXPECT_EQ(FindPicture("SBonus")->CellWidth, 48);
  EXPECT_EQ(FindPicture("SBonus")->CellHeight, 38);
  EXPECT_GE(FindPicture("SBonus")->Width, 6 * 48);
  EXPECT_GE(FindPicture("SBonus")->Height, 9 * 38);
  // The exit box holds the Yes and No buttons.
  const PictureInfo* box = FindPicture("ExitCheckPic");
  EXPECT_LE(210, 240);
  // The box sits at (210, 200) and must reach x 562 and y 365, so it needs at least 352 by 165.
  EXPECT_GE(210 + box->Width, 412 + 150);
  EXPECT_GE(200 + box->Height, 315 + 50);
  EXPECT_GE(FindPicture("IslandFon")->Width, 250);
  EXPECT_GE(FindPicture("IslandFon")->Height, 40);
  EXPECT_EQ(FindPicture("BlackFon")->Width, 800);
  EXPECT_EQ(FindPicture("BlackFon")->Height, 600);
}

TEST(ManifestTest, WreckKindsAreTheAircraftSheetsInOrder) {
  const auto kinds = WreckKinds();
  ASSERT_EQ(kinds.size(), 10u);
  EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end()));
  // Ten ascending kinds within 18 to 34, each with a unit sheet.
  for (int16_t k : kinds) EXPECT_TRUE(k >= 18 && k <= 34 && UnitKindHasSheet(k)) << k;
  // At least three drop frames per wreck kind, which is 30 here.
  EXPECT_GE(FindPicture("UUnitDrop")->Frames, static_cast<int32_t>(kinds.size()) * 3);
}

TEST(ManifestTest, LookupIgnoresCase) {
  ASSERT_NE(FindPicture("ufighter1"), nullptr);
  // Lookup ignores case but returns the key as stored.
  EXPECT_STREQ(FindPicture("ufighter1")->Key, "UFighter1");
  EXPECT_EQ(FindPicture("NoSuchPicture"), nullptr);
}

}  // namespace
}  // namespace kelvarn

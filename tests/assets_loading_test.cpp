/*
 * Tests the picture loading on archives built by the test helpers. The suite writes one full
 * archive once and shares it, while single tests build small archives of their own. UpdatePic
 * loads every display surface in the bit depth from the settings and closes the archive unless a
 * staged loading is running. LoadFromData reads one entry and decodes it into WorkPicture when
 * asked to, and LoadFonFromData loads the current screen's background. A fault in the archive or
 * in one of its pictures must come out as a DataFileError that names the file, the entry and the
 * cause, and the archive must then be closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "assets/picture_loader.h"
#include "assets/sprite_prep.h"
#include "assets_test_pictures.h"
#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

// The suite shares one full archive in a fresh folder; tests that need other archives create and
// remove folders of their own.
class AssetsLoading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = FreshDataDir("loading");
    FullPictureArchive().Write(dir_ + "/pdata.dat");
  }
  static void TearDownTestSuite() { RemoveDataDir(dir_); }

  // Every App is built on the fixture's single platform, so dataDir is set first.
  std::unique_ptr<App> NewGame(const std::string& dir, bool trueColor = true) {
    platform_.dataDir = dir;
    auto app = std::make_unique<App>(platform_);
    // Only TrueColor changes. The loaders receive SurfaceBits of these settings, which the checks
    // below show to be 32 bits for true colour and 16 otherwise.
    app->game.settings.TrueColor = trueColor;
    return app;
  }

  // The message of the DataFileError the call throws, or "" when it throws none.
  template <class F>
  static std::string FaultOf(F&& call) {
    try {
      call();
    } catch (const DataFileError& e) {
      return e.what();
    }
    // Exceptions of any other type pass through and fail the test.
    return "";
  }

  static std::string dir_;
  HeadlessPlatform platform_;
};

// Static member definition, shared by every test of the suite.
std::string AssetsLoading::dir_;

}  // namespace

TEST_F(AssetsLoading, UpdatePicLoadsEverySurfaceInTheDisplayFormat) {
  for (bool trueColor : {true, false}) {
    auto app = NewGame(dir_, trueColor);
    Game* g = &app->game;
    // LoadStage 0 means no staged loading, so UpdatePic closes the archive once it has loaded, as
    // checked below.
    app->shell.LoadStage = 0;
    UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
    const int32_t bits = trueColor ? 32 : 16;
    EXPECT_EQ(g->assets.FrameSurface.Width(), 800);
    EXPECT_EQ(g->assets.FrameSurface.Height(), 600);
    EXPECT_EQ(g->assets.FrameSurface.BitsPerPixel(), bits);
    EXPECT_EQ(g->assets.BackgroundSurface.Width(), 16);
    EXPECT_EQ(g->assets.BackgroundSurface.BitsPerPixel(), bits);
    for (int32_t slot = 0; slot < kPictureSurfaceCount; ++slot) {
      EXPECT_FALSE(g->assets.PictureSurfaces[slot].Empty()) << slot;
      EXPECT_EQ(g->assets.PictureSurfaces[slot].BitsPerPixel(), bits) << slot;
    }
    // Every island slot must come out at the 250x40 size that the small-island test below depends
    // on.
    for (int32_t slot = kSlotIslandFirst; slot <= kSlotIslandLast; ++slot) {
      EXPECT_EQ(g->assets.PictureSurfaces[slot].Width(), 250);
      EXPECT_EQ(g->assets.PictureSurfaces[slot].Height(), 40);
    }
    // The damage picture is pure red at (3, 3), which is 0xFF0000 in 32 bits and 0xF800 in 16
    // bits, where 0xF800 holds only the five red bits of 5-6-5.
    EXPECT_EQ(g->assets.PictureSurfaces[kSlotShipDamage].PixelAt(3, 3), trueColor ? 0xFF0000u : 0xF800u);
    EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
    // Freeing empties the frame surface and the picture slots, so a second load starts from
    // nothing.
    FreeDisplaySurfaces(g->assets);
    EXPECT_TRUE(g->assets.FrameSurface.Empty());
    EXPECT_TRUE(g->assets.PictureSurfaces[kSlotUpBar].Empty());
  }
}

TEST_F(AssetsLoading, ArchiveStaysOpenForTheStagedLoading) {
  auto app = NewGame(dir_);
  Game* g = &app->game;
  // A new App starts with LoadStage 7, so UpdatePic is told a staged loading is running and leaves
  // the archive open.
  ASSERT_EQ(app->shell.LoadStage, 7);
  UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
  EXPECT_TRUE(g->assets.PictureArchive.IsOpen());
  // Because the archive is still open, single entries can be read afterwards; FireFon decodes to a
  // width of 400.
  LoadFromData(g->assets, "FireFon", true);
  EXPECT_EQ(g->assets.WorkPicture.Width, 400);
  // A restore in the middle of the loading keeps it open for the steps still to come.
  app->shell.LoadStage = 3;
  UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
  EXPECT_TRUE(g->assets.PictureArchive.IsOpen());
  // Step 5 closes the archive, because it ends the staged loading.
  UpdatePicData5(g->assets, SpriteSmoothingOf(g->settings.GraphicLevel));
  EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
}

TEST_F(AssetsLoading, LoadFromDataCopiesBytesAndFindsKeysInAnyCase) {
  auto app = NewGame(dir_);
  Game* g = &app->game;
  OpenPictureArchive(g->assets, g->platform.DataDir());
  // With decoding off, only the raw bytes are copied into EntryBytes; they match an 800x600 24-bit
  // BMP in size and start with the signature letter 'B', even though the key is in lower case.
  LoadFromData(g->assets, "blackfon", false);
  EXPECT_EQ(g->assets.EntryBytes.size(), Bmp24(Solid(800, 600, 0, 0, 0)).size());
  EXPECT_EQ(g->assets.EntryBytes[0], 'B');
  LoadFromData(g->assets, "SKY1FON", true);  // a JPEG key in other letters still decodes as JPEG
  EXPECT_EQ(g->assets.WorkPicture.Width, 800);
  EXPECT_EQ(g->assets.WorkPicture.Height, 450);
  ClosePictureArchive(g->assets);
}

TEST_F(AssetsLoading, LoadFonFromDataLoadsTheScreensBackgroundAndCloses) {
  Picture24 help = Solid(32, 16, 0, 0, 250);
  // The archive holds only HelpFon, so the load below succeeds without any other entry.
  ArchiveWriter only;
  only.Add("HelpFon", Jpeg(help));
  const std::string dir = FreshDataDir("help_only");
  only.Write(dir + "/pdata.dat");
  auto app = NewGame(dir);
  Game* g = &app->game;
  // Entering the help screen sets GameScreen, which BackgroundKey turns into HelpFon.
  EnterScreen(*app, kScreenHelp);
  LoadFonFromData(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings));
  EXPECT_EQ(g->assets.BackgroundSurface.Width(), 32);
  EXPECT_EQ(g->assets.BackgroundSurface.Height(), 16);
  uint8_t r, gr, b;
  // The picture was made as Solid(32, 16, 0, 0, 250), and ColourAt gives red near 250, so Solid
  // takes blue first while ColourAt returns red first.
  g->assets.BackgroundSurface.ColourAt(4, 4, r, gr, b);
  EXPECT_NEAR(r, 250, 2);
  EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
  // The game screen and unknown screens use the main menu's picture.
  EXPECT_STREQ(BackgroundKey(kScreenGame), "MainMenuFon_demo");
  // 9 matches no known screen and falls back to the main menu picture.
  EXPECT_STREQ(BackgroundKey(9), "MainMenuFon_demo");
  EXPECT_STREQ(BackgroundKey(kScreenScores), "ScoresFon");
  RemoveDataDir(dir);
}

TEST_F(AssetsLoading, SixteenBitsKeepsBlackTransparentAndDropsTheDarkestSteps) {
  auto app = NewGame(dir_, false);
  Game* g = &app->game;
  app->shell.LoadStage = 0;
  UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
  // In 16 bits black stays 0 because it is the transparent key, and pure green becomes 0x07E0, the
  // six green bits of 5-6-5.
  const Surface& level = g->assets.PictureSurfaces[kSlotLevelPic];
  EXPECT_EQ(level.PixelAt(0, 440), 0u);     // keyed
  EXPECT_EQ(level.PixelAt(1, 440), 0x07E0u);  // pure green
  // Colours (9, 9, 9) lie below the smallest 5-6-5 step of red and blue.
  EXPECT_EQ(g->assets.PictureSurfaces[kSlotButton].PixelAt(0, 0), Pack565(9, 9, 9));
}

// A damaged or missing archive ends in one message naming the file, the key and the fault.
TEST_F(AssetsLoading, DamagedArchivesFailWithAClearMessage) {
  struct Case {
    const char* What;
    std::function<std::vector<uint8_t>()> Bytes;  // empty function: no file at all
    const char* Fault;
  };
  // The archive is built in memory so that each case can damage its own copy.
  const std::vector<uint8_t> full = FullPictureArchive().Build();
  auto without = [&full](const std::string& key) {
    // One key renamed, so that it is missing from the index.
    std::string text(full.begin(), full.end());
    // The index stores entries as CR LF, key, '=', so replacing the key's first letter with '#'
    // hides it from lookups.
    const size_t at = text.find("\r\n" + key + "=");
    // at + 2 steps past the CR LF onto the key's first letter.
    text[at + 2] = '#';
    return std::vector<uint8_t>(text.begin(), text.end());
  };
  // A null generator means no file is written; each other case returns the archive bytes, damaged
  // in one place.
  const std::vector<Case> cases = {
      {"missing file", nullptr, "cannot open"},
      {"short header", [] { return std::vector<uint8_t>{1, 2, 3}; }, "8-byte header"},
      {"index outside", [&] { auto b = full; b[3] = 0x70; return b; }, "lies outside the file"},
      {"missing key", [&] { return without("ShipDamage"); }, "entry \"ShipDamage\": missing from the index"},
      {"damaged BMP", [&] {
         auto b = full;
         std::string text(b.begin(), b.end());
         // The number after "Score=" in the index is that entry's offset (8 is the length of
         // "\r\nScore="), and writing 'X' over its first byte breaks the BMP type field.
         const size_t at = static_cast<size_t>(std::stol(text.substr(text.find("\r\nScore=") + 8)));
         b[at] = 'X';
         return b;
       }, "entry \"Score\": not a usable BMP picture: type field"},
      {"damaged JPEG", [&] {
         auto b = full;
         std::string text(b.begin(), b.end());
         // In the same way, the offset after "MainMenuFon_demo=" (17 characters) is found, and
         // zeroing its first byte breaks the JPEG start marker.
         const size_t at = static_cast<size_t>(std::stol(text.substr(text.find("MainMenuFon_demo=") + 17)));
         b[at] = 0;
         return b;
       }, "entry \"MainMenuFon_demo\": not a usable JPEG picture"},
  };
  for (const Case& c : cases) {
    const std::string dir = FreshDataDir("damaged");
    // In the missing-file case nothing is written, so the folder stays empty.
    if (c.Bytes) WriteBytes(dir + "/pdata.dat", c.Bytes());
    auto app = NewGame(dir);
    Game* g = &app->game;
    const std::string fault = FaultOf([&] {
      UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings),
                app->shell.LoadStage > 0);
    });
    // The message must hold the full archive path and the case's fault text, and the archive must
    // be closed again after the throw.
    EXPECT_NE(fault.find(dir + "/pdata.dat"), std::string::npos) << c.What << ": " << fault;
    EXPECT_NE(fault.find(c.Fault), std::string::npos) << c.What << ": " << fault;
    EXPECT_FALSE(g->assets.PictureArchive.IsOpen()) << c.What;
    RemoveDataDir(dir);
  }
}

TEST_F(AssetsLoading, SheetsSmallerThanTheirLayoutAreRejected) {
  ArchiveWriter w;
  // FireFon is one pixel narrower than the 400 that the fire step needs, and the message must give
  // its actual size.
  w.Add("FireFon", Bmp24(Solid(399, 50, 0, 0, 0)));
  w.Add("UFighter1", Bmp24(Solid(32 * 4 + 1, 7, 0, 0, 0)));   // frame 4 wide, sheet 7 high: S = 4 needs 8 rows
  w.Add("SparkL", Bmp24(Solid(300, 600, 0, 0, 0)));          // S = 300: larger than the canvas
  const std::string dir = FreshDataDir("small_sheets");
  w.Write(dir + "/pdata.dat");
  auto app = NewGame(dir);
  Game* g = &app->game;
  OpenPictureArchive(g->assets, g->platform.DataDir());
  EXPECT_NE(FaultOf([&] { UpdatePicData3(g->assets); }).find("entry \"FireFon\": picture is 399x50"),
            std::string::npos);
  // The canvas is cleared before the next sheet is drawn onto it.
  g->assets.Canvas.Clear();
  LoadFromData(g->assets, "UFighter1", true);
  EXPECT_NE(FaultOf([&] {
              // The message gives the size needed: 32 * 4 = 128 wide and 8 high, while the sheet
              // is 129 by 7.
              PrepareUnitSprite(g->assets, 22, 0, SpriteSmoothingOf(g->settings.GraphicLevel));
            }).find("needs at least 128x8"),
            std::string::npos);
  LoadFromData(g->assets, "SparkL", true);
  EXPECT_NE(FaultOf([&] {
              // Blast kind 33 with S = 300 must be refused against the 252-pixel limit.
              PrepareBlastSprite(g->assets, 33, SpriteSmoothingOf(g->settings.GraphicLevel));
            }).find("exceed the 252-pixel limit"),
            std::string::npos);
  RemoveDataDir(dir);
}

TEST_F(AssetsLoading, SmallIslandPictureIsRejected) {
  ArchiveWriter w;
  // The archive holds only a few entries, but loading must still reach IslandFon and refuse it at
  // 249 wide, one short of the 250 of the island slots.
  for (const char* key : {"MainMenuFon_demo"}) w.Add(key, Jpeg(Solid(8, 8, 1, 1, 1)));
  w.Add("BlackFon", Bmp24(Solid(800, 600, 0, 0, 0)));
  w.Add("ScreenCursorPic", Bmp24(Solid(8, 8, 255, 255, 255)));
  w.Add("IslandFon", Bmp24(Solid(249, 40, 0, 0, 0)));
  const std::string dir = FreshDataDir("small_island");
  w.Write(dir + "/pdata.dat");
  auto app = NewGame(dir);
  Game* g = &app->game;
  EXPECT_NE(FaultOf([&] {
              UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings),
                        app->shell.LoadStage > 0);
            }).find("entry \"IslandFon\": is 249x40"),
            std::string::npos);
  RemoveDataDir(dir);
}

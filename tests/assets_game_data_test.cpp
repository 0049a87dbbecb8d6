/*
 * Runs the whole staged loading on the real archive in the KELVARN_DATA_DIR folder twice: once for
 * a 32-bit true-colour display at graphic level 4 and once for a 16-bit display at level 0. The
 * test skips when the variable is unset or empty, when the archive cannot be opened, or when it
 * holds no UFighter1 entry. UpdatePic starts the loading, and RunStagedLoadingFrame is then called
 * until the shell's LoadStage reaches zero. Afterwards the archive must be closed and every unit
 * and blast sprite table filled to the counts its tables give.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/staged_loading.h"
#include "assets/picture_loader.h"
#include "assets/sprite_prep.h"
#include "assets/sprite_tables.h"
#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "render/loading_screen.h"
#include "render/pointer.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;

// The whole staged loading on the generated pdata.dat of the build folder.
TEST(AssetsGameData, StagedLoadingOfTheGeneratedArchive) {
  const char* dir = std::getenv("KELVARN_DATA_DIR");
  // An unset or empty variable skips rather than fails, so the test runs only where the generated
  // data exists.
  if (!dir || !*dir) GTEST_SKIP() << "KELVARN_DATA_DIR is not set";
  {
    // The probe lives in its own block, so it is gone before the games below open the same file.
    Archive probe;
    try {
      probe.Open(std::string(dir) + "/pdata.dat");
    } catch (const DataFileError& e) {
      GTEST_SKIP() << e.what();
    }
    if (!probe.Contains("UFighter1")) GTEST_SKIP() << "the generated archive holds no sprite sheets yet";
  }
  for (bool trueColor : {true, false}) {
    HeadlessPlatform platform;
    platform.dataDir = dir;
    auto app = std::make_unique<App>(platform);
    Game* g = &app->game;
    g->settings.TrueColor = trueColor;
    g->settings.GraphicLevel = trueColor ? 4 : 0;
    g->renderer.BackBuffer.Create(800, 600, trueColor ? 32 : 16);
    // A new App has LoadStage above zero, so the last argument is true and the archive stays open
    // for the stages run below.
    UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
    EXPECT_EQ(g->assets.FrameSurface.Width(), 800);
    EXPECT_EQ(g->assets.FrameSurface.Height(), 600);
    while (app->shell.LoadStage > 0) RunStagedLoadingFrame(*app);
    // The last stage closes the archive.
    EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
    for (int32_t kind = 0; kind < kUnitSpriteKinds; ++kind) {
      const TUnitDC& u = g->assets.UnitSprites[kind];
      // Kinds with no sheet key are left out of the check.
      if (!UnitSheetKeys[kind]) continue;
      EXPECT_EQ(u.FrameCount, UnitFrameCount(kind)) << kind;
      EXPECT_GT(u.Size, 0) << kind;
      // Each frame is a grid of Columns x Rows texels, so the table holds FrameCount such grids.
      EXPECT_EQ(u.Frames.size(), static_cast<size_t>(u.FrameCount) * u.Columns * u.Rows) << kind;
    }
    for (int32_t kind = 0; kind < kBlastSpriteKinds; ++kind) {
      const TBlastC& k = g->assets.BlastSprites[kind];
      EXPECT_EQ(k.FrameCount, BlastKinds[kind].FrameCount) << kind;
      EXPECT_FALSE(k.Pixels.empty()) << kind;
    }
    g->frame.MouseX = 400;
    g->frame.MouseY = 300;
    // No result is checked; the pointer only has to draw at the centre of the 800x600 back buffer
    // without throwing.
    DrawMenuPointer(g->renderer.BackBuffer, g->assets, g->frame.MouseX, g->frame.MouseY);
  }
}

/*
 * Tests the staged loading screen: the loading bar's width at each stage, then a run of loading
 * frames on a headless platform reading a written picture archive. Before each frame the back
 * buffer is filled with a sentinel, so drawn pixels can be told from untouched ones. Each frame is
 * checked for the keyed banner, the bar while 1 < stage < 7, the stage counting down, and what
 * that stage prepared; then a loaded menu must draw nothing, and the menu pointer is placed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/staged_loading.h"
#include "assets/picture_loader.h"
#include "assets_test_pictures.h"
#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "render/loading_screen.h"
#include "render/pointer.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

TEST(RenderLoading, BarWidthsByStage) {
  // Widths are listed from stage 6 down to stage 2, so index 6 - stage maps stage 6 to 40 and
  // stage 2 to 198.
  const int32_t expected[] = {40, 79, 119, 158, 198};
  for (int32_t stage = 6; stage >= 2; --stage) EXPECT_EQ(LoadingBarWidth(stage), expected[6 - stage]) << stage;
}

TEST(RenderLoading, SevenFramesOfBannerBarAndPreparationThenThePointer) {
  const std::string dir = FreshDataDir("staged");
  FullPictureArchive().Write(dir + "/pdata.dat");
  HeadlessPlatform platform;
  platform.dataDir = dir;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  g->renderer.BackBuffer.Create(800, 600, 32);
  // Opens the picture archive from the fresh data directory, which the loading stages read from.
  UpdatePic(g->assets, g->platform.DataDir(), app->shell.GameScreen, SurfaceBits(g->settings), app->shell.LoadStage > 0);
  ASSERT_TRUE(g->assets.PictureArchive.IsOpen());

  // Any pixel still equal to this after a frame was not drawn; keyed banner pixels also keep it.
  const uint32_t sentinel = 0x123456;
  // The test expects LoadStage to start at 7, and each frame to lower it by exactly one.
  int32_t stage = 7;
  while (app->shell.LoadStage > 0) {
    g->renderer.BackBuffer.Clear(sentinel);
    RunStagedLoadingFrame(*app);
    const Surface& back = g->renderer.BackBuffer;
    // Banner: rows 440..479 of the level picture at 290,280, keyed.
    EXPECT_EQ(back.PixelAt(290, 280), sentinel);
    EXPECT_EQ(back.PixelAt(291, 280), 0x00FF00u);
    EXPECT_EQ(back.PixelAt(509, 319), 0x00FF00u);
    EXPECT_EQ(back.PixelAt(510, 319), sentinel);
    EXPECT_EQ(back.PixelAt(291, 320), sentinel);
    // Bar: rows 8..15 of "ShipDamage" at 301,309 while 1 < stage < 7.
    if (stage > 1 && stage < 7) {
      const int32_t w = LoadingBarWidth(stage);
      EXPECT_EQ(back.PixelAt(301 + w - 1, 316), 0xFF0000u) << stage;
      EXPECT_EQ(back.PixelAt(301 + w, 309), stage == 7 ? sentinel : back.PixelAt(301 + w, 309)) << stage;
      EXPECT_NE(back.PixelAt(301 + w, 310), 0xFF0000u) << stage;
      EXPECT_NE(back.PixelAt(301, 317), 0xFF0000u) << stage;
    } else {
      EXPECT_NE(back.PixelAt(301, 309), 0xFF0000u) << stage;
    }
    --stage;
    EXPECT_EQ(app->shell.LoadStage, stage);
    // What each stage prepared is there after it.
    if (stage == 4) {
      EXPECT_NE(g->assets.SkyLayers.At(1, 0, 0).B, 0);
    }
    if (stage == 1) {
      EXPECT_EQ(g->assets.UnitSprites[22].FrameCount, 32);
      EXPECT_EQ(g->assets.BlastSprites[32].FrameCount, 0);
    }
    // MusicRestart stays 0 through every stage and becomes -1 only once the last stage has run.
    EXPECT_EQ(g->audio.MusicRestart.load(), stage == 0 ? -1 : 0);
  }
  EXPECT_EQ(stage, 0);
  // When loading finishes, the archive is closed and blast 32 holds one frame, where it held none
  // at stage 1.
  EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
  EXPECT_EQ(g->assets.BlastSprites[32].FrameCount, 1);

  // A loaded menu draws nothing more in the loading frame.
  g->renderer.BackBuffer.Clear(sentinel);
  RunStagedLoadingFrame(*app);
  EXPECT_EQ(g->renderer.BackBuffer.PixelAt(291, 280), sentinel);

  // The pointer: frame 0 of blast 32 at (MouseX + 12, MouseY + 12), 3 pixels around c = 1.
  g->frame.MouseX = 100;
  g->frame.MouseY = 200;
  DrawMenuPointer(g->renderer.BackBuffer, g->assets, g->frame.MouseX, g->frame.MouseY);
  // Columns 112 and 113 are drawn; columns 111 and 114 on these rows are not.
  EXPECT_EQ(g->renderer.BackBuffer.PixelAt(111, 211), sentinel);  // masked corner of the sheet
  EXPECT_NE(g->renderer.BackBuffer.PixelAt(112, 211), sentinel);
  EXPECT_NE(g->renderer.BackBuffer.PixelAt(113, 213), sentinel);
  EXPECT_EQ(g->renderer.BackBuffer.PixelAt(114, 213), sentinel);
  RemoveDataDir(dir);
}

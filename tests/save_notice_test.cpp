// A save that fails is told on standard error with its reason, and in the
// game's letters on the screen where the player is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/run_loop.h"
#include "app/save_notice.h"
#include "assets/manifest.h"
#include "persist/settings_io.h"
#include "persist_test_support.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;
using kelvarn::testing::TempConfigDir;

namespace {

class SaveNoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<App>(platform_);
    app_->game.renderer.BackBuffer.Create(800, 600, 32);
    app_->shell.LoadStage = 0;
    // A letter strip of every cell; each pixel holds its cell + 1.
    Surface& strip = app_->game.assets.PictureSurfaces[kSlotNumberSc];
    strip.Create(kScoreStripCells * 20, 2, 32);
    for (int32_t x = 0; x < strip.Width(); ++x) strip.SetPixel(x, 0, static_cast<uint32_t>(x / 20 + 1));
  }

  // What the screen shows from (x, y) on, '.' for an empty place.
  std::string Drawn(int32_t x, int32_t y, int32_t count) const {
    std::string out;
    for (int32_t k = 0; k < count; ++k) {
      const uint32_t v = app_->game.renderer.BackBuffer.PixelAt(x + 20 * k, y);
      out += v == 0 ? '.' : kScoreStripGlyphs[v - 1];
    }
    return out;
  }

  std::string FrameOn(uint8_t screen) {
    app_->shell.GameScreen = screen;
    app_->game.renderer.BackBuffer.Clear();
    FollowSaves(*app_);
    DrawSaveNotice(*app_);
    return screen == kScreenGame ? Drawn(190, 30, 21) : Drawn(20, 570, 22);
  }

  TempConfigDir tmp_;
  HeadlessPlatform platform_;
  std::unique_ptr<App> app_;
};

}  // namespace

TEST_F(SaveNoticeTest, AFailedSaveIsToldUntilASaveSucceeds) {
  std::filesystem::create_directories(tmp_.StorePath());  // the file is a folder
  EXPECT_EQ(FrameOn(kScreenSettings), std::string(22, '.'));

  ::testing::internal::CaptureStderr();
  WriteSwitches(app_->game.settings);
  const std::string menu = FrameOn(kScreenSettings);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "kelvarn: settings: cannot write " + tmp_.StorePath() +
                      ": it is a folder, not a file; the changes are kept and tried again at the next save\n");
  EXPECT_EQ(menu, "NOT.SAVED:.NOT.A.FILE.");
  for (const uint8_t screen : {kScreenMainMenu, kScreenGameSetup, kScreenHelp, kScreenScores})
    EXPECT_EQ(FrameOn(screen), menu) << int{screen};

  // In the game: centred under the top bar (21 letters from x 190) after the save (a checkpoint's), for a while.
  ::testing::internal::CaptureStderr();
  WriteProgress(app_->game.settings, app_->game.rng);
  EXPECT_EQ(FrameOn(kScreenGame), "NOT.SAVED:.NOT.A.FILE");
  ::testing::internal::GetCapturedStderr();
  for (int32_t frame = 1; frame < kSaveNoticeGameFrames - 1; ++frame) FrameOn(kScreenGame);
  EXPECT_EQ(FrameOn(kScreenGame), "NOT.SAVED:.NOT.A.FILE");
  EXPECT_EQ(FrameOn(kScreenGame), std::string(21, '.'));
  EXPECT_EQ(FrameOn(kScreenScores), menu);  // still unsaved

  std::filesystem::remove(tmp_.StorePath());
  ::testing::internal::CaptureStderr();
  WriteSwitches(app_->game.settings);
  EXPECT_EQ(FrameOn(kScreenScores), std::string(22, '.'));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SaveNoticeTest, TheNoticeSaysWhatWentWrong) {
  const std::pair<SaveFault, const char*> cases[] = {
      {SaveFault::DiskFull, "NOT SAVED: DISK FULL"},     {SaveFault::NoPermission, "NOT SAVED: NO PERMISSION"},
      {SaveFault::ReadOnly, "NOT SAVED: READ-ONLY DISK"}, {SaveFault::NotAFile, "NOT SAVED: NOT A FILE"},
      {SaveFault::Busy, "NOT SAVED: IN USE"},            {SaveFault::NoFolder, "NOT SAVED: NO FOLDER"},
      {SaveFault::Other, "NOT SAVED: DISK ERROR"},
  };
  for (const auto& [fault, text] : cases) {
    SaveOutcome o;
    o.Failed = true;
    o.Fault = fault;
    EXPECT_EQ(SaveNoticeText(o), text);
    for (const char c : SaveNoticeText(o)) EXPECT_TRUE(c == ' ' || kScoreStripGlyphs.find(c) != std::string::npos);
  }
  SaveOutcome read;
  read.Failed = read.Reading = true;
  read.Fault = SaveFault::NotAFile;
  EXPECT_EQ(SaveNoticeText(read), "SETTINGS NOT READ: NOT A FILE");
}

// A run whose saves fail says so on standard error with the reason, each
// time, and ends with status 1: what it could not save is lost.
TEST(SaveNoticeRun, ARunThatCouldNotSaveSaysWhyAndEndsWithStatusOne) {
  TempConfigDir tmp;
  std::filesystem::create_directories(tmp.StorePath());
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Options o;
  o.Frames = 25;
  InputScript script;
  std::string error;
  const std::string path = tmp.Root() + "/keys.txt";
  std::ofstream(path) << "20 key 83\n";  // S, after the loading: the sound off, a save
  ASSERT_TRUE(LoadInputScript(path, script, error)) << error;
  ::testing::internal::CaptureStderr();
  const int status = RunGame(*app, o, script);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  const std::string file = tmp.StorePath() + ": it is a folder, not a file";
  EXPECT_NE(said.find("kelvarn: settings: cannot read " + file + "\n"), std::string::npos) << said;
  EXPECT_NE(said.find("kelvarn: settings: cannot write " + file + "; the changes are kept"), std::string::npos)
      << said;
  EXPECT_NE(said.find("kelvarn: settings: the changes that could not be saved are lost\n"), std::string::npos) << said;
}

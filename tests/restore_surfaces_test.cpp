// Lost surfaces are restored mid-run: the pictures and the settings are read
// again, while the run keeps its colour depth and the music follows what was read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/frame_loop.h"
#include "audio/music.h"
#include "audio_fixtures.h"
#include "platform/data_dir.h"
#include "persist_test_support.h"
#include "started_game.h"

using namespace kelvarn;
using kelvarn::testing::StoreValue;

namespace {

void RunGameFrames(kelvarn::testing::StartedGame& f, int32_t frames) {
  for (int32_t i = 0; i < frames; ++i) {
    f.platform.WaitForNextFrame();
    RunFrame(*f.app);
  }
}

}  // namespace

TEST(RestoreSurfaces, TheRunKeepsItsColourDepth) {
  for (const bool trueColor : {true, false}) {
    SCOPED_TRACE(trueColor ? "32 bits" : "16 bits");
    const int32_t bits = trueColor ? 32 : 16;
    StoreValue("TrueColorOn", trueColor ? "On" : "Off");
    kelvarn::testing::StartedGame f;
    RunGameFrames(f, 2);
    StoreValue("TrueColorOn", trueColor ? "Off" : "On");  // edited by hand while the game runs
    RestoreDisplay(*f.app);
    EnterScreen(*f.app, kScreenHelp);
    RunGameFrames(f, 1);  // loads the help screen's background

    EXPECT_EQ(f.g->settings.TrueColor, trueColor);
    EXPECT_EQ(f.g->renderer.BackBuffer.BitsPerPixel(), bits);
    EXPECT_EQ(f.g->assets.FrameSurface.BitsPerPixel(), bits);
    EXPECT_EQ(f.g->assets.BackgroundSurface.BitsPerPixel(), bits);
    for (const Surface& s : f.g->assets.PictureSurfaces) EXPECT_EQ(s.BitsPerPixel(), bits);
    // The background reached the screen (below the table of controls, which names the keys over it).
    EXPECT_EQ(f.g->renderer.BackBuffer.PixelAt(300, 560), f.g->assets.BackgroundSurface.PixelAt(300, 560));
  }
}

TEST(RestoreSurfaces, TheMusicFollowsTheSettingsReadAgain) {
  struct Case {
    const char* name;
    bool on;                              // the music switch in the game when the surfaces are lost
    int32_t volume;                       // and its volume
    bool lowered;                         // a lost game had lowered the music
    const char *storedVolume, *storedOn;  // in the settings file then
    int32_t streamVolume;                 // what is heard after the restore
    bool heard;
  };
  const Case cases[] = {
      {"the settings screen: music off and its slider up, neither stored yet", false, 273, false, "136", "On", 50, true},
      {"a lost game, and the file edited by hand meanwhile", true, 136, true, "273", "Off", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audio_test::AudioRig rig;
    audio_test::WriteArchive(rig.Path("mdata.dat"),
                             {{"Klick", audio_test::MakeWave(44100, 1, audio_test::Constant(100, 1000))}});
    audio_test::WriteArchive(rig.Path("m2data.dat"), {{"1", audio_test::EncodeOgg(44100, 2, 20000, 441)},
                                                      {"2", audio_test::EncodeOgg(44100, 2, 20000, 882)}});
    for (const char* shipped : {"pdata.dat", "levels.txt"})
      std::filesystem::create_symlink(std::filesystem::absolute(DefaultDataDir() + "/" + shipped), rig.Path(shipped));
    StoreValue("Music", "136");
    StoreValue("MusicOn", "On");
    Game& g = rig.g();
    App& app = rig.app();
    StartUp(app, 1);
    ASSERT_TRUE(g.audio.MusicReady);
    app.shell.DisplayStarted = true;
    g.audio.MusicRestart = -1;
    RestartMusicIfAsked(g.audio, ScreenMusic(app), g.settings.MusicOn);
    rig.WaitForDecoder();

    g.settings.MusicOn = c.on;
    if (!c.on) PauseMusic(g.audio);
    g.settings.MusicVolume = c.volume;
    if (c.lowered)
      LowerMusicVolume(g.audio, g.settings.MusicVolume);
    else
      RestoreMusicVolume(g.audio, g.settings.MusicVolume);
    StoreValue("Music", c.storedVolume);
    StoreValue("MusicOn", c.storedOn);

    RestoreDisplay(app);
    EXPECT_EQ(g.settings.MusicOn, c.heard);
    EXPECT_EQ(g.audio.StreamVolume, c.streamVolume);
    EXPECT_EQ(!audio_test::Silent(rig.Pull(2000)), c.heard);
  }
}

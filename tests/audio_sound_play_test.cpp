/*
 * Checks SoundPlay, which turns an effect request into a pan, a play volume in hundredths of a
 * decibel and a playback frequency. It takes a volume, a sample name and a world x, and it uses
 * the camera, the sound volume setting, the screen, game-over, slow motion (TimedEffects[3]) and
 * the win state. Each call is logged in SoundLog whether or not it is heard, and it plays through
 * the mixer only when a device and the named sample exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "audio/levels.h"
#include "sim/sound_play.h"
#include "audio_fixtures.h"

using namespace kelvarn;
using namespace kelvarn::audio_test;

namespace {

const SoundCall& LastCall(const Game& g) {
  // SoundLog is used as a ring: the last call sits at SoundLogCount - 1 taken modulo its size.
  return g.audio.SoundLog[static_cast<size_t>(g.audio.SoundLogCount - 1) % g.audio.SoundLog.size()];
}

}  // namespace

TEST(AudioSoundPlay, PanVolumeAndFrequencyFollowTheFormula) {
  struct Case {
    const char* what;
    int32_t cameraLeft;
    float x;
    int32_t volume, soundVolume;
    uint8_t screen;
    bool gameOver, slowMotion, won;
    int32_t pan, playVolume, frequency;
  };
  // The cases fit a level of volume + 15 * soundVolume - 4000. The screen centre is at CameraLeft
  // + 400, and each unit of distance adds 8 to the pan and takes 1.5 off the level, rounded. The
  // world wraps at 3200: with camera 3000 the centre 3400 wraps to 200, so x 100 is 100 to the
  // left, giving pan -800 and 95 - 150 = -55. For the fraction case x is rounded first, 400.5 to
  // 400, so the sound is centred.
  const Case cases[] = {
      // The middle of the screen: centred, no distance loss; 15 * 273 - 4000 = 95.
      {"centre", 1000, 1400, 0, 273, kScreenGame, false, false, false, 0, 95, 0},
      {"centre, quiet setting", 1000, 1400, -1000, 0, kScreenMainMenu, false, false, false, 0, -5000, 0},
      {"bonus", 1000, 1400, 1400, 273, kScreenGame, false, false, false, 0, 1495, 0},
      // 1600 to the left: pan -12800 (fully left once clamped), 2400 (24 dB) quieter.
      {"far left", 1000, -200, 0, 273, kScreenGame, false, false, false, -12800, -2305, 0},
      // 1599 to the right: q = Round(2398.5) = 2398, ties to even.
      {"far right", 1000, 2999, 0, 273, kScreenGame, false, false, false, 12792, -2303, 0},
      // 1600 to the right is the same place as 1600 to the left in the wrapped world.
      {"far right wraps", 1000, 3000, 0, 273, kScreenGame, false, false, false, -12800, -2305, 0},
      {"across the seam", 3000, 100, 0, 273, kScreenGame, false, false, false, -800, -55, 0},
      {"fraction rounds to even", 0, 400.5f, 0, 273, kScreenGame, false, false, false, 0, 95, 0},
      // Slow motion and a lost game: frequency 10000 and 2 dB quieter.
      {"slow motion", 1000, 1400, 0, 273, kScreenGame, false, true, false, 0, -105, 10000},
      {"lost game", 1000, 1500, -500, 273, kScreenGame, true, false, false, 800, -755, 10000},
      {"won game", 1000, 1400, 0, 273, kScreenGame, true, false, true, 0, 95, 0},
      {"won in slow motion", 1000, 1400, 0, 273, kScreenGame, true, true, true, 0, 95, 0},
      {"game over off the game screen", 1000, 1400, 0, 273, kScreenScores, true, false, false, 0, 95, 0},
  };
  for (const Case& c : cases) {
    AudioRig rig(false);
    Game& g = rig.g();
    g.renderer.CameraLeft = c.cameraLeft;
    g.settings.SoundVolume = c.soundVolume;
    // Only the game screen sets InGame, so game-over effects do not apply on the scores screen.
    g.frame.InGame = c.screen == kScreenGame;
    g.frame.GameOver = c.gameOver;
    g.player.TimedEffects[3].Active = c.slowMotion;
    g.play.GameWon = c.won;
    SoundPlay(g, c.volume, "HitUnit1", c.x);
    ASSERT_EQ(g.audio.SoundLogCount, 1) << c.what;
    const SoundCall& call = LastCall(g);
    EXPECT_STREQ(call.Name, "HitUnit1") << c.what;
    EXPECT_EQ(call.Volume, c.volume) << c.what;
    EXPECT_EQ(call.X, c.x) << c.what;
    EXPECT_EQ(call.Pan, c.pan) << c.what;
    EXPECT_EQ(call.PlayVolume, c.playVolume) << c.what;
    EXPECT_EQ(call.Frequency, c.frequency) << c.what;
  }
}

TEST(AudioSoundPlay, SoundOffPlaysAndRecordsNothing) {
  AudioRig rig;
  Game& g = rig.g();
  WriteArchive(rig.Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(100, 10000))}});
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  LoadSoundEffects(g.audio, g.platform);
  g.settings.SoundOn = false;
  SoundPlay(g, 0, "Klick", 400);
  EXPECT_EQ(g.audio.SoundLogCount, 0);
  EXPECT_TRUE(Silent(rig.Pull(200)));
}

TEST(AudioSoundPlay, IsHeardPannedAndLevelledByTheFormula) {
  AudioRig rig;
  Game& g = rig.g();
  WriteArchive(rig.Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(1000, 10000))}});
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  LoadSoundEffects(g.audio, g.platform);
  // The second sound below moves 400 to the right of centre.
  g.settings.SoundVolume = 200;  // 3000 - 4000: -10 dB in the middle
  g.renderer.CameraLeft = 0;
  auto level = [](int32_t hundredths) { return std::lrint(10000 * std::pow(10.0, hundredths / 2000.0)); };

  SoundPlay(g, 0, "Klick", 400);
  auto out = rig.Pull(1200);
  EXPECT_EQ(out[200], level(-1000));
  EXPECT_EQ(out[201], level(-1000));
  EXPECT_EQ(SoundingFrames(out), 1000);

  // 400 to the right: pan 3200, 600 quieter; the left channel loses the pan too.
  SoundPlay(g, 0, "Klick", 800);
  out = rig.Pull(1200);
  // The far channel loses the pan in hundredths too: -1600 - 3200.
  EXPECT_EQ(out[200], level(-1600 - 3200));
  EXPECT_EQ(out[201], level(-1600));

  // Slow motion: frequency 10000 stretches 1000 frames to 4410, 2 dB quieter.
  g.frame.InGame = true;
  g.player.TimedEffects[3].Active = 1;
  SoundPlay(g, 0, "Klick", 400);
  out = rig.Pull(5000);
  // -1000 less the 2 dB of slow motion gives -1200.
  EXPECT_EQ(out[200], level(-1200));
  EXPECT_NEAR(SoundingFrames(out), 4410, 1);
}

TEST(AudioSoundPlay, SampleMissingFromTheCollectionOrNoDevicePlaysNothingButIsRecorded) {
  AudioRig rig;
  Game& g = rig.g();
  WriteArchive(rig.Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(100, 10000))}});
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  LoadSoundEffects(g.audio, g.platform);
  // An unknown name is logged but adds no voice.
  SoundPlay(g, 0, "Blast8", 400);  // a sample the game plays, absent from this collection
  EXPECT_EQ(g.audio.SoundLogCount, 1);
  EXPECT_TRUE(Silent(rig.Pull(200)));

  AudioRig quiet(false);
  WriteArchive(quiet.Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(100, 10000))}});
  StartAudio(quiet.g().audio, quiet.g().platform, quiet.g().settings.MusicVolume);
  LoadSoundEffects(quiet.g().audio, quiet.g().platform);
  SoundPlay(quiet.g(), 0, "Klick", 400);
  // Without a device the call is still logged.
  EXPECT_EQ(quiet.g().audio.SoundLogCount, 1);
  EXPECT_FALSE(quiet.g().audio.MusicReady);
}

TEST(AudioSoundPlay, DamagedCollectionStopsTheLoadWithItsName) {
  AudioRig rig;
  WriteBytes(rig.Path("mdata.dat"), {1, 2, 3});
  StartAudio(rig.g().audio, rig.g().platform, rig.g().settings.MusicVolume);
  try {
    LoadSoundEffects(rig.g().audio, rig.g().platform);
    ADD_FAILURE() << "no error";
  } catch (const DataFileError& e) {
    // The error must name the damaged collection file.
    EXPECT_NE(std::string(e.what()).find("mdata.dat"), std::string::npos) << e.what();
  }
}

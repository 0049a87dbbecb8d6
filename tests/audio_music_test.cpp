/*
 * Checks music streaming from m2data.dat, an archive whose index locates Ogg Vorbis track "1" for
 * the game screen and "2" for the menu. StartAudio opens the device, validates the file and sets
 * MusicReady and StreamVolume. RestartMusicIfAsked starts the screen's track when MusicRestart is
 * -1 and raises MusicStream by one for each stream it creates. Output is pulled from the device
 * through the rig and compared value for value with DecodeWhole output scaled by the stream
 * volume. When a track ends, MusicRestart goes back to -1, so the next frame's RestartMusicIfAsked
 * begins it again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

#include "sim/sound_play.h"
#include "audio_fixtures.h"

using namespace kelvarn;
using namespace kelvarn::audio_test;

namespace {

// The two lengths differ, and neither is a multiple of the block sizes used below, so each track's
// end can be told apart from a chunk edge.
constexpr int32_t kGameFrames = 9000;   // track "1": 441 Hz
constexpr int32_t kMenuFrames = 11111;  // track "2": 882 Hz

// A game with a headless device, mdata.dat with one click and m2data.dat with both tracks.
struct MusicRig : AudioRig {
  // The menu track can be replaced by a caller. Both archives are written before Start, because
  // StartAudio and LoadSoundEffects read them.
  explicit MusicRig(std::vector<uint8_t> menuTrack = EncodeOgg(44100, 2, kMenuFrames, 882)) {
    gameTrack = EncodeOgg(44100, 2, kGameFrames, 441);
    this->menuTrack = std::move(menuTrack);
    WriteArchive(Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(1000, 10000))}});
    WriteArchive(Path("m2data.dat"), {{"1", gameTrack}, {"2", this->menuTrack}});
  }

  void Start() {
    StartAudio(g().audio, g().platform, g().settings.MusicVolume);
    LoadSoundEffects(g().audio, g().platform);
  }

  // Asks for the music as the frame loop does and waits until it is decoded.
  void Restart() {
    // Setting -1 by hand stands for the request that a track's end makes, so RestartMusicIfAsked
    // creates a stream for the current screen; the wait keeps the pulls below deterministic.
    g().audio.MusicRestart = -1;
    RestartMusicIfAsked(g().audio, ScreenMusic(app()), g().settings.MusicOn);
    WaitForDecoder();
  }

  // What the track sounds like at a stream volume, from its first frame.
  std::vector<int16_t> Expected(const char* track, int32_t volume, int32_t frames) {
    // The track is decoded whole, then resize trims it or pads it with zeros to the asked frame
    // count. Each value is scaled by volume / 100 and rounded with lrint, which the stream must
    // match for the exact comparisons to hold.
    int64_t offset = 0, length = 0;
    EXPECT_TRUE(LocateMusicTrack(g().audio, track, offset, length));
    auto pcm = DecodeWhole(Path("m2data.dat"), offset, length);
    pcm.resize(static_cast<size_t>(frames) * 2);
    for (int16_t& s : pcm) s = static_cast<int16_t>(std::lrint(s * (static_cast<float>(volume) / 100.0f)));
    return pcm;
  }

  std::vector<uint8_t> gameTrack, menuTrack;
};

// Counts sign changes of the left channel between consecutive frames. A 441 Hz tone over 4410
// frames, 0.1 s, gives 44.1 cycles and about 88 crossings.
int32_t ZeroCrossings(const std::vector<int16_t>& pcm) {
  int32_t n = 0;
  for (size_t i = 1; i < pcm.size() / 2; ++i) n += (pcm[2 * i - 2] < 0) != (pcm[2 * i] < 0);
  return n;
}

}  // namespace

TEST(AudioMusic, ReadyOnlyWithADeviceAndAMusicFile) {
  MusicRig withBoth;
  withBoth.Start();
  EXPECT_TRUE(withBoth.g().audio.MusicReady);
  EXPECT_EQ(withBoth.g().audio.MusicRestart, 0);
  EXPECT_EQ(withBoth.g().audio.StreamVolume, 50);  // Round(136 * 100 / 273)

  // A headless rig leaves MusicReady false even though a valid music file is written.
  AudioRig noDevice(false);
  WriteArchive(noDevice.Path("m2data.dat"),
               {{"1", EncodeOgg(44100, 2, 2000, 441)}, {"2", EncodeOgg(44100, 2, 2000, 882)}});
  StartAudio(noDevice.g().audio, noDevice.g().platform, noDevice.g().settings.MusicVolume);
  EXPECT_FALSE(noDevice.g().audio.MusicReady);

  // A missing music file silences only the music.
  AudioRig noFile;
  StartAudio(noFile.g().audio, noFile.g().platform, noFile.g().settings.MusicVolume);
  EXPECT_FALSE(noFile.g().audio.MusicReady);
  // Without music every music call is skipped and the frame goes on.
  noFile.g().audio.MusicRestart = -1;
  RestartMusicIfAsked(noFile.g().audio, ScreenMusic(noFile.app()), noFile.g().settings.MusicOn);
  PauseMusic(noFile.g().audio);
  LowerMusicVolume(noFile.g().audio, noFile.g().settings.MusicVolume);
  // MusicStream stays 0, so none of these calls created a stream.
  EXPECT_EQ(noFile.g().audio.MusicStream, 0u);
}

// A music file that is there but damaged ends the start like any other data
// file, on a machine with sound or without (a headless run too).
TEST(AudioMusic, ADamagedMusicFileIsRefusedAtStart) {
  const std::vector<uint8_t> good = EncodeOgg(44100, 2, 2000, 441);
  std::vector<uint8_t> noHeaders = good;
  // Flipping the first 200 bytes destroys the Ogg headers while the file keeps its size.
  for (size_t i = 0; i < 200; ++i) noHeaders[i] ^= 0x5A;
  ArchiveWriter pastTheEnd;
  pastTheEnd.Add("1", good);
  pastTheEnd.Add("2", good);
  std::vector<uint8_t> cut = pastTheEnd.Build();  // the last track loses its last 100 bytes
  // The archive starts with the index offset in bytes 0 to 3 and the index length in bytes 4 to 7,
  // both little-endian, and the index is its last indexLength bytes.
  const uint32_t indexLength = cut[4] | cut[5] << 8 | cut[6] << 16 | static_cast<uint32_t>(cut[7]) << 24;
  const std::string index(cut.end() - indexLength, cut.end());
  // This drops the index and the last 100 bytes of track "2", then re-appends the unchanged index,
  // whose entry for "2" now reaches past the end.
  cut.resize(cut.size() - index.size() - 100);
  cut.insert(cut.end(), index.begin(), index.end());
  const auto indexAt = static_cast<uint32_t>(cut.size() - index.size());
  // The header's index offset is rewritten to where the index now begins.
  for (int i = 0; i < 4; ++i) cut[static_cast<size_t>(i)] = static_cast<uint8_t>(indexAt >> (8 * i));
  const struct {
    const char* What;
    std::function<void(const std::string&)> Write;
    const char* Fault;
  } cases[] = {
      {"a bad index", [](const std::string& p) { WriteBytes(p, {200, 0, 0, 0, 10, 0, 0, 0, 'x'}); },
       "lies outside the file"},
      {"a missing track", [&](const std::string& p) { WriteArchive(p, {{"1", good}}); },
       "entry \"2\": missing from the index"},
      {"a track that does not open", [&](const std::string& p) { WriteArchive(p, {{"1", noHeaders}, {"2", good}}); },
       "entry \"1\": not a playable Ogg Vorbis track"},
      {"a track past the end", [&](const std::string& p) { WriteBytes(p, cut); }, "past the end of the file"},
  };
  for (const auto& c : cases) {
    // Each fault is checked with and without a device, since the file is validated even on a
    // headless run.
    for (const bool device : {true, false}) {
      SCOPED_TRACE(std::string(c.What) + (device ? ", with a device" : ", without a device"));
      AudioRig rig(device);
      const std::string path = rig.Path("m2data.dat");
      c.Write(path);
      try {
        StartAudio(rig.g().audio, rig.g().platform, rig.g().settings.MusicVolume);
        ADD_FAILURE() << "accepted";
      } catch (const DataFileError& e) {
        const std::string message = e.what();
        // The error must name both the file's path and the specific fault.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.Fault), std::string::npos) << message;
      }
      EXPECT_FALSE(rig.g().audio.MusicReady);
    }
  }
}

TEST(AudioMusic, EffectsPlayWithoutMusic) {
  AudioRig rig;
  // Only mdata.dat is written, so there is no music file and MusicReady must be false.
  WriteArchive(rig.Path("mdata.dat"), {{"Klick", MakeWave(44100, 1, Constant(100, 10000))}});
  StartAudio(rig.g().audio, rig.g().platform, rig.g().settings.MusicVolume);
  LoadSoundEffects(rig.g().audio, rig.g().platform);
  ASSERT_FALSE(rig.g().audio.MusicReady);
  SoundPlay(rig.g(), 0, "Klick", 400);
  EXPECT_FALSE(Silent(rig.Pull(200)));
}

TEST(AudioMusic, IndexGivesEachTrackItsPartOfTheFile) {
  MusicRig rig;
  rig.Start();
  int64_t offset = 0, length = 0;
  ASSERT_TRUE(LocateMusicTrack(rig.g().audio, "1", offset, length));
  // Track "1" begins right after the 8-byte header, and track "2" right after track "1".
  EXPECT_EQ(offset, 8);
  EXPECT_EQ(length, static_cast<int64_t>(rig.gameTrack.size()));
  ASSERT_TRUE(LocateMusicTrack(rig.g().audio, "2", offset, length));
  EXPECT_EQ(offset, 8 + static_cast<int64_t>(rig.gameTrack.size()));
  EXPECT_EQ(length, static_cast<int64_t>(rig.menuTrack.size()));  // ends where the closing line says
  // A name absent from the index gives false.
  EXPECT_FALSE(LocateMusicTrack(rig.g().audio, "3", offset, length));
}

TEST(AudioMusic, EachTrackDecodesToItsOwnLength) {
  MusicRig rig;
  rig.Start();
  int64_t offset = 0, length = 0;
  // The tracks lie back to back: a reader that strayed past its part would run on into the next.
  ASSERT_TRUE(LocateMusicTrack(rig.g().audio, "1", offset, length));
  // DecodeWhole gives interleaved stereo, so the value count is twice the frame count.
  EXPECT_EQ(DecodeWhole(rig.Path("m2data.dat"), offset, length).size(), size_t{2} * kGameFrames);
  ASSERT_TRUE(LocateMusicTrack(rig.g().audio, "2", offset, length));
  EXPECT_EQ(DecodeWhole(rig.Path("m2data.dat"), offset, length).size(), size_t{2} * kMenuFrames);
}

TEST(AudioMusic, OtherRatesAndMonoAreConvertedToTheDeviceRate) {
  const TempFolder temp;
  const std::string& folder = temp.path;
  const auto track = EncodeOgg(22050, 1, 3000, 441);
  WriteBytes(folder + "/t.ogg", track);
  // 3000 mono frames at 22050 Hz become 6000 stereo frames at 44100 Hz.
  const auto pcm = DecodeWhole(folder + "/t.ogg", 0, static_cast<int64_t>(track.size()));
  ASSERT_EQ(pcm.size(), size_t{2} * 6000);
  for (size_t i = 0; i < pcm.size(); i += 2) ASSERT_EQ(pcm[i], pcm[i + 1]) << "mono on both sides";
  // The window starts at frame 1000, away from the start of the track.
  std::vector<int16_t> window(pcm.begin() + 2 * 1000, pcm.begin() + 2 * 5410);  // 0.1 s at 44100
  EXPECT_NEAR(ZeroCrossings(window), 88, 2);                                 // still 441 Hz
}

TEST(AudioMusic, MenuAndGameScreensPlayTheirTracks) {
  MusicRig rig;
  rig.Start();
  rig.Restart();
  EXPECT_EQ(rig.g().audio.MusicRestart, 0);
  // The first stream created is number 1, for the menu track, at StreamVolume 50 from the default
  // MusicVolume.
  EXPECT_EQ(rig.g().audio.MusicStream, 1u);
  EXPECT_EQ(rig.Pull(4000), rig.Expected("2", 50, 4000));

  EnterScreen(rig.app(), kScreenGame);
  rig.Restart();
  // Entering the game screen and restarting creates stream 2, with track "1".
  EXPECT_EQ(rig.g().audio.MusicStream, 2u);
  const auto game = rig.Pull(4410);
  EXPECT_EQ(game, rig.Expected("1", 50, 4410));
  EXPECT_NEAR(ZeroCrossings(game), 88, 2);
}

TEST(AudioMusic, TheEndOfATrackRestartsItFromTheBeginning) {
  MusicRig rig;
  rig.Start();
  rig.Restart();
  // This stops 100 frames short of the menu track's end, so no restart is asked for yet.
  const auto first = rig.Pull(kMenuFrames - 100);
  EXPECT_EQ(rig.g().audio.MusicRestart, 0) << "not yet at the end";
  // These 300 frames hold the track's last 100 frames and then silence.
  const auto tail = rig.Pull(300);
  EXPECT_EQ(rig.g().audio.MusicRestart, -1) << "the end asks for a restart";
  EXPECT_LE(SoundingFrames(tail), 100) << "nothing after the end";

  RestartMusicIfAsked(rig.g().audio, ScreenMusic(rig.app()), rig.g().settings.MusicOn);  // step 7 of the next frame
  EXPECT_EQ(rig.g().audio.MusicRestart, 0);
  // The same track restarts as a new stream, number 2.
  EXPECT_EQ(rig.g().audio.MusicStream, 2u);
  rig.WaitForDecoder();
  const auto again = rig.Pull(3000);
  // The new stream starts from the first frame, so its 3000 frames equal the first 6000 values
  // heard before.
  EXPECT_EQ(again, std::vector<int16_t>(first.begin(), first.begin() + 6000));
}

TEST(AudioMusic, MusicOffStillCreatesThePausedStreamAndResumesWhereItStands) {
  MusicRig rig;
  // With music off the stream is still created, but paused.
  rig.g().settings.MusicOn = false;
  rig.Start();
  rig.Restart();
  EXPECT_EQ(rig.g().audio.MusicStream, 1u);
  EXPECT_TRUE(Silent(rig.Pull(3000)));

  // The paused stream consumed nothing during the 3000 silent frames, so after Resume it begins at
  // frame 0 of the track.
  const auto expected = rig.Expected("2", 50, 3000);
  rig.g().settings.MusicOn = true;
  ResumeMusic(rig.g().audio);
  EXPECT_EQ(rig.Pull(1000), std::vector<int16_t>(expected.begin(), expected.begin() + 2000));
  PauseMusic(rig.g().audio);
  EXPECT_TRUE(Silent(rig.Pull(500)));
  ResumeMusic(rig.g().audio);
  // A pause keeps the position, so this continues from frame 1000.
  EXPECT_EQ(rig.Pull(2000), std::vector<int16_t>(expected.begin() + 2000, expected.end()));

  // A track change while music is off creates the new stream paused.
  PauseMusic(rig.g().audio);
  rig.g().settings.MusicOn = false;
  EnterScreen(rig.app(), kScreenGame);
  rig.Restart();
  EXPECT_EQ(rig.g().audio.MusicStream, 2u);
  EXPECT_TRUE(Silent(rig.Pull(2000)));
  ResumeMusic(rig.g().audio);
  // The new game-track stream, created paused, starts from its own first frame once resumed.
  EXPECT_EQ(rig.Pull(1000), rig.Expected("1", 50, 1000));
}

// A build without threads decodes the music in the audio callback: the same
// music comes out, whole across a change of track, a pause and the track's end.
TEST(AudioMusic, TheCallbackDecodingPlaysWhatTheDecoderThreadPlays) {
  for (const MusicDecoding how : {MusicDecoding::OwnThread, MusicDecoding::InCallback}) {
    SCOPED_TRACE(how == MusicDecoding::OwnThread ? "a decoder thread" : "decoded in the callback");
    MusicRig rig;
    rig.Start();
    // StartDecoder is called again with each decoding mode, and both modes must give identical
    // output.
    rig.g().audio.Engine->music.StartDecoder(rig.Path("m2data.dat"), how);
    rig.Restart();
    const auto menu = rig.Expected("2", 50, kMenuFrames);
    EXPECT_EQ(rig.Pull(3000), std::vector<int16_t>(menu.begin(), menu.begin() + 6000));
    PauseMusic(rig.g().audio);
    EXPECT_TRUE(Silent(rig.Pull(700)));
    ResumeMusic(rig.g().audio);
    // Blocks of every size, across the chunks' edges, to the track's end.
    std::vector<int16_t> rest;
    // The blocks total 8073 frames, so after the first 3000 they reach frame 11073, 38 frames
    // short of the 11111-frame end.
    for (int32_t block : {1, 1023, 1024, 1025, 5000}) {
      const auto part = rig.Pull(block);
      rest.insert(rest.end(), part.begin(), part.end());
    }
    EXPECT_EQ(rest, std::vector<int16_t>(menu.begin() + 6000, menu.begin() + 6000 + 2 * 8073));
    EXPECT_EQ(rig.g().audio.MusicRestart, 0);
    // The next 100 frames are the track's last 38 frames followed by 62 silent ones.
    std::vector<int16_t> lastFrames(menu.end() - 2 * 38, menu.end());
    lastFrames.resize(2 * 100);  // then silence
    EXPECT_EQ(rig.Pull(100), lastFrames);
    EXPECT_EQ(rig.g().audio.MusicRestart, -1) << "the end asks for a restart";

    // Changing GameScreen switches the track that ScreenMusic picks for the restart.
    rig.app().shell.GameScreen = kScreenGame;
    rig.Restart();
    EXPECT_EQ(rig.Pull(4410), rig.Expected("1", 50, 4410));
    // Audio is stopped on each pass before the rig goes away.
    StopAudio(rig.g().audio);
  }
}

TEST(AudioMusic, StreamVolumeAndItsLoweredForm) {
  struct Case {
    int32_t musicVolume, full, lowered;
  };
  // Every case fits Round(musicVolume * 100 / 273) for the full value and Round(musicVolume * 20 /
  // 273) for the lowered one. For 200 that is 73.3 to 73 and 14.65 to 15; for 3 it is 1.1 to 1 and
  // 0.22 to 0.
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {136, 50, 10}, {137, 50, 10}, {200, 73, 15}, {273, 100, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(MusicStreamVolume(c.musicVolume), c.full) << c.musicVolume;
    EXPECT_EQ(LoweredMusicStreamVolume(c.musicVolume), c.lowered) << c.musicVolume;
  }

  MusicRig rig;
  rig.g().settings.MusicVolume = 273;
  rig.Start();
  EXPECT_EQ(rig.g().audio.StreamVolume, 100);
  rig.Restart();
  LowerMusicVolume(rig.g().audio, rig.g().settings.MusicVolume);
  EXPECT_EQ(rig.g().audio.StreamVolume, 20);
  EXPECT_EQ(rig.Pull(2000), rig.Expected("2", 20, 2000));
  rig.g().settings.MusicVolume = 100;  // the slider
  RestoreMusicVolume(rig.g().audio, rig.g().settings.MusicVolume);
  // 100 * 100 / 273 = 36.6, which rounds to 37.
  EXPECT_EQ(rig.g().audio.StreamVolume, 37);
  const auto later = rig.Pull(1000);
  const auto expected = rig.Expected("2", 37, 3000);
  // The 2000 lowered frames came first, so these 1000 frames are track frames 2000 to 2999, values
  // 4000 to 5999, now at volume 37.
  EXPECT_EQ(later, std::vector<int16_t>(expected.begin() + 4000, expected.end()));
}

// A track spoiled while the game runs (the start found it good): only that
// track falls silent, and it is not restarted over and over.
TEST(AudioMusic, ATrackSpoiledAfterTheStartOnlySilencesTheMusic) {
  MusicRig rig;
  rig.Start();
  ASSERT_TRUE(rig.g().audio.MusicReady);
  int64_t offset = 0, length = 0;
  ASSERT_TRUE(LocateMusicTrack(rig.g().audio, "2", offset, length));
  {
    // The track is overwritten after StartAudio has already validated the file.
    std::fstream file(rig.Path("m2data.dat"), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    const std::string junk(200, 'j');  // the headers are gone
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  rig.Restart();
  EXPECT_TRUE(Silent(rig.Pull(4000)));
  // A track that fails to open neither sounds nor asks for another restart, but effects and the
  // other track still play.
  EXPECT_EQ(rig.g().audio.MusicRestart, 0) << "a damaged track does not loop";
  SoundPlay(rig.g(), 0, "Klick", 400);
  EXPECT_FALSE(Silent(rig.Pull(1000)));
  // The other track still plays.
  EnterScreen(rig.app(), kScreenGame);
  rig.Restart();
  EXPECT_EQ(rig.Pull(1000), rig.Expected("1", 50, 1000));
}

TEST(AudioMusic, ShutDownFreesTheMusicAndTheDevice) {
  MusicRig rig;
  rig.Start();
  rig.Restart();
  StopAudio(rig.g().audio);
  EXPECT_FALSE(rig.g().audio.MusicReady);
  EXPECT_EQ(rig.g().audio.MusicStream, 0u);
  int16_t frame[2];
  // PullAudio reports false once StopAudio has closed the device.
  EXPECT_FALSE(rig.platform.PullAudio(frame, 1)) << "the device is closed";
}

TEST(AudioMusic, GameAndDeviceThreadsShareNothingButTheQueues) {
  MusicRig rig;
  rig.Start();
  // The device pulls on its own thread while the game plays, switches and restarts.
  std::atomic<bool> stop{false};
  std::atomic<int64_t> pulled{0};
  // This thread stands in for the device callback and pulls 256-frame blocks until told to stop.
  std::thread device([&] {
    std::vector<int16_t> block(2 * 256);
    while (!stop.load()) {
      rig.platform.PullAudio(block.data(), 256);
      pulled += 256;
    }
  });
  for (int frame = 0; frame < 300; ++frame) {
    // The effect volume ranges from 0 to -600 and x spans 0 to 3199, so pan and level keep
    // changing.
    SoundPlay(rig.g(), -(frame % 7) * 100, "Klick", static_cast<float>(frame * 37 % 3200));
    // Restarts are asked for on frames 0, 25 and so on up to 275, twelve times in all, so at least
    // twelve streams are created.
    if (frame % 25 == 0) rig.g().audio.MusicRestart = -1;
    if (frame % 40 == 10) PauseMusic(rig.g().audio);
    if (frame % 40 == 30) ResumeMusic(rig.g().audio);
    if (frame % 60 == 0) rig.app().shell.GameScreen = rig.app().shell.GameScreen == kScreenGame ? kScreenMainMenu : kScreenGame;
    if (frame % 9 == 0) LowerMusicVolume(rig.g().audio, rig.g().settings.MusicVolume);
    if (frame % 9 == 4) RestoreMusicVolume(rig.g().audio, rig.g().settings.MusicVolume);
    RestartMusicIfAsked(rig.g().audio, ScreenMusic(rig.app()), rig.g().settings.MusicOn);
    // The short sleep lets the device thread pull between game frames.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  stop = true;
  device.join();
  EXPECT_GE(rig.g().audio.MusicStream, 12u);
  EXPECT_GT(pulled.load(), 0);
  StopAudio(rig.g().audio);
}

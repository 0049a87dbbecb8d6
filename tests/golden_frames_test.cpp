// The pictures the game draws, held still: every prepared scene and every
// short replay of tests/replays is played headless at 16 and 32 bits, a few of
// its frames are hashed as the player would see them (the presented back
// buffer), and each hash must be the one kept in tests/golden/frames.txt.
// A change that moves one pixel of one of those frames fails here; when a
// change alters the pictures on purpose, scripts/regen-golden-frames BUILD
// rewrites the file from the hashes each run leaves in golden-frames/ (and
// the commit says why).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/input_recording.h"
#include "app/input_script.h"
#include "app/run_loop.h"
#include "app/scenes.h"
#include "base/surface.h"
#include "persist/settings_store.h"
#include "persist_test_support.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;

namespace {

constexpr const char* kGoldenFile = KELVARN_GOLDEN_FRAMES;
const std::filesystem::path kReplays = std::filesystem::path(KELVARN_FIXTURES) / ".." / "replays";

// A scene settles over its first frames; a replay is a whole short game.
constexpr int64_t kSceneFrames[] = {1, 30, 120};
constexpr int64_t kReplayFrames[] = {100, 300, 500};

struct GoldenRun {
  std::string Name;  // "scene:NAME" or "replay:NAME"
  int32_t Bits;
};
void PrintTo(const GoldenRun& run, std::ostream* out) { *out << run.Name << " at " << run.Bits << " bits"; }

std::vector<GoldenRun> EveryRun() {
  std::vector<GoldenRun> runs;
  for (int32_t bits : {16, 32}) {
    for (const std::string& scene : EverySceneName()) runs.push_back({"scene:" + scene, bits});
    for (const char* replay : {"battery", "battleship", "cruiser", "gunboat"})
      runs.push_back({std::string("replay:") + replay, bits});
  }
  return runs;
}

// The headless platform that hashes the pictures it is given to show, at the
// frames asked for; `tamper` first changes one pixel of each (the test of
// this test).
class HashingPlatform : public HeadlessPlatform {
 public:
  HashingPlatform(std::vector<int64_t> frames, bool tamper) : frames_(std::move(frames)), tamper_(tamper) {}

  void Present(const Surface& back) override {
    HeadlessPlatform::Present(back);
    for (int64_t f : frames_)
      if (f == framesPresented) Hashes[f] = tamper_ ? TamperedHash(back) : PictureHash(back);
  }

  std::map<int64_t, uint64_t> Hashes;

 private:
  // One pixel in the middle of the sea, its lowest bit flipped.
  static uint64_t TamperedHash(const Surface& back) {
    Surface copy = back;
    copy.SetPixel(400, 400, copy.PixelAt(400, 400) ^ 1u);
    return PictureHash(copy);
  }

  std::vector<int64_t> frames_;
  bool tamper_;
};

std::string Hex(uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::string KeyOf(const GoldenRun& run, int64_t frame) {
  return run.Name + " " + std::to_string(run.Bits) + " " + std::to_string(frame);
}

// Plays the run with a settings store of its own (graphic detail 4, the
// run's depth) and returns the hashes of its frames.
std::map<int64_t, uint64_t> Play(const GoldenRun& run, bool tamper = false) {
  kelvarn::testing::TempConfigDir config;
  std::filesystem::create_directories(config.Dir());
  std::ofstream(config.StorePath()) << "Graphic=4\nTrueColorOn=" << (run.Bits == 32 ? "On" : "Off") << "\n";

  const bool scene = run.Name.rfind("scene:", 0) == 0;
  const std::string what = run.Name.substr(run.Name.find(':') + 1);
  std::vector<int64_t> frames(scene ? std::begin(kSceneFrames) : std::begin(kReplayFrames),
                              scene ? std::end(kSceneFrames) : std::end(kReplayFrames));
  HashingPlatform platform(frames, tamper);
  auto app = std::make_unique<App>(platform);

  Options options;
  options.Headless = true;
  InputScript script;
  RecordingHeader header;
  std::string error;
  if (scene) {
    options.SeedGiven = true;
    options.Seed = 1;
    options.Scene = what;
    options.Frames = frames.back();
    EXPECT_EQ(RunGame(*app, options, script, nullptr), 0);
  } else {
    options.Replay = (kReplays / (what + ".txt")).string();
    options.Frames = frames.back();
    EXPECT_TRUE(LoadInputScript(options.Replay, script, error)) << error;
    EXPECT_TRUE(ReadRecordingHeader(options.Replay, header, error)) << error;
    EXPECT_EQ(RunGame(*app, options, script, &header), 0);
  }
  EXPECT_EQ(app->game.renderer.BackBuffer.BitsPerPixel(), run.Bits);
  return platform.Hashes;
}

// The kept hashes by "NAME BITS FRAME".
std::map<std::string, std::string> GoldenHashes() {
  std::map<std::string, std::string> golden;
  std::ifstream in(kGoldenFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto last = line.rfind(' ');
    golden[line.substr(0, last)] = line.substr(last + 1);
  }
  return golden;
}

// The hashes of this build's run, left for scripts/regen-golden-frames.
void LeaveHashes(const GoldenRun& run, const std::map<int64_t, uint64_t>& hashes) {
  std::filesystem::create_directories("golden-frames");
  std::string file = run.Name + "-" + std::to_string(run.Bits) + ".txt";
  file.replace(file.find(':'), 1, "-");
  std::ofstream out(std::filesystem::path("golden-frames") / file);
  for (const auto& [frame, hash] : hashes) out << KeyOf(run, frame) << " " << Hex(hash) << "\n";
}

class GoldenFrames : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenFrames, EachHashedFrameIsTheKeptPicture) {
  const GoldenRun& run = GetParam();
  const auto hashes = Play(run);
  LeaveHashes(run, hashes);
  const auto golden = GoldenHashes();
  const auto& frames = run.Name.rfind("scene:", 0) == 0 ? kSceneFrames : kReplayFrames;
  for (int64_t frame : frames) {
    const std::string key = KeyOf(run, frame);
    ASSERT_TRUE(hashes.count(frame)) << key << ": the run ended before this frame";
    const auto kept = golden.find(key);
    ASSERT_NE(kept, golden.end()) << key << " has no kept hash (scripts/regen-golden-frames)";
    EXPECT_EQ(Hex(hashes.at(frame)), kept->second) << key << ": the picture changed";
  }
}

std::string RunName(const ::testing::TestParamInfo<GoldenRun>& info) {
  std::string name = info.param.Name + "_" + std::to_string(info.param.Bits);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenFrames, ::testing::ValuesIn(EveryRun()), RunName);

// The same run with one pixel of each hashed frame changed by one step of
// one channel no longer matches a single kept hash.
TEST(GoldenFramesCheck, OnePixelChangedByOneStepIsCaught) {
  const auto golden = GoldenHashes();
  for (int32_t bits : {16, 32}) {
    const GoldenRun run{"scene:fire-carpet", bits};
    for (const auto& [frame, hash] : Play(run, true)) {
      const auto kept = golden.find(KeyOf(run, frame));
      ASSERT_NE(kept, golden.end());
      EXPECT_NE(Hex(hash), kept->second) << KeyOf(run, frame);
    }
  }
}

}  // namespace

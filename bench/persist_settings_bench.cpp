// Reading a settings file of 50,000 distinct names, and saving the switches
// (the S and M keys) into it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game.h"
#include "persist/progress.h"
#include "persist/scrambler.h"
#include "persist/settings_io.h"
#include "persist/settings_saves.h"
#include "persist/settings_store.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;

namespace {

constexpr int kNames = 50000;

std::string ManyNamesText() {
  std::string text;
  for (int i = 0; i < kNames; ++i) text += "Name" + std::to_string(i) + "=" + std::to_string(i * 7) + "\n";
  return text;
}

// A settings folder holding the file of many names, removed afterwards.
class ManyNamesStore {
 public:
  ManyNamesStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvarn-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::ofstream(root_ + "/" + kSettingsFileName, std::ios::binary) << ManyNamesText();
  }
  ~ManyNamesStore() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::string& Dir() const { return root_; }

 private:
  std::string root_;
};

void BM_ParseSettings50000Names(benchmark::State& state) {
  const std::string text = ManyNamesText();
  for (auto _ : state) benchmark::DoNotOptimize(ParseSettingsFile(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSettings50000Names)->Unit(benchmark::kMillisecond);

// The start: UpdateP opens the store, reads every value and saves nothing.
void BM_StartWith50000Names(benchmark::State& state) {
  ManyNamesStore store;
  {
    // The values written at once when absent are there, so the start saves nothing.
    SettingsKey key;
    key.Open(store.Dir());
    key.Write("id", "1");
    key.Write("lev", EncodeScrambled(kDefaultProgressText, kProgressScramble));
    key.Write("Graphic", "2");
    key.Write("TrueColorOn", "On");
    key.Close();
  }
  ::setenv("KELVARN_CONFIG_DIR", store.Dir().c_str(), 1);
  HeadlessPlatform platform;
  for (auto _ : state) {
    auto g = std::make_unique<Game>(platform);
    UpdateP(g->settings, g->scores, g->rng, g->platform, g->frame.GameOver);
    benchmark::DoNotOptimize(g->settings.PlayerId);
  }
  ::unsetenv("KELVARN_CONFIG_DIR");
}
BENCHMARK(BM_StartWith50000Names)->Unit(benchmark::kMillisecond);

// A press of S after the start: the file is written, not read again.
void BM_SwitchSaveWith50000Names(benchmark::State& state) {
  ManyNamesStore store;
  ::setenv("KELVARN_CONFIG_DIR", store.Dir().c_str(), 1);
  HeadlessPlatform platform;
  auto g = std::make_unique<Game>(platform);
  UpdateP(g->settings, g->scores, g->rng, g->platform, g->frame.GameOver);
  for (auto _ : state) {
    g->settings.SoundOn = !g->settings.SoundOn;
    benchmark::DoNotOptimize(WriteSwitches(g->settings));
  }
  ::unsetenv("KELVARN_CONFIG_DIR");
}
BENCHMARK(BM_SwitchSaveWith50000Names)->Unit(benchmark::kMillisecond);

// The same press while the game runs: the frame hands the two values to the
// saver and goes on; the file is written off the frame's thread (waited for
// outside the timing).
void BM_SwitchSaveInTheBackgroundWith50000Names(benchmark::State& state) {
  ManyNamesStore store;
  ::setenv("KELVARN_CONFIG_DIR", store.Dir().c_str(), 1);
  HeadlessPlatform platform;
  auto g = std::make_unique<Game>(platform);
  UpdateP(g->settings, g->scores, g->rng, g->platform, g->frame.GameOver);
  g->settings.Store->StartSaver();
  for (auto _ : state) {
    g->settings.SoundOn = !g->settings.SoundOn;
    benchmark::DoNotOptimize(WriteSwitches(g->settings));
    state.PauseTiming();
    g->settings.Store->WaitForSaves();
    state.ResumeTiming();
  }
  g->settings.Store->StopSaver();
  ::unsetenv("KELVARN_CONFIG_DIR");
}
BENCHMARK(BM_SwitchSaveInTheBackgroundWith50000Names)->Unit(benchmark::kMicrosecond);

}  // namespace

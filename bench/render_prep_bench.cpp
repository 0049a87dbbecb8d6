// The five sprite preparation steps of the staged loading, each and all five,
// at the lowest and highest graphic detail. They run on $KELVARN_DATA_DIR/pdata.dat
// when it holds the game's pictures, else on a stand-in archive of the same layout.
//   KELVARN_DATA_DIR=build/test ./build/test/kelvarn_bench --benchmark_filter='RenderPrep'
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "../tests/assets_test_pictures.h"
#include "assets/picture_loader.h"
#include "assets/sprite_prep.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

// Sheet sizes of the stand-in archive: frame side by kind, roughly the game's.
int32_t StandInUnitSide(int32_t kind) {
  if (kind >= 18 && kind <= 33) return 40;  // aircraft
  if (kind >= 3 && kind <= 8) return 40;
  if (kind >= 10 && kind <= 17) return 32;  // shields and hits
  return 24;
}

int32_t StandInBlastSide(int32_t kind) {
  if (kind <= 5) return 16 + 8 * (kind % 3);  // missile trails and smoke
  if (kind >= 6 && kind <= 20) return 24 + 20 * ((kind - 6) / 5);  // small, medium, big blasts
  if (kind == 28) return 32;  // shares its sheet with a unit kind
  if (kind >= 33) return 12;  // sparks
  return 20;
}

std::string StandInArchive() {
  std::map<std::string, std::vector<uint8_t>> sheets;
  sheets["Ship"] = Bmp24(UnitSheet(0, 1, 44, 180));
  sheets["Base"] = Bmp24(UnitSheet(2, 1, 108, 180));
  sheets["Tank"] = Bmp24(UnitSheet(1, 1, 58, 100));
  for (int32_t kind = 0; kind < kUnitSpriteKinds; ++kind)
    if (UnitSheetKeys[kind] && !sheets.count(UnitSheetKeys[kind]) && std::string(UnitSheetKeys[kind]) != "Electro")
      sheets[UnitSheetKeys[kind]] = Bmp24(UnitSheet(kind, UnitFrameCount(kind), StandInUnitSide(kind)));
  for (int32_t kind = 0; kind < kBlastSpriteKinds; ++kind)
    sheets[BlastKinds[kind].Key] = Bmp24(UnitSheet(kind, BlastKinds[kind].FrameCount, StandInBlastSide(kind)));
  // Made once per run and removed when the program ends.
  struct Folder {
    std::string Dir = FreshDataDir("prep_bench");
    ~Folder() { RemoveDataDir(Dir); }
  };
  static const Folder folder;
  FullPictureArchive(4, 3, sheets).Write(folder.Dir + "/pdata.dat");
  return folder.Dir;
}

// The folder of the archive the steps read: the game's when there is one.
const std::string& DataDir() {
  static const std::string dir = [] {
    const char* env = std::getenv("KELVARN_DATA_DIR");
    if (env && *env) {
      Archive probe;
      try {
        probe.Open(std::string(env) + "/pdata.dat");
        if (probe.Contains("UFighter1") && probe.Contains("SparkW")) return std::string(env);
      } catch (const DataFileError&) {
      }
    }
    return StandInArchive();
  }();
  return dir;
}

void RunStep(Game& g, int32_t step) {
  switch (step) {
    case 1: UpdatePicData1(g.assets); break;
    case 2: UpdatePicData2(g.assets); break;
    case 3: UpdatePicData3(g.assets); break;
    case 4: UpdatePicData4(g.assets, SpriteSmoothingOf(g.settings.GraphicLevel)); break;
    default: UpdatePicData5(g.assets, SpriteSmoothingOf(g.settings.GraphicLevel)); break;
  }
}

// Args: step (1..5, or 0 for all five in order), graphic level.
void BM_RenderPrepStep(benchmark::State& state) {
  HeadlessPlatform platform;
  platform.dataDir = DataDir();
  auto g = std::make_unique<Game>(platform);
  g->settings.GraphicLevel = static_cast<int32_t>(state.range(1));
  const auto step = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    OpenPictureArchive(g->assets, g->platform.DataDir());
    if (step == 0) {
      for (int32_t s = 1; s <= 5; ++s) RunStep(*g, s);
    } else {
      RunStep(*g, step);
    }
    ClosePictureArchive(g->assets);
  }
  state.SetLabel(platform.dataDir);
}
BENCHMARK(BM_RenderPrepStep)
    ->ArgsProduct({{1, 2, 3, 4, 5, 0}, {0, 4}})
    ->ArgNames({"step", "level"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

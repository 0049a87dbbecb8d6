// The level table at run time: the shipped one from the data folder, a
// player's own from the settings folder in its place, and a faulty one
// stopping the start with its line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/frame_loop.h"
#include "app/level_file.h"
#include "persist_test_support.h"
#include "shipped_levels.h"
#include "sim/create_level.h"

using namespace kelvarn;
using kelvarn::testing::ReadWholeFile;
using kelvarn::testing::ShippedLevel;
using kelvarn::testing::ShippedLevels;
using kelvarn::testing::TempConfigDir;

namespace {

// The shipped table with the line of game type `gt`, level `level` put in place of its own.
std::string ShippedWith(int32_t gt, int32_t level, const std::string& line) {
  std::string text = ReadWholeFile(KELVARN_LEVEL_TABLE);
  const std::string head = "\n" + std::to_string(gt) + " " + std::to_string(level) + " ";
  size_t at = text.find(head);
  if (at == std::string::npos) {  // the table pads one-digit levels: "2  5 "
    const std::string padded = "\n" + std::to_string(gt) + "  " + std::to_string(level) + " ";
    at = text.find(padded);
  }
  EXPECT_NE(at, std::string::npos);
  const size_t end = text.find('\n', at + 1);
  return text.replace(at + 1, end - at - 1, line);
}

void WriteOwnTable(const TempConfigDir& config, const std::string& text) {
  std::filesystem::create_directories(config.Dir());
  std::ofstream(config.Dir() + "/levels.txt", std::ios::binary) << text;
}

// StartUp's fault, or "" when it started.
std::string StartUpFault(App& app) {
  try {
    StartUp(app, 1);
  } catch (const LevelTableError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(LevelFile, TheShippedTableIsReadFromTheDataFolder) {
  TempConfigDir config;
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  EXPECT_EQ(LevelTablePath(platform.DataDir(), config.Dir()), platform.DataDir() + "/levels.txt");
  ASSERT_EQ(StartUpFault(*app), "");
  for (int32_t gt = 0; gt < kGameTypes; ++gt)
    for (int32_t level = 1; level <= kLevels; ++level)
      ASSERT_EQ(LevelComposition(g->play.Levels, gt, level), ShippedLevel(gt, level)) << gt << " " << level;
}

// A player's own table changes the level it names, and the game plays it.
TEST(LevelFile, ATableInTheSettingsFolderTakesThePlaceOfTheShippedOne) {
  TempConfigDir config;
  WriteOwnTable(config, ShippedWith(2, 20, "2 20 0x7 58x3 | 96x1 108x2"));
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  EXPECT_EQ(LevelTablePath(platform.DataDir(), config.Dir()), config.Dir() + "/levels.txt");
  ASSERT_EQ(StartUpFault(*app), "");
  QueueRow own{};
  own[0] = 7;
  own[58] = 3;
  own[96] = 1;
  own[108] = 2;
  EXPECT_EQ(LevelComposition(g->play.Levels, 2, 20), own);
  EXPECT_NE(ShippedLevel(2, 20), own);
  EXPECT_EQ(LevelComposition(g->play.Levels, 2, 21), ShippedLevel(2, 21));  // the others as shipped

  g->settings.GameMode = 2;
  g->settings.Difficulty = 3;  // every aircraft of the line comes
  CreateLevel(*g, 20, true, false);
  EXPECT_EQ(g->play.SpawnQueue, own);
  EXPECT_EQ(g->play.EnemiesLeft, 10);
}

TEST(LevelFile, AFaultyTableInTheSettingsFolderStopsTheStartWithItsLineNamed) {
  TempConfigDir config;
  WriteOwnTable(config, ShippedWith(1, 33, "1 33 0x2 34x3 96x1"));  // no '|'
  const std::string text = ReadWholeFile(config.Dir() + "/levels.txt");
  const size_t at = text.find("\n1 33 0x2");
  const int32_t line = static_cast<int32_t>(std::count(text.begin(), text.begin() + static_cast<long>(at) + 1, '\n')) + 1;
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  EXPECT_EQ(StartUpFault(*app), "kelvarn: " + config.Dir() + "/levels.txt:" + std::to_string(line) +
                                  ": expected 'GAME_TYPE LEVEL AIRCRAFT | BONUSES', found no '|'\n");
}

TEST(LevelFile, WhatCannotBeReadIsNamed) {
  TempConfigDir config;
  std::filesystem::create_directories(config.Dir() + "/levels.txt");  // a folder of that name
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  EXPECT_EQ(StartUpFault(*app), "kelvarn: cannot read the level table " + config.Dir() + "/levels.txt\n");

  LevelCompositions kept = ShippedLevels();
  EXPECT_THROW(LoadLevelTable(config.Root() + "/no-such-table.txt", kept), LevelTableError);
  EXPECT_EQ(kept.Rows, ShippedLevels().Rows);  // left as it was
}

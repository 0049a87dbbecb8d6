#pragma once
// Helpers for the persistence tests: a private settings folder per test, and
// a platform whose clock moves a fixed step on every reading.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "persist/settings_saves.h"
#include "persist/settings_store.h"

namespace kelvarn::testing {

// Points KELVARN_CONFIG_DIR at a fresh temporary folder for its lifetime.
class TempConfigDir {
 public:
  TempConfigDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvarn-persist-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    dir_ = root_ + "/Kvrn";
    if (const char* old = std::getenv("KELVARN_CONFIG_DIR")) saved_ = old, hadOld_ = true;
    ::setenv("KELVARN_CONFIG_DIR", dir_.c_str(), 1);
  }
  ~TempConfigDir() {
    if (hadOld_)
      ::setenv("KELVARN_CONFIG_DIR", saved_.c_str(), 1);
    else
      ::unsetenv("KELVARN_CONFIG_DIR");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempConfigDir(const TempConfigDir&) = delete;
  TempConfigDir& operator=(const TempConfigDir&) = delete;

  const std::string& Dir() const { return dir_; }     // the store's folder (created on first use)
  const std::string& Root() const { return root_; }   // a folder that exists
  std::string StorePath() const { return dir_ + "/" + kSettingsFileName; }

  // Puts the store somewhere it can never be created.
  void MakeUnusable() {
    const std::string blocker = root_ + "/not-a-folder";
    std::ofstream(blocker) << "x";
    ::setenv("KELVARN_CONFIG_DIR", (blocker + "/Kvrn").c_str(), 1);
  }

 private:
  std::string root_, dir_, saved_;
  bool hadOld_ = false;
};

// A value of the store, or "<absent>".
inline std::string StoredValue(const std::string& name) {
  SettingsKey key;
  if (!key.Open()) return "<no store>";
  const std::string* v = key.Read(name);
  return v ? *v : "<absent>";
}

inline void StoreValue(const std::string& name, const std::string& value) {
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  key.Write(name, value);
  ASSERT_TRUE(key.Close());
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each clock reading is `step` ticks after the one before.
class SteppingClockPlatform : public HeadlessPlatform {
 public:
  explicit SteppingClockPlatform(uint64_t step = 1000) : step_(step) {}
  uint64_t ClockTicks() const override { return ticks_ += step_; }

 private:
  uint64_t step_;
  mutable uint64_t ticks_ = 0;
};

struct GameFixture {
  SteppingClockPlatform platform;
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game& g = app->game;
};

}  // namespace kelvarn::testing

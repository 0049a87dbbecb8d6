// Every test process keeps its settings in a private temporary folder, so no
// test reads or writes the settings of the person running them.
#include <gtest/gtest.h>

#include <memory>

#include "persist_test_support.h"

namespace {

class PrivateSettingsFolder : public ::testing::Environment {
 public:
  void SetUp() override { dir_ = std::make_unique<kelvarn::testing::TempConfigDir>(); }
  void TearDown() override { dir_.reset(); }

 private:
  std::unique_ptr<kelvarn::testing::TempConfigDir> dir_;
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PrivateSettingsFolder);

}  // namespace

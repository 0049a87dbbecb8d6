// Every file the game writes is checked after its last write and its close,
// and a failure is named with the system's reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/input_recording.h"
#include "app/run_loop.h"
#include "app/run_report.h"
#include "app/scores_screen.h"
#include "base/file_write.h"
#include "persist/scores.h"
#include "persist_test_support.h"
#include "render/png_writer.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::TempConfigDir;

namespace {

constexpr const char* kFull = "/dev/full";  // every write: "No space left on device"
const std::string kFullFault = std::string("cannot write ") + kFull + ": No space left on device";

}  // namespace

TEST(WriteErrors, AFullDiskIsNamedForEachFileTheRunWrites) {
  GameFixture f;
  std::string error;
  EXPECT_FALSE(WriteRunReport(*f.app, kFull, error));
  EXPECT_EQ(error, kFullFault);

  Surface picture;
  picture.Create(8, 8, 32);
  error.clear();
  EXPECT_FALSE(WriteSurfacePng(picture, kFull, error));
  EXPECT_EQ(error, kFullFault);

  InputRecorder recorder;
  ASSERT_TRUE(OpenRecording(recorder, kFull, RecordingHeader{}, error));
  ScriptEvent key;
  key.Kind = ScriptEvent::Type::Key;
  key.Key = 13;
  for (int64_t frame = 1; frame <= 2000; ++frame) RecordEvent(recorder, frame, key);  // past the stream's buffer
  error.clear();
  EXPECT_FALSE(CloseRecording(recorder, 2000, error));
  EXPECT_EQ(error, kFullFault);

  error.clear();
  EXPECT_FALSE(WriteWholeFile("/nonexistent-folder/file", "x", error));
  EXPECT_EQ(error, "No such file or directory");
}

// The program ends with status 1 when its report cannot be written.
TEST(WriteErrors, TheRunEndsWithStatusOneAndSaysWhy) {
  TempConfigDir tmp;
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Options o;
  o.Frames = 2;
  o.Report = kFull;
  InputScript none;
  ::testing::internal::CaptureStderr();
  const int status = RunGame(*app, o, none);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("kelvarn: report: " + kFullFault + "\n"), std::string::npos) << said;
}

// The score page into a folder where "Scores.html" is itself a folder.
TEST(WriteErrors, TheScorePageSaysWhy) {
  TempConfigDir tmp;
  GameFixture f;
  std::filesystem::create_directories(tmp.Root() + "/Scores.html");
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 100, 1, 1};
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveScorePage(f.g, tmp.Root()));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(f.g.scores.PageStatus, ScorePageStatus::Failed);
  EXPECT_NE(said.find("kelvarn: score page: cannot write " + tmp.Root() + "/Scores.html: Is a directory"),
            std::string::npos)
      << said;
}

// Every file the game writes is checked after its last write and its close,
// and a failure is named with the system's reason.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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

// A file that the disk could not take whole is not left behind cut off, to
// pass for a good one later (the process may write no more than 16 bytes).
TEST(WriteErrors, AFileCutOffIsRemoved) {
  TempConfigDir tmp;
  const std::string path = tmp.Root() + "/cut.json";
  rlimit was{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  rlimit small = was;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string reason;
  const bool written = WriteWholeFile(path, std::string(4096, 'x'), reason);
  ::setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(reason, "File too large");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(WriteWholeFile(path, "{}", reason));
  EXPECT_TRUE(std::filesystem::exists(path));
}

// A save that fails: the outcome says why, what could not be written stays in
// memory, and the next save writes it once the cause is gone.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "persist/scores.h"
#include "persist/settings_io.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::TempConfigDir;

namespace {

// While it lives, files may grow to `bytes` only: a disk as good as full.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  void (*handler_)(int) = nullptr;
};

struct Cause {
  const char* What;
  SaveFault Fault;
  const char* Reason;
  bool NamesTheFolder;  // the outcome names the folder rather than the file
  std::function<std::function<void()>(TempConfigDir&)> Make;  // makes the cause, returns its remedy
};

const Cause kCauses[] = {
    {"settings.txt is a folder", SaveFault::NotAFile, "it is a folder, not a file", false,
     [](TempConfigDir& tmp) {
       std::filesystem::remove(tmp.StorePath());
       std::filesystem::create_directories(tmp.StorePath());
       return std::function<void()>([&tmp] { std::filesystem::remove(tmp.StorePath()); });
     }},
    {"the disk is full", SaveFault::Other, "File too large", false,
     [](TempConfigDir&) {
       auto limit = std::make_shared<FileSizeLimit>(64);
       return std::function<void()>([limit]() mutable { limit.reset(); });
     }},
    {"the folder cannot be made", SaveFault::NoFolder, "Not a directory", true,
     [](TempConfigDir& tmp) {
       tmp.MakeUnusable();
       return std::function<void()>([&tmp] { ::setenv("KELVARN_CONFIG_DIR", tmp.Dir().c_str(), 1); });
     }},
};

}  // namespace

TEST(PersistSaveFailure, TheOutcomeSaysWhyAndTheNextSaveWritesWhatWasLeft) {
  for (const Cause& cause : kCauses) {
    SCOPED_TRACE(cause.What);
    TempConfigDir tmp;
    GameFixture f;
    Settings& s = f.g.settings;
    UpdateP(s, f.g.scores, f.g.rng, f.g.platform, false);
    ASSERT_FALSE(s.Store->LastOutcome().Failed);

    const std::function<void()> remedy = cause.Make(tmp);
    const std::string where = ConfigDir();
    // A checkpoint, then a score and its name.
    s.LevelProgress[2] = 9;
    const SaveOutcome progress = WriteProgress(s, f.g.rng);
    EXPECT_TRUE(progress.Failed);
    EXPECT_FALSE(progress.Reading);
    EXPECT_EQ(progress.Fault, cause.Fault);
    EXPECT_EQ(progress.Reason, cause.Reason);
    EXPECT_EQ(progress.Path, cause.NamesTheFolder ? where : where + "/" + kSettingsFileName);
    EXPECT_TRUE(progress.Unsaved);
    InsertScore(f.g.scores, TScores{"ANNA", 500, 2, 1});
    WriteScores(f.g.scores, s, f.g.rng, true);
    EXPECT_TRUE(s.Store->LastOutcome().Failed);
    EXPECT_TRUE(s.Store->HasUnsavedChanges());

    remedy();
    s.SoundOn = false;
    const SaveOutcome later = WriteSwitches(s);
    EXPECT_FALSE(later.Failed) << later.Reason;
    EXPECT_FALSE(later.Unsaved);
    EXPECT_GT(later.Serial, progress.Serial);

    // What the failed saves held is in the store now.
    GameFixture again;
    UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, false);
    EXPECT_EQ(again.g.settings.LevelProgress[2], 9);
    EXPECT_FALSE(again.g.settings.SoundOn);
    EXPECT_EQ(again.g.settings.PlayerName, "ANNA");
    EXPECT_EQ(again.g.scores.ScoreTable[0], (TScores{"ANNA", 500, 2, 1}));
  }
}

// A file the store cannot read is neither read nor replaced; the reason is kept.
TEST(PersistSaveFailure, AnUnreadableStoreIsNamedAndLeftAlone) {
  TempConfigDir tmp;
  std::filesystem::create_directories(tmp.StorePath());
  GameFixture f;
  UpdateP(f.g.settings, f.g.scores, f.g.rng, f.g.platform, false);
  const SaveOutcome read = f.g.settings.Store->LastOutcome();
  EXPECT_TRUE(read.Failed);
  EXPECT_TRUE(read.Reading);
  EXPECT_EQ(read.Fault, SaveFault::NotAFile);
  EXPECT_EQ(read.Path, tmp.StorePath());
  EXPECT_FALSE(WriteSettings(f.g.settings));
  EXPECT_TRUE(std::filesystem::is_directory(tmp.StorePath()));
}

// Nothing waits unsaved after a save that went well, and a store held for the
// computer's games drops what it is given.
TEST(PersistSaveFailure, AHeldStoreKeepsNothingToSaveLater) {
  TempConfigDir tmp;
  GameFixture f;
  Settings& s = f.g.settings;
  UpdateP(s, f.g.scores, f.g.rng, f.g.platform, false);
  s.Store->Hold(true);
  s.LevelProgress[0] = 17;
  EXPECT_FALSE(WriteProgress(s, f.g.rng).Failed);
  EXPECT_FALSE(s.Store->HasUnsavedChanges());
  s.Store->Hold(false);
  ASSERT_TRUE(WriteSwitches(s));
  GameFixture again;
  UpdateP(again.g.settings, again.g.scores, again.g.rng, again.g.platform, false);
  EXPECT_EQ(again.g.settings.LevelProgress[0], 1);
}

// The settings file on disk: what a killed save left is cleared at start, a
// thing that is not a file is refused with its reason and never waited on,
// and saves leave the game's thread at once while they are written.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "persist/settings_io.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::ReadWholeFile;
using kelvarn::testing::TempConfigDir;

namespace {

void Start(Game& g) { UpdateP(g.settings, g.scores, g.rng, g.platform, false); }

std::string StaleTemp(const TempConfigDir& tmp) { return tmp.StorePath() + ".tmp-Ab12Cd"; }

// Runs `check` in a child process that an alarm ends when it hangs.
::testing::AssertionResult EndsWithin(unsigned seconds, const std::function<bool()>& check) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(seconds);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return ::testing::AssertionFailure() << "no child";
  if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << "hung or crashed: signal " << WTERMSIG(status);
  if (WEXITSTATUS(status) != 0) return ::testing::AssertionFailure() << "the check failed";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PersistStoreFile, TheStartRemovesWhatAKilledSaveLeft) {
  TempConfigDir tmp;
  std::filesystem::create_directories(tmp.Dir());
  std::ofstream(StaleTemp(tmp)) << std::string(100000, 'x');
  std::ofstream(tmp.StorePath() + ".tmp-keep") << "not one of ours";
  std::ofstream(tmp.Dir() + "/notes.txt") << "the player's own";
  GameFixture f;
  Start(f.g);
  EXPECT_FALSE(std::filesystem::exists(StaleTemp(tmp)));
  EXPECT_TRUE(std::filesystem::exists(tmp.StorePath() + ".tmp-keep"));
  EXPECT_TRUE(std::filesystem::exists(tmp.Dir() + "/notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(tmp.StorePath()));
}

// Another game saving right now owns its temporary file.
TEST(PersistStoreFile, ATemporaryFileOfASaveUnderWayStays) {
  TempConfigDir tmp;
  std::filesystem::create_directories(tmp.Dir());
  std::ofstream(StaleTemp(tmp)) << "being written";
  StoreLock otherGame;
  StoreFault fault;
  ASSERT_TRUE(otherGame.Take(tmp.Dir(), fault)) << fault.Reason;
  EXPECT_EQ(RemoveStaleTempFiles(tmp.Dir()), 0);
  EXPECT_TRUE(std::filesystem::exists(StaleTemp(tmp)));
}

TEST(PersistStoreFile, WhatIsNotAFileIsRefusedWithItsReason) {
  // Each case points the settings folder elsewhere; this puts back the one the
  // process had, so that no later test reads the settings of the person running them.
  TempConfigDir restored;
  const struct {
    const char* What;
    std::function<void(const std::string&)> Make;
  } things[] = {
      {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }},
      {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"a socket",
       [](const std::string& p) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(p.size(), sizeof address.sun_path);
         p.copy(address.sun_path, p.size());
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       }},
  };
  for (const auto& thing : things) {
    SCOPED_TRACE(thing.What);
    // A short folder name: a socket's path has little room.
    std::string pattern = "/tmp/kvrn-XXXXXX";
    const std::string dir = ::mkdtemp(pattern.data());
    ::setenv("KELVARN_CONFIG_DIR", dir.c_str(), 1);
    const std::string path = dir + "/" + kSettingsFileName;
    thing.Make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    EXPECT_TRUE(EndsWithin(20, [&] {
      GameFixture f;
      f.g.settings.MusicVolume = 7;
      Start(f.g);
      const SaveOutcome read = f.g.settings.Store->LastOutcome();
      const SaveOutcome save = WriteSettings(f.g.settings);
      return f.g.settings.MusicVolume == 7 && read.Failed && read.Reading && read.Path == path &&
             read.Fault == SaveFault::NotAFile && read.Reason == std::string("it is ") + thing.What + ", not a file" &&
             save.Failed && save.Fault == SaveFault::NotAFile;
    }));
    struct stat after {};
    EXPECT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);  // still what it was
    EXPECT_EQ(after.st_ino, before.st_ino);
    std::filesystem::remove_all(dir);
  }
}

// With the saver running, a save returns while its file is still being
// written (here: while another game holds the folder's lock), and lands when
// the folder is free.
TEST(PersistStoreFile, SavesLeaveTheGamesThreadAtOnce) {
  TempConfigDir tmp;
  GameFixture f;
  Settings& s = f.g.settings;
  Start(f.g);
  s.Store->StartSaver();
  const std::string before = ReadWholeFile(tmp.StorePath());
  {
    StoreLock otherGame;
    StoreFault fault;
    ASSERT_TRUE(otherGame.Take(tmp.Dir(), fault)) << fault.Reason;
    for (int press = 0; press < 5; ++press) {
      s.SoundOn = !s.SoundOn;
      EXPECT_FALSE(WriteSwitches(s).Failed);
    }
    s.LevelProgress[3] = 21;
    WriteProgress(s, f.g.rng);
    EXPECT_EQ(ReadWholeFile(tmp.StorePath()), before);
  }
  s.Store->WaitForSaves();
  EXPECT_FALSE(s.Store->LastOutcome().Failed);
  EXPECT_FALSE(s.Store->HasUnsavedChanges());
  s.Store->StopSaver();
  GameFixture again;
  Start(again.g);
  EXPECT_FALSE(again.g.settings.SoundOn);  // five presses
  EXPECT_EQ(again.g.settings.LevelProgress[3], 21);
}

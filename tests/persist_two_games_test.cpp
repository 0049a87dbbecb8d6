// Two games on one settings folder, each a process of its own: whatever
// order their saves take, neither loses a score or progress of the other.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>

#include "persist/scores.h"
#include "persist/settings_io.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::TempConfigDir;

namespace {

// A child process that runs `before`, says so, waits for the word to go on,
// then runs `after` and ends; its exit status says whether all went well.
class GameProcess {
 public:
  GameProcess(const std::function<void(Game&)>& before, const std::function<bool(Game&)>& after) {
    if (::pipe(ready_.data()) != 0 || ::pipe(go_.data()) != 0) return;
    pid_ = ::fork();
    if (pid_ != 0) return;
    GameFixture f;
    before(f.g);
    char c = 'r';
    bool ok = ::write(ready_[1], &c, 1) == 1 && ::read(go_[0], &c, 1) == 1;
    ok = ok && after(f.g);
    ::_exit(ok ? 0 : 1);
  }
  bool WaitReady() {
    char c;
    return pid_ > 0 && ::read(ready_[0], &c, 1) == 1;
  }
  void Go() {
    const char c = 'g';
    [[maybe_unused]] const auto n = ::write(go_[1], &c, 1);
  }
  bool Ended() {
    int status = 0;
    return pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  ~GameProcess() {
    for (int fd : {ready_[0], ready_[1], go_[0], go_[1]})
      if (fd >= 0) ::close(fd);
  }

 private:
  pid_t pid_ = -1;
  std::array<int, 2> ready_{-1, -1}, go_{-1, -1};
};

void LoadAtStart(Game& g) { UpdateP(g.settings, g.scores, g.rng, g.platform, false); }

// The end of a game: its score named, then the checkpoint it reached.
std::function<bool(Game&)> StoreGame(TScores score, int32_t gameType, int32_t level) {
  return [=](Game& g) {
    InsertScore(g.scores, score);
    WriteScores(g.scores, g.settings, g.rng, true);
    g.settings.LevelProgress[static_cast<size_t>(gameType)] = level;
    return static_cast<bool>(WriteProgress(g.settings, g.rng));
  };
}

int32_t Count(const Scores& s, const TScores& entry) {
  int32_t n = 0;
  for (int32_t i = 0; i < Scores::kTableSize; ++i) n += s.ScoreTable[i] == entry;
  return n;
}

}  // namespace

// Both games read the store before either saves, then both save at once.
TEST(PersistTwoGames, BothScoresAndTheHigherProgressAreKept) {
  TempConfigDir tmp;
  {
    GameFixture first;
    LoadAtStart(first.g);  // the store exists before the games start
  }
  for (int32_t round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    // Each round's games score higher than any before.
    const TScores anna{"ANNA", 1000 + 10 * round, 1, 2}, bert{"BERT", 1005 + 10 * round, 2, 0};
    GameProcess a(LoadAtStart, StoreGame(anna, 1, 5 + 4 * (round % 8)));
    GameProcess b(LoadAtStart, StoreGame(bert, 2, 61 - 4 * (round % 8)));
    ASSERT_TRUE(a.WaitReady() && b.WaitReady());
    a.Go();
    b.Go();
    ASSERT_TRUE(a.Ended());
    ASSERT_TRUE(b.Ended());
    GameFixture after;
    LoadAtStart(after.g);
    EXPECT_EQ(after.g.scores.ScoreTable[0], bert);
    EXPECT_EQ(after.g.scores.ScoreTable[1], anna);
    int32_t kept = 0;
    for (int32_t i = 0; i < Scores::kTableSize; ++i) kept += after.g.scores.ScoreTable[i].Points != 0;
    EXPECT_EQ(kept, std::min(2 * (round + 1), Scores::kTableSize));
    // The highest level each game type reached in any round.
    EXPECT_EQ(after.g.settings.LevelProgress[1], 5 + 4 * std::min(round, 7));
    EXPECT_EQ(after.g.settings.LevelProgress[2], 61);
  }
}

// A game that saved a score, and another that started before it and saves
// its settings later (and then a score table without that score): the first
// game's score stays.
TEST(PersistTwoGames, ALaterSaveOfTheOtherGameKeepsAScore) {
  TempConfigDir tmp;
  const TScores anna{"ANNA", 700, 1, 2};
  GameProcess late(LoadAtStart, [](Game& g) {
    g.settings.MusicVolume = 42;
    const bool settings = static_cast<bool>(WriteSettings(g.settings));
    WriteScores(g.scores, g.settings, g.rng, false);  // "Save page" without a game
    g.settings.LevelProgress[1] = 1;
    return settings && static_cast<bool>(WriteProgress(g.settings, g.rng));
  });
  ASSERT_TRUE(late.WaitReady());
  GameProcess early(LoadAtStart, StoreGame(anna, 1, 13));
  ASSERT_TRUE(early.WaitReady());
  early.Go();
  ASSERT_TRUE(early.Ended());
  late.Go();
  ASSERT_TRUE(late.Ended());
  GameFixture after;
  LoadAtStart(after.g);
  EXPECT_EQ(Count(after.g.scores, anna), 1);
  EXPECT_EQ(after.g.settings.LevelProgress[1], 13);
  EXPECT_EQ(after.g.settings.MusicVolume, 42);
}

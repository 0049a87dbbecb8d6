/*
 * Builds the run report from a RunRecord. RecordFrame is called after each frame; it counts the
 * frame and hands over to FollowLevel, which tracks the hull and shield the player's craft (unit
 * 0) loses and opens and closes level entries as the screen and game state change. RunReportText
 * turns the record and a snapshot of the game into indented JSON. That JSON holds the level
 * results, the level still open, pool counts, frame-time percentiles and a state hash.
 * WriteRunReport puts that text in a file.
 */
#include "app/run_report.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/state_hash.h"
#include "base/file_write.h"
#include "world/unit_kinds.h"

namespace kelvarn {

namespace {

void CloseLevel(RunRecord& rec, const Game& g, bool won) {
  // Once kMaxResults entries are stored, later levels are dropped, but the level is still marked
  // closed so that a new one can open.
  if (rec.ResultCount < RunRecord::kMaxResults)
    rec.Results[static_cast<size_t>(rec.ResultCount++)] =
        LevelResult{rec.Level, rec.LevelFrames, g.play.Score, rec.DamageTaken, rec.ShieldLost, won};
  rec.LevelOpen = false;
}

// The craft's current hull and shield become the baseline, so nothing lost before the level opened
// is counted.
void OpenLevel(RunRecord& rec, const Game& g) {
  rec.LevelOpen = true;
  rec.Level = g.play.Level;
  rec.LevelFrames = 0;
  rec.DamageTaken = 0;
  rec.ShieldLost = 0;
  rec.LastHealth = g.world.Units[0].Health;
  rec.LastShield = g.world.Units[0].Shield;
}

const char* ScreenName(uint8_t screen) {
  switch (screen) {
    case kScreenMainMenu: return "menu";
    case kScreenGameSetup: return "setup";
    case kScreenHelp: return "help";
    case kScreenGame: return "game";
    case kScreenSettings: return "settings";
    case kScreenScores: return "scores";
    case kScreenControls: return "controls";
    default: return "unknown";
  }
}

nlohmann::json SeaReport(const Game& g) {
  const World& w = g.world;
  // Column 0 seeds both extremes; columns 1 to 799 are then compared against them.
  float lowest = g.sea.ColumnWater[0], highest = lowest;
  for (int32_t p = 1; p < 800; ++p) {
    lowest = std::min(lowest, g.sea.ColumnWater[p]);
    highest = std::max(highest, g.sea.ColumnWater[p]);
  }
  return {{"waves", w.Waves.Count()},  {"rising_waves", w.RisingWaves.Count()},
          {"fires", w.Fires.Count()},  {"algae", w.AlgaePatches.Count()},
          {"ice", w.IceFloes.Count()}, {"foam", w.Foams.Count()},
          {"surface_min", lowest},     {"surface_max", highest}};
}

nlohmann::json UnitsReport(const World& w) {
  int32_t aircraft = 0, friendly = 0;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const TUnit& u = w.Units.At(p);
    if (IsAircraft(u.Kind)) ++aircraft;
    if (u.Friendly) ++friendly;
  }
  return {{"live", w.Units.Count()}, {"aircraft", aircraft}, {"friendly", friendly}};
}

// The game frames' own times in milliseconds; they vary from run to run
// and machine to machine, so nothing of the game's state depends on them.
nlohmann::json FrameTimesReport(const FrameTimes& t) {
  // Rounds to thousandths of a millisecond: 16.66666 becomes 16.667.
  const auto ms = [](double v) { return std::round(v * 1000) / 1000; };
  return {{"frames", t.Frames}, {"p50", ms(t.Percentile(0.5))}, {"p99", ms(t.Percentile(0.99))}, {"max", ms(t.MaxMs)}};
}

}  // namespace

void RecordFrame(App& app) {

  RunRecord& rec = app.shell.Record;
  ++rec.Frames;
  // The level counter rises before FollowLevel runs, so the frame that closes a level counts
  // toward it. A level opened in this call starts at 0 and counts from the next frame.
  if (rec.LevelOpen) ++rec.LevelFrames;
  FollowLevel(app);
}

void FollowLevel(App& app) {
  Game& g = app.game;
  RunRecord& rec = app.shell.Record;
  const bool inGame = app.shell.GameScreen == kScreenGame;
  if (rec.LevelOpen) {
    const float health = g.world.Units[0].Health;
    // Only drops add up; a rise just moves the baseline. Health 100 to 70 adds 30, back up to 90
    // adds nothing, then down to 80 adds 10.
    if (health < rec.LastHealth) rec.DamageTaken += rec.LastHealth - health;
    rec.LastHealth = health;
    const float shield = g.world.Units[0].Shield;
    if (shield < rec.LastShield) rec.ShieldLost += rec.LastShield - shield;
    rec.LastShield = shield;
    // Leaving the game screen or a game over closes the level, as won only if still on the game
    // screen with GameWon set. A changed level number means the old level was beaten.
    if (!inGame || g.frame.GameOver)
      CloseLevel(rec, g, inGame && g.play.GameWon);
    else if (g.play.Level != rec.Level)
      CloseLevel(rec, g, true);
  }
  // This runs after any close, so a level change closes the old level and opens the new one in the
  // same call. After a game over nothing opens until GameOver clears.
  if (!rec.LevelOpen && inGame && !g.frame.GameOver) OpenLevel(rec, g);
}

std::string RunReportText(const App& app) {
  const Game& g = app.game;
  const TUnit& craft = g.world.Units[0];
  nlohmann::json levels = nlohmann::json::array();
  const RunRecord& rec = app.shell.Record;
  for (int32_t i = 0; i < rec.ResultCount; ++i) {
    const LevelResult& r = rec.Results[static_cast<size_t>(i)];
    levels.push_back({{"level", r.Level},
                      {"frames", r.Frames},
                      {"score", r.Score},
                      {"damage_taken", r.DamageTaken},
                      {"shield_lost", r.ShieldLost},
                      {"won", r.Won}});
  }
  // The level still in play when the run stopped, so far.
  nlohmann::json inPlay = nullptr;
  if (rec.LevelOpen)
    inPlay = {{"level", rec.Level},
              {"frames", rec.LevelFrames},
              {"damage_taken", rec.DamageTaken},
              {"shield_lost", rec.ShieldLost}};
  // Sixteen hex digits plus the terminating null; %016 pads with zeros so the hash always has that
  // width.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, StateHash(g));
  const nlohmann::json report = {
      {"frames", rec.Frames},
      {"screen", ScreenName(app.shell.GameScreen)},
      {"game_type", g.settings.GameMode},
      {"difficulty", g.settings.Difficulty},
      {"level", g.play.Level},
      {"score", g.play.Score},
      {"enemies_left", g.play.EnemiesLeft},
      {"game_over", g.frame.GameOver},
      {"game_won", g.play.GameWon},
      {"player",
       {{"health", craft.Health}, {"shield", craft.Shield}, {"x", craft.X}, {"y", craft.Y}, {"angle", craft.Angle}}},
      {"units", UnitsReport(g.world)},
      {"blasts", g.world.Blasts.Count()},
      {"sea", SeaReport(g)},
      {"levels", levels},
      {"level_in_play", inPlay},
      {"frame_ms", FrameTimesReport(app.shell.GameFrameTimes)},
      {"state_hash", hash},
  };
  return report.dump(2) + "\n";
}

bool WriteRunReport(const App& app, const std::string& path, std::string& error) {
  std::string reason;
  if (WriteWholeFile(path, RunReportText(app), reason)) return true;
  error = "cannot write " + path + ": " + reason;
  return false;
}

}  // namespace kelvarn

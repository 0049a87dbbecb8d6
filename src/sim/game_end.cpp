#include "sim/game_end.h"

#include "audio/music.h"
#include "audio/sound_play.h"
#include "persist/scores.h"
#include "persist/settings_io.h"
#include "world/blasts.h"
#include "world/create_level.h"
#include "world/hit_tests.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr int32_t kLastLevel = 64;

float Rand(Game& g) { return static_cast<float>(g.rng.Random()); }

// A particle flying off in direction `angle` at up to `speed`.
void Particle(Game& g, TPoint2f at, uint8_t kind, int32_t frame, float speed, float angle, float rate) {
  CreateBlast(g, at, kind, frame, PolarVector(speed, angle), rate);
}

void FireBurst(Game& g, TPoint2f at, uint8_t kind, int32_t n) {
  const float speeds[3] = {10, 8, 2};
  const int32_t counts[3] = {n, 4 * n, 4 * n};
  for (int32_t ring = 0; ring < 3; ++ring)
    for (int32_t i = 0; i < counts[ring]; ++i) {
      const float speed = speeds[ring] * Rand(g);
      const float angle = Rand(g) * 6.2831855f;
      const int32_t frame = g.rng.RandInt(28);
      Particle(g, at, kind, frame, speed, angle, 2 + 2 * Rand(g));
    }
  static const char* const kBlasts[5] = {"Blast1", "Blast2", "Blast3", "Blast4", "Blast5"};
  SoundPlay(g, -500, kBlasts[g.rng.RandInt(5)], at.X);
}

void Fireworks(Game& g) {
  if (g.rng.RandInt(5) != 0) return;
  static constexpr uint8_t kColourKinds[4] = {37, 34, 35, 36};
  const uint8_t kind = kColourKinds[g.rng.RandInt(4)];
  const float left = static_cast<float>(g.play.CameraLeft);
  const bool show = g.rng.RandInt(20) == 0;
  const TPoint2f first{WrapX(left + 100 + g.rng.RandInt(600)), static_cast<float>(100 + g.rng.RandInt(300))};
  FireBurst(g, first, kind, show ? 10 : 20);
  if (!show) return;
  static constexpr int16_t kShow[19][2] = {{180, 95},  {200, 150}, {220, 200}, {280, 160}, {320, 220},
                                           {350, 150}, {370, 100}, {430, 50},  {430, 100}, {430, 160},
                                           {430, 220}, {500, 100}, {500, 160}, {500, 220}, {540, 130},
                                           {570, 180}, {600, 100}, {600, 160}, {600, 220}};
  for (const auto& at : kShow) FireBurst(g, TPoint2f{WrapX(left + at[0]), static_cast<float>(at[1])}, kind, 10);
}

void BurnWreck(Game& g) {
  const TUnit& craft = g.world.Units[0];
  const float top = g.settings.GameMode == 3 ? -40.0f : -10.0f;
  const float rx = Rand(g), ry = Rand(g);
  const TPoint2f p{WrapX(craft.X - 90 + 180 * rx), craft.Y + top + 40 * ry};
  const int32_t k = g.rng.RandInt(50);
  if (!PointHitsUnit(g, p, 0) || k > 4) return;
  CreateDamage(g, p);
  CreateBlast(g, p, static_cast<uint8_t>(11 + k), 0, TPoint2f{0, 0}, 0.7f + 0.7f * Rand(g));
  const float a = 2 * Rand(g) - 1;
  auto direction = [&] { return a + 0.8f * Rand(g) - 0.4f; };
  for (int32_t i = 5 + g.rng.RandInt(5); i > 0; --i) {
    const int32_t frame = g.rng.RandInt(50);
    Particle(g, p, 26, frame, 10 * Rand(g), direction(), 1 + Rand(g));
  }
  for (int32_t i = 8 + g.rng.RandInt(8); i > 0; --i) {
    Particle(g, p, 3, 0, 8 * Rand(g), direction(), 1.4f + 1.4f * Rand(g));
    Particle(g, p, 4, 0, 4 * Rand(g), direction(), 1 + Rand(g));
    Particle(g, p, 5, 0, 1.5f * Rand(g), direction(), 0.8f + 0.8f * Rand(g));
  }
  for (int32_t i = 15 + g.rng.RandInt(15); i > 0; --i) {
    Particle(g, p, 27, g.rng.RandInt(25), 10 * Rand(g), direction(), 1 + Rand(g));
    Particle(g, p, 34, g.rng.RandInt(50), 10 * Rand(g), direction(), 1 + Rand(g));
  }
}

// Leaves the game for the scores (to name a non-zero score) or the game setup.
void LeaveGame(Game& g) {
  RestoreMusicVolume(g);
  g.audio.MusicRestart = -1;
  if (g.play.Score != 0) {
    g.shell.ScoresFromMenu = false;
    g.shell.GameOver = true;
    UpdateScores(g);
    EnterScreen(g.shell, kScreenScores);
  } else {
    EnterScreen(g.shell, kScreenGameSetup);
  }
}

}  // namespace

void CompleteLevel(Game& g) {
  Play& p = g.play;
  if (p.EnemiesLeft != 0 || p.GameWon) return;
  if (p.Level + 1 > kLastLevel) {
    RestoreMusicVolume(g);
    p.GameWon = true;
  } else {
    CreateLevel(g, p.Level + 1, false, false);
  }
  // A checkpoint (5, 9, ..., 61) is saved every time it is reached.
  if ((p.Level - 1) / 4 != (p.Level - 2) / 4) {
    int32_t& reached = g.settings.LevelProgress[static_cast<size_t>(g.settings.GameMode)];
    if (reached < p.Level) reached = p.Level;
    WriteProgress(g);
  }
}

void TestForLoss(Game& g) {
  Shell& s = g.shell;
  if (s.GameOver) return;
  Play& p = g.play;
  if (g.settings.GameMode == 0) {
    p.TimeLeft -= 0.04f * s.FrameFactor;
    s.GameOver = !(p.TimeLeft > 0);
  } else {
    s.GameOver = !(g.world.Units[0].Health > 0);
  }
  if (s.GameOver) LowerMusicVolume(g);
  if (p.GameWon) s.GameOver = true;
}

void RunAfterGame(Game& g) {
  Play& p = g.play;
  p.GameOverTime += g.shell.FrameFactor;
  if (p.GameWon)
    Fireworks(g);
  else if (!g.shell.Paused && g.settings.GameMode != 0)
    BurnWreck(g);
  if (p.GameOverTime > (p.GameWon ? 400 : 80)) LeaveGame(g);
}

void EndGameAtOnce(Game& g) {
  g.shell.Paused = false;
  g.shell.ExitConfirm = false;
  LeaveGame(g);
}

}  // namespace kelvarn

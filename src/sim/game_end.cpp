/*
 * Ends levels and games. CompleteLevel moves to the next level, or marks the game won, and saves
 * progress at checkpoints. TestForLoss sets GameOver from the battery's clock or from the health
 * of unit 0, the player's craft. While GameOver lasts, RunAfterGame plays fireworks or a burning
 * wreck and then LeaveGame hands the screen to the scores or to the setup. The game frame calls
 * TestForLoss until GameOver is set and RunAfterGame from then on; EndGameAtOnce goes straight to
 * LeaveGame.
 */
#include "sim/game_end.h"

#include "audio/music.h"
#include "persist/scores.h"
#include "persist/settings_io.h"
#include "sim/create_blast.h"
#include "sim/create_level.h"
#include "sim/sound_play.h"
#include "world/hit_tests.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

// Levels run 1 to 64. Completing level 64 wins the game instead of creating a level 65.
constexpr int32_t kLastLevel = 64;

// A particle flying off in direction `angle` at up to `speed`.
void Particle(Game& g, TPoint2f at, uint8_t kind, int32_t frame, float speed, float angle, float rate) {
  // The particle starts at `at` with the velocity PolarVector(speed, angle); `rate` is passed
  // through unchanged as CreateBlast's last argument.
  CreateBlast(g, at, kind, frame, PolarVector(speed, angle), rate);
}

// Throws three rings of particles from one point: n particles at up to 10, then 4n at up to 8,
// then 4n at up to 2. So n = 10 makes 90 particles and n = 20 makes 180. Each particle gets a
// random direction, a random start frame from RandInt(28) and a rate between 2 and 4. The burst
// ends with one of five blast sounds at its x.
void FireBurst(Game& g, TPoint2f at, uint8_t kind, int32_t n) {
  const float speeds[3] = {10, 8, 2};
  const int32_t counts[3] = {n, 4 * n, 4 * n};
  for (int32_t ring = 0; ring < 3; ++ring)
    for (int32_t i = 0; i < counts[ring]; ++i) {
      const float speed = speeds[ring] * g.rng.RandomF();
      // 6.2831855 is 2π, so the angle covers the full circle.
      const float angle = g.rng.RandomF() * 6.2831855f;
      const int32_t frame = g.rng.RandInt(28);
      Particle(g, at, kind, frame, speed, angle, 2 + 2 * g.rng.RandomF());
    }
  static const char* const kBlasts[5] = {"Blast1", "Blast2", "Blast3", "Blast4", "Blast5"};
  SoundPlay(g, -500, kBlasts[g.rng.RandInt(5)], at.X);
}

void Fireworks(Game& g) {
  // Nothing happens on frames where OneIn(5) fails, so bursts appear only now and then.
  if (!g.rng.OneIn(5)) return;
  static constexpr uint8_t kColourKinds[4] = {kBlastWhiteSpark, kBlastFireSparkRed, kBlastFireSparkGreen,
                                             kBlastFireSparkBlue};
  const uint8_t kind = kColourKinds[g.rng.RandInt(4)];
  const float left = static_cast<float>(g.renderer.CameraLeft);
  // On a show frame the first burst is the smaller one (n = 10 instead of 20), and the 19 bursts
  // of kShow follow it in the same colour.
  const bool show = g.rng.OneIn(20);
  // The first burst's x lies 100 plus RandInt(600) to the right of the camera's left edge, wrapped
  // into the world; its y is 100 plus RandInt(300).
  const TPoint2f first{WrapX(left + 100 + g.rng.RandInt(600)), static_cast<float>(100 + g.rng.RandInt(300))};
  FireBurst(g, first, kind, show ? 10 : 20);
  if (!show) return;
  // Each entry is an offset from the camera's left edge (x) and a screen height (y).
  static constexpr int16_t kShow[19][2] = {{180, 95},  {200, 150}, {220, 200}, {280, 160}, {320, 220},
                                           {350, 150}, {370, 100}, {430, 50},  {430, 100}, {430, 160},
                                           {430, 220}, {500, 100}, {500, 160}, {500, 220}, {540, 130},
                                           {570, 180}, {600, 100}, {600, 160}, {600, 220}};
  for (const auto& at : kShow) FireBurst(g, TPoint2f{WrapX(left + at[0]), static_cast<float>(at[1])}, kind, 10);
}

// Each frame picks a random point in a box around the craft: 180 wide centred on its x, and 40
// high starting 10 above its y (40 above for the gunboat). The fire burns only if that point
// passes PointHitsUnit for unit 0 and the random k (0..49) is below kExplosionSizes. So at most
// kExplosionSizes frames in 50 show anything.
void BurnWreck(Game& g) {
  const TUnit& craft = g.world.Units[0];
  const float top = GameTypeOf(g.settings.GameMode) == GameType::Gunboat ? -40.0f : -10.0f;
  const float rx = g.rng.RandomF(), ry = g.rng.RandomF();
  const TPoint2f p{WrapX(craft.X - 90 + 180 * rx), craft.Y + top + 40 * ry};
  const int32_t k = g.rng.RandInt(50);
  if (!PointHitsUnit(g.world, g.assets, GameTypeOf(g.settings.GameMode), p, 0) || k >= kExplosionSizes) return;
  CreateDamage(g, p);
  CreateBlast(g, p, static_cast<uint8_t>(kBlastMediumExplosion + k), 0, TPoint2f{0, 0}, 0.7f + 0.7f * g.rng.RandomF());
  // a lies in [-1, 1). Every spark, smoke puff and flame is thrown within ±0.4 of a, so one fire
  // sprays in a single rough direction.
  const float a = 2 * g.rng.RandomF() - 1;
  auto direction = [&] { return a + 0.8f * g.rng.RandomF() - 0.4f; };
  for (int32_t i = 5 + g.rng.RandInt(5); i > 0; --i) {
    const int32_t frame = g.rng.RandInt(50);
    Particle(g, p, kBlastWreckSpark, frame, 10 * g.rng.RandomF(), direction(), 1 + g.rng.RandomF());
  }
  for (int32_t i = 8 + g.rng.RandInt(8); i > 0; --i) {
    Particle(g, p, kBlastSmokeSmall, 0, 8 * g.rng.RandomF(), direction(), 1.4f + 1.4f * g.rng.RandomF());
    Particle(g, p, kBlastSmokeMedium, 0, 4 * g.rng.RandomF(), direction(), 1 + g.rng.RandomF());
    Particle(g, p, kBlastSmokeBig, 0, 1.5f * g.rng.RandomF(), direction(), 0.8f + 0.8f * g.rng.RandomF());
  }
  for (int32_t i = 15 + g.rng.RandInt(15); i > 0; --i) {
    Particle(g, p, kBlastMuzzleFlash, g.rng.RandInt(25), 10 * g.rng.RandomF(), direction(), 1 + g.rng.RandomF());
    Particle(g, p, kBlastFireSparkRed, g.rng.RandInt(50), 10 * g.rng.RandomF(), direction(), 1 + g.rng.RandomF());
  }
}

// Leaves the game for the scores (to name a non-zero score) or the game setup.
void LeaveGame(Game& g) {
  // Undoes the lowered music volume that TestForLoss set on a loss.
  RestoreMusicVolume(g.audio, g.settings.MusicVolume);
  g.audio.MusicRestart = -1;
  // The game's screen closes now: nothing of the game is held or boxed any
  // more, and the application shows the screen asked for after this frame.
  FrameState& f = g.frame;
  // Paused and ExitConfirm are cleared here as well, so the after-game path and EndGameAtOnce both
  // leave no box or freeze behind.
  f.Paused = f.ExitConfirm = f.InGame = false;
  if (g.play.Score != 0) {
    f.GameOver = true;  // the name entry follows the game
    UpdateScores(g);
    f.Exit = GameExit::ToScores;
  } else {
    f.GameOver = false;
    f.Exit = GameExit::ToSetup;
  }
}

}  // namespace

void UpdateScores(Game& g) { InsertScore(g.scores, ScoreEntry(g.settings, g.play.Score)); }

void CompleteLevel(Game& g) {
  Play& p = g.play;
  if (p.EnemiesLeft != 0 || p.GameWon) return;
  // After level 64 the level number stays at 64 and GameWon is set. The GameWon guard above then
  // stops this from running again on later frames.
  if (p.Level + 1 > kLastLevel) {
    RestoreMusicVolume(g.audio, g.settings.MusicVolume);
    p.GameWon = true;
  } else {
    CreateLevel(g, p.Level + 1, false, false);
  }
  // A checkpoint (5, 9, ..., 61) is saved every time it is reached.
  if ((p.Level - 1) / 4 != (p.Level - 2) / 4) {
    int32_t& reached = g.settings.LevelProgress[static_cast<size_t>(g.settings.GameMode)];
    // The stored progress only rises: reaching an earlier checkpoint again keeps the higher one,
    // but the progress is still written.
    if (reached < p.Level) reached = p.Level;
    WriteProgress(g.settings, g.rng);
  }
}

void TestForLoss(Game& g) {
  FrameState& s = g.frame;
  if (s.GameOver) return;
  Play& p = g.play;
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) {
    // The battery's clock falls by 0.04 per unit of frame factor. At factor 1, the 60 units one
    // repair adds last 1500 frames.
    p.TimeLeft -= 0.04f * s.FrameFactor;
    s.GameOver = !(p.TimeLeft > 0);
  } else {
    s.GameOver = !(g.world.Units[0].Health > 0);
  }
  // Only a loss lowers the music. A win sets GameOver after this test, so it never lowers the
  // music here.
  if (s.GameOver) LowerMusicVolume(g.audio, g.settings.MusicVolume);
  if (p.GameWon) s.GameOver = true;
}

void RunAfterGame(Game& g) {
  Play& p = g.play;
  // GameOverTime adds up frame factor. The game is left once it passes 400 after a win or 80 after
  // a loss.
  p.GameOverTime += g.frame.FrameFactor;
  if (p.GameWon)
    Fireworks(g);
  else if (!g.frame.Paused && GameTypeOf(g.settings.GameMode) != GameType::FlakBattery)
    BurnWreck(g);
  if (p.GameOverTime > (p.GameWon ? 400 : 80)) LeaveGame(g);
}

void EndGameAtOnce(Game& g) {
  g.frame.Paused = false;
  g.frame.ExitConfirm = false;
  LeaveGame(g);
}

}  // namespace kelvarn

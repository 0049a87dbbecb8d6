/*
 * Draws the high-score table and runs name entry for a new score, with GameOver doubling as the
 * flag that name entry is open. DrawScoresScreen first steps the entry and its blinking caret,
 * then draws the ten rows, the page status and the buttons. NameEntryKeyDown passes keys to the
 * editor, and when the name is finished EndNameEntry stores the scores and clears the flag.
 * SaveScorePage closes name entry the same way before writing the score page.
 */
#include "app/scores_screen.h"

#include <cstdio>

#include "app/buttons.h"
#include "app/letter_text.h"
#include "app/screens.h"
#include "assets/picture_loader.h"
#include "persist/name_entry.h"
#include "persist/score_page.h"
#include "persist/scores.h"
#include "persist/settings_store.h"
#include "platform/data_dir.h"
#include "render/digit_strips.h"

namespace kelvarn {

namespace {

// Icons on the score picture are 36-pixel squares, picked by their x offset.
constexpr int32_t kIconCell = 36;
// The line that tells what became of "Save page" ends at the button's right
// edge, just above it.
constexpr int32_t kPageStatusRight = 779, kPageStatusY = 449;

void DrawPageStatus(Game& g) {
  std::string_view text;
  switch (g.scores.PageStatus) {
    case ScorePageStatus::None: return;
    case ScorePageStatus::Written: text = kPageWrittenText; break;
    case ScorePageStatus::Failed: text = kPageFailedText; break;
  }
  DrawLetterText(g, kPageStatusRight - LetterTextWidth(text), kPageStatusY, text);
}

void DrawEntry(Game& g, const TScores& entry, int32_t y) {
  Surface& back = g.renderer.BackBuffer;
  // Without the score picture the icons are skipped, but the points and name are still drawn.
  if (const Surface* icons = PictureSurface(g.assets, kSlotScore)) {
    const int32_t type = GameTypeIconX(entry.GameType), skill = SkillIconX(entry.Skill);
    back.Blit(237, y + 118, *icons, Rect{type, 0, type + kIconCell, kIconCell}, false);
    back.Blit(276, y + 118, *icons, Rect{skill, 0, skill + kIconCell, kIconCell}, false);
  }
  DrawNumber(back, g.assets, 316, y + 124, entry.Points, 6, kSlotNumberSc, false, true);
  DrawLetterText(g, kLetterWidth + 7, y + 124, entry.Name);
}

}  // namespace

void DrawScoresScreen(App& app) {
  Game& g = app.game;
  const bool caret = StepNameEntry(g);
  const Scores& scores = g.scores;
  for (int32_t i = 0; i < 10; ++i) {
    const TScores& entry = scores.ScoreTable[static_cast<size_t>(i)];
    // Rows with zero points count as empty and are left blank.
    if (entry.Points != 0) DrawEntry(g, entry, kScoreRowHeight * i);
  }
  // A 2-pixel-wide strip at x 288 of the score picture serves as the caret.
  if (caret)
    if (const Surface* icons = PictureSurface(g.assets, kSlotScore))
      g.renderer.BackBuffer.Blit(CaretX(scores.NameCursor), CaretY(scores.NameRank), *icons,
                              Rect{288, 0, 290, kIconCell}, true);
  DrawPageStatus(g);
  DrawButton(app, 25);
  DrawButton(app, 2);
}

NameKey NameEntryKeyDown(Game& g, int32_t key) {
  const NameKey result = EditName(g.scores, key);
  if (result == NameKey::Finished) EndNameEntry(g);
  return result;
}

bool StepNameEntry(Game& g) {
  FrameState& frame = g.frame;
  Scores& s = g.scores;
  // A zero score, or a rank still at kCandidate, ends name entry at once.
  if (frame.GameOver && g.play.Score == 0) frame.GameOver = false;
  if (frame.GameOver && s.NameRank == Scores::kCandidate) frame.GameOver = false;
  if (!frame.GameOver) return false;
  s.NameBlink += 1;
  // NameBlink runs from 1 to 26 and then resets, so the caret shows for values 13 to 26: 14 frames
  // on, 12 off.
  const bool caret = s.NameBlink > 12;
  if (s.NameBlink > 25) s.NameBlink = 0;
  return caret;
}

std::string EndNameEntry(Game& g) {
  // WriteScores gets GameOver before it is cleared, that is, whether name entry was still open.
  std::string code = WriteScores(g.scores, g.settings, g.rng, g.frame.GameOver);
  g.frame.GameOver = false;
  return code;
}

bool SaveScorePage(Game& g, const std::string& dir) {
  const std::string code = EndNameEntry(g);
  std::string error;
  if (WriteScorePage(g.scores, g.settings.ScoreSiteHost, code, dir, error)) return true;
  std::fprintf(stderr, "kelvarn: score page: %s\n", error.c_str());
  return false;
}

bool SaveScorePage(Game& g) {
  // When the data is not installed, the page goes into the data folder. Otherwise it goes into the
  // config folder, with the pictures copied there first.
  if (!g.platform.DataInstalled()) return SaveScorePage(g, g.platform.DataDir());
  const std::string dir = ConfigDir();
  std::string error = "no folder for the page (HOME is not set)";
  const bool pictures = !dir.empty() && CopyPagePictures(g.platform.DataDir() + "/img", dir + "/img", error);
  if (!pictures) std::fprintf(stderr, "kelvarn: score page: %s\n", error.c_str());
  const bool page = SaveScorePage(g, dir);
  // This is set after the page write, so the screen reports a failure even when the page itself
  // was written.
  if (!pictures) g.scores.PageStatus = ScorePageStatus::Failed;  // a page without its pictures
  return page && pictures;
}

}  // namespace kelvarn

// The scores screen draws every character a stored name may hold, and says
// what became of "Save page".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scores_screen.h"
#include "assets/manifest.h"
#include "persist/name_entry.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;

namespace {

class ScoresScreen : public ::testing::Test {
 protected:
  // The strip has kScoreStripCells cells, each 20 pixels wide. Each pixel in row 0 holds its cell
  // index + 1; for example, x 45 is in cell 2 and holds 3. A drawn glyph then reads back as its
  // index, and 0 means nothing was drawn.
  void SetUp() override {
    app_ = std::make_unique<App>(platform_);
    g_ = &app_->game;
    g_->renderer.BackBuffer.Create(800, 600, 32);
    EnterScreen(*app_, kScreenScores);
    // A letter strip of every cell; each pixel holds its cell + 1.
    Surface& strip = g_->assets.PictureSurfaces[kSlotNumberSc];
    strip.Create(kScoreStripCells * 20, 2, 32);
    for (int32_t x = 0; x < strip.Width(); ++x) strip.SetPixel(x, 0, static_cast<uint32_t>(x / 20 + 1));
  }

  // The characters drawn in `count` cells from (x, y), '.' for an empty place.
  std::string Drawn(int32_t x, int32_t y, int32_t count) const {
    std::string out;
    for (int32_t k = 0; k < count; ++k) {
      // This samples the left column of each 20-pixel cell at row y. The value minus one indexes
      // kScoreStripGlyphs.
      const uint32_t v = g_->renderer.BackBuffer.PixelAt(x + 20 * k, y);
      out += v == 0 ? '.' : kScoreStripGlyphs[v - 1];
    }
    return out;
  }

  HeadlessPlatform platform_;
  std::unique_ptr<App> app_;
  Game* g_ = nullptr;
};

}  // namespace

TEST_F(ScoresScreen, NamesShowAsStored) {
  const char* names[] = {"O'Neil", "anna-lena", "J.R. (#1)!", "{~}@[\\]^_`", "<=>?/:;\",$", "%&*+ qypgj"};
  // Six entries with scores 100 down to 95 hold every kind of character a stored name may contain.
  for (int32_t i = 0; i < 6; ++i) g_->scores.ScoreTable[i] = TScores{names[i], 100 - i, 0, 0};
  DrawScoresScreen(*app_);
  for (int32_t i = 0; i < 6; ++i) {
    std::string expected = names[i];
    // A space draws nothing and reads back as '.', so the expected text is changed the same way.
    for (char& c : expected)
      if (c == ' ') c = '.';
    // Rows start at y 124 and are 44 pixels apart, with each name drawn from x 27.
    EXPECT_EQ(Drawn(27, 44 * i + 124, static_cast<int32_t>(expected.size())), expected);
  }
}

TEST_F(ScoresScreen, SaysWhatBecameOfTheScorePage) {
  const struct {
    ScorePageStatus Status;
    std::string_view Shown;
  } cases[] = {
      {ScorePageStatus::None, ""},
      {ScorePageStatus::Written, kPageWrittenText},
      {ScorePageStatus::Failed, kPageFailedText},
  };
  for (const auto& c : cases) {
    g_->renderer.BackBuffer.Clear();
    g_->scores.PageStatus = c.Status;
    DrawScoresScreen(*app_);
    // The field is as wide as the failure text. Shorter texts are padded with '.' on the left, so
    // every status ends at x 779 and None expects only dots.
    const int32_t cells = static_cast<int32_t>(kPageFailedText.size());
    std::string expected(static_cast<size_t>(cells) - c.Shown.size(), '.');
    for (const char ch : c.Shown) expected += ch == ' ' ? '.' : ch;
    EXPECT_EQ(Drawn(779 - 20 * cells, 449, cells), expected);
  }
}

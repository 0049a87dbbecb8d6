#include <gtest/gtest.h>

#include <memory>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/digit_strips.h"

using namespace kelvarn;

namespace {

class RenderDigits : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>(platform_);
    // Ten cells of 10 pixels (Round(104 * 0.1) = 10); each pixel's blue byte is its cell + 1.
    Surface& strip = g_->assets.PictureSurfaces[kSlotNumberUp];
    strip.Create(104, 3, 32);
    for (int x = 0; x < 104; ++x)
      for (int y = 0; y < 3; ++y) strip.SetPixel(x, y, static_cast<uint32_t>(x / 10 + 1));
    Surface& score = g_->assets.PictureSurfaces[kSlotNumberSc];
    score.Create(720, 2, 32);
    for (int x = 0; x < 720; ++x) score.SetPixel(x, 0, static_cast<uint32_t>(x / 20 + 1));
    g_->assets.FrameSurface.Create(800, 600, 32);
    g_->renderer.BackBuffer.Create(800, 600, 32);
  }

  // The field as drawn: one character per cell from X + first * e, '.' where nothing was drawn.
  std::string Field(const Surface& s, int32_t x, int32_t y, int32_t first, int32_t cells, int32_t e, int32_t digitCell) {
    std::string out;
    for (int32_t c = first; c < first + cells; ++c) {
      const uint32_t v = s.PixelAt(x + c * e, y);
      out += v == 0 ? '.' : static_cast<char>('0' + static_cast<int32_t>(v) - 1 - digitCell);
    }
    return out;
  }

  HeadlessPlatform platform_;
  std::unique_ptr<Game> g_;
};

}  // namespace

TEST_F(RenderDigits, Layouts) {
  struct Case {
    int32_t Value, Width;
    bool Centre, Pad;
    const char* Cells;  // cells -3..5 of the field
  };
  const std::vector<Case> cases = {
      {7, 3, false, false, ".....7..."},   // one digit at X + 2e
      {7, 3, true, false, "....7...."},    // centred: one cell to the left
      {42, 6, false, true, "...000042"},   // padded with zeros
      {0, 1, false, false, "...0....."},   // zero is one digit
      {1234, 2, false, false, ".1234...."},  // too long: extends left of X
      {7, 3, true, true, "..007...."},     // centre shifts the zeros too
      {-5, 3, false, true, "........."},   // negative: nothing
      {123456, 6, true, false, "...123456"},
  };
  for (const Case& c : cases) {
    Surface& frame = g_->assets.FrameSurface;
    frame.Clear();
    DrawNumber(g_->assets.FrameSurface, g_->assets, 300, 40, c.Value, c.Width, kSlotNumberUp, c.Centre, c.Pad);
    EXPECT_EQ(Field(frame, 300, 40, -3, 9, 10, 0), c.Cells) << c.Value << " width " << c.Width;
    EXPECT_EQ(frame.PixelAt(300 + 2 * 10, 42), frame.PixelAt(300 + 2 * 10, 40)) << "full height of the strip";
  }
}

TEST_F(RenderDigits, CentringByHalfCellsIsRounded) {
  // Gap 3 of 10-pixel cells: shift Round(15) = 15 pixels, so the digit sits at X + 30 - 15.
  Surface& frame = g_->assets.FrameSurface;
  DrawNumber(g_->assets.FrameSurface, g_->assets, 300, 40, 5, 4, kSlotNumberUp, true, false);
  EXPECT_EQ(frame.PixelAt(314, 40), 0u);
  EXPECT_EQ(frame.PixelAt(315, 40), 6u);
  EXPECT_EQ(frame.PixelAt(324, 40), 6u);
  EXPECT_EQ(frame.PixelAt(325, 40), 0u);
}

TEST_F(RenderDigits, ScoreStripUsesTheDigitCellsAfterTheLettersOnTheBackBuffer) {
  DrawNumber(g_->renderer.BackBuffer, g_->assets, 100, 10, 90, 3, kSlotNumberSc, false, true);
  EXPECT_EQ(Field(g_->renderer.BackBuffer, 100, 10, 0, 3, 20, 26), "090");
  EXPECT_EQ(g_->assets.FrameSurface.PixelAt(100, 10), 0u);
  EXPECT_EQ(DigitCellWidth(g_->assets, kSlotNumberSc), 20);
  EXPECT_EQ(DigitCellWidth(g_->assets, kSlotNumberUp), 10);
}

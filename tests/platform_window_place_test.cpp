/*
 * Checks where the picture sits on a screen for each Scaling, and how points map between screen
 * and picture. Also checks that the scaling and pacing names read back exactly, the frame periods
 * and due times, and how ChooseWindowPlace settles a window on a list of monitors. The expected
 * rectangles follow from an 800 x 600 picture: the smooth and sharp modes fill the height or width
 * at 4:3, and the integer mode uses the largest whole multiple that fits, centred.
 */
#include <gtest/gtest.h>

#include "platform/frame_pacing.h"
#include "platform/window_place.h"

using namespace kelvarn;

TEST(PictureRect, EachScalingOnCommonScreens) {
  struct Case {
    Scaling scaling;
    int32_t w, h;
    ScreenRect picture;
  };
  for (const Case c : {
           // 1080 high gives 1080 x 4 / 3 = 1440 wide, centred at (1920 - 1440) / 2 = 240. In
           // integer mode only 1x fits on 1920 x 1080, because 2x would need 1200 high, so it is
           // 800 x 600 at 560,240. On 2560 x 1440 it is 2x at 480,120, and on 3840 x 2160 it is
           // 3x. On 1280 x 1024 the width limits: 960 high at y = 32.
           Case{Scaling::Smooth, 1920, 1080, {240, 0, 1440, 1080}},
           Case{Scaling::Sharp, 1920, 1080, {240, 0, 1440, 1080}},
           Case{Scaling::Integer, 1920, 1080, {560, 240, 800, 600}},
           Case{Scaling::Integer, 2560, 1440, {480, 120, 1600, 1200}},
           Case{Scaling::Integer, 3840, 2160, {720, 180, 2400, 1800}},
           Case{Scaling::Smooth, 1280, 1024, {0, 32, 1280, 960}},
           Case{Scaling::Integer, 800, 600, {0, 0, 800, 600}},
           Case{Scaling::Smooth, 800, 600, {0, 0, 800, 600}},
           // No whole multiple fits: shrunk whole rather than cut.
           Case{Scaling::Integer, 640, 400, {53, 0, 533, 400}},
           Case{Scaling::Smooth, 0, 600, {0, 0, 0, 0}},
       }) {
    // A zero-width screen yields an empty rectangle.
    EXPECT_EQ(PictureRect(c.scaling, c.w, c.h), c.picture) << ScalingName(c.scaling) << " " << c.w << "x" << c.h;
  }
}

TEST(PictureRect, PointsMapOntoThePictureAndBack) {
  const ScreenRect r = PictureRect(Scaling::Integer, 2560, 1440);  // twice, at 480,120
  float x = 0, y = 0;
  // Screen x 727 is 247 pixels into a 2x picture, which is 123.5, and it truncates to 123. Screen
  // y 210 gives (210 - 120) / 2 = 45.
  OutputToPicture(r, 480 + 2 * 123 + 1, 120 + 2 * 45, x, y);
  EXPECT_EQ(static_cast<int>(x), 123);
  EXPECT_EQ(static_cast<int>(y), 45);
  int32_t ox = 0, oy = 0;
  // A picture point mapped to the screen and back lands in the same whole picture pixel.
  PictureToOutput(r, 123.7f, 45.2f, ox, oy);
  OutputToPicture(r, static_cast<float>(ox), static_cast<float>(oy), x, y);
  EXPECT_EQ(static_cast<int>(x), 123);
  EXPECT_EQ(static_cast<int>(y), 45);
  // Side bars and beyond stay on the picture's edge.
  OutputToPicture(r, 0, 0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The far screen corner clamps to the picture's last pixel, 799,599.
  OutputToPicture(r, 2559, 1439, x, y);
  EXPECT_EQ(static_cast<int>(x), kPictureWidth - 1);
  EXPECT_EQ(static_cast<int>(y), kPictureHeight - 1);
}

TEST(ScalingNames, ReadAsWritten) {
  for (const Scaling s : {Scaling::Smooth, Scaling::Sharp, Scaling::Integer})
    EXPECT_EQ(ParseScaling(ScalingName(s)), s);
  // Parsing is exact: no case folding, no trimming, and an empty name is refused.
  for (const char* bad : {"", "Smooth", "nearest", "integer "}) EXPECT_FALSE(ParseScaling(bad)) << bad;
}

TEST(FramePacing, NamesReadAsWritten) {
  for (FramePacing p : {FramePacing::Display, FramePacing::Fixed50}) EXPECT_EQ(ParseFramePacing(FramePacingName(p)), p);
  for (const char* bad : {"", "Display", "60", "50 ", "vsync"}) EXPECT_FALSE(ParseFramePacing(bad)) << bad;
}

// The period of each display rate, and the pace kept with and without a
// present that waits for the vertical blank.
TEST(FramePacing, PeriodsAndDueTimes) {
  // FramePeriod works in ticks of the given per-second unit. 1000000 / 60 truncates to 16666, and
  // 144 Hz gives 6944. A rate of 0 falls back to the 60 Hz period. Fixed50 ignores the rate and
  // always gives 20000.
  constexpr uint64_t kMicro = 1000000;
  struct Case {
    FramePacing pacing;
    int32_t refreshHz;
    uint64_t period;
  };
  for (const Case c : {Case{FramePacing::Display, 60, 16666}, Case{FramePacing::Display, 75, 13333},
                       Case{FramePacing::Display, 144, 6944}, Case{FramePacing::Display, 0, 16666},
                       Case{FramePacing::Fixed50, 144, 20000}, Case{FramePacing::Fixed50, 0, 20000}})
    EXPECT_EQ(FramePeriod(c.pacing, c.refreshHz, kMicro), c.period) << c.refreshHz;
  // Without a waiting present, the next frame is due a full period on: 1000 + 20000. With one it
  // is due half a period on: 1000 + 16666 / 2 = 9333.
  EXPECT_EQ(NextFrameDue(1000, 20000, false), 21000u);
  EXPECT_EQ(NextFrameDue(1000, 16666, true), 9333u);
}

TEST(ChooseWindowPlace, KeptPlaceAskedMonitorOrCentred) {
  // Two monitors side by side, the second starting at x 1920.
  const std::vector<ScreenRect> two{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  struct Case {
    const char* name;
    WindowPlace kept;
    int32_t asked;
    WindowPlace expected;
  };
  // With nothing kept, an 800 x 600 window is centred on the asked monitor, or on the first: (2560
  // - 800) / 2 = 880 across the second. A kept size moved to another monitor is recentred: (1920 -
  // 1024) / 2 = 448, and the last flag becomes false. A kept place on a missing monitor, or off
  // every screen, falls back to the first monitor. A kept size larger than its monitor shrinks to
  // the monitor.
  const Case cases[] = {
      {"none kept: centred on the first", {}, -1, {true, 0, 560, 240, 800, 600, false}},
      {"none kept, the second asked", {}, 1, {true, 1, 1920 + 880, 420, 800, 600, false}},
      {"kept on the second", {true, 1, 2000, 100, 1024, 768, true}, -1, {true, 1, 2000, 100, 1024, 768, true}},
      {"kept on the second, the first asked",
       {true, 1, 2000, 100, 1024, 768, false},
       0,
       {true, 0, 448, 156, 1024, 768, false}},
      {"kept monitor gone", {true, 3, 5000, 100, 1024, 768, false}, -1, {true, 0, 448, 156, 1024, 768, false}},
      {"kept larger than its monitor", {true, 0, 0, 0, 4000, 3000, false}, -1, {true, 0, 0, 0, 1920, 1080, false}},
      {"kept off every screen", {true, 0, -3000, -3000, 800, 600, false}, -1, {true, 0, 560, 240, 800, 600, false}},
      {"asked monitor missing", {}, 7, {true, 0, 560, 240, 800, 600, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseWindowPlace(c.kept, c.asked, two), c.expected) << c.name;
  // Even with no monitors listed, the result is marked Known.
  EXPECT_TRUE(ChooseWindowPlace({}, -1, {}).Known) << "no monitor listed: the system places it";
}

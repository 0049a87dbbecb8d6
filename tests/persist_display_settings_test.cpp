/*
 * Checks that display settings read at start follow the stored values or fall back to defaults.
 * Scaling and frame rate accept only exact lowercase spellings. A window place saved by
 * SaveWindowPlace reads back equal, and one damaged window value discards the whole place. Each
 * case builds its own TempConfigDir and a fresh GameFixture, so stored values never carry over
 * between cases.
 */
#include <gtest/gtest.h>

#include "persist/display_settings.h"
#include "persist/settings_io.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::StoredValue;
using kelvarn::testing::StoreValue;
using kelvarn::testing::TempConfigDir;

namespace {

// Every setting read at start, as the game does.
void ReadSettings(Game& g) { UpdateP(g.settings, g.scores, g.rng, g.platform, g.frame.GameOver); }

}  // namespace

TEST(DisplaySettings, ScalingAsStoredOrSmooth) {
  struct Case {
    const char* stored;
    Scaling expected;
  };
  // "INTEGER" and "" fall back to Smooth, so the match is case-sensitive.
  for (const Case c : {Case{nullptr, Scaling::Smooth}, Case{"sharp", Scaling::Sharp}, Case{"integer", Scaling::Integer},
                       Case{"smooth", Scaling::Smooth}, Case{"INTEGER", Scaling::Smooth}, Case{"", Scaling::Smooth}}) {
    TempConfigDir tmp;
    if (c.stored) StoreValue("Scaling", c.stored);
    GameFixture f;
    ReadSettings(f.g);
    EXPECT_EQ(f.g.settings.DisplayScaling, c.expected) << (c.stored ? c.stored : "absent");
  }
}

TEST(DisplaySettings, FrameRateAsStoredOrTheDisplays) {
  struct Case {
    const char* stored;
    FramePacing expected;
  };
  // Only "50" selects Fixed50. "60", "Display" and an empty value all give the default.
  for (const Case c : {Case{nullptr, FramePacing::Display}, Case{"50", FramePacing::Fixed50},
                       Case{"display", FramePacing::Display}, Case{"60", FramePacing::Display},
                       Case{"Display", FramePacing::Display}, Case{"", FramePacing::Display}}) {
    TempConfigDir tmp;
    if (c.stored) StoreValue("FrameRate", c.stored);
    GameFixture f;
    ReadSettings(f.g);
    EXPECT_EQ(f.g.settings.FrameRate, c.expected) << (c.stored ? c.stored : "absent");
  }
}

TEST(DisplaySettings, WindowPlaceKeptBetweenRuns) {
  TempConfigDir tmp;
  GameFixture f;
  const WindowPlace place{true, 1, -40, 2000, 1024, 700, true};
  f.platform.windowPlace = place;
  ASSERT_TRUE(SaveWindowPlace(f.g.settings, f.g.platform));
  // The maximized flag is stored as "On".
  EXPECT_EQ(StoredValue("WindowMaximized"), "On");
  GameFixture next;
  ReadSettings(next.g);
  EXPECT_EQ(next.g.settings.Window, place);
}

TEST(DisplaySettings, NoWindowWritesNothing) {
  TempConfigDir tmp;
  GameFixture f;  // a headless platform has no window
  ASSERT_TRUE(SaveWindowPlace(f.g.settings, f.g.platform));
  // No WindowX entry is written.
  EXPECT_EQ(StoredValue("WindowX"), "<absent>");
}

TEST(DisplaySettings, DamagedPlaceOpensCentred) {
  struct Case {
    const char* name;
    const char* value;
  };
  // Each case replaces one of four otherwise valid values. Any one bad value, including an empty
  // one, leaves Window.Known false.
  for (const Case c : {Case{"WindowX", "12px"}, Case{"WindowWidth", "120"}, Case{"WindowHeight", "99999"},
                       Case{"WindowY", ""}, Case{"WindowY", "-2000000"}}) {
    TempConfigDir tmp;
    StoreValue("WindowX", "10");
    StoreValue("WindowY", "20");
    StoreValue("WindowWidth", "900");
    StoreValue("WindowHeight", "700");
    StoreValue(c.name, c.value);
    GameFixture f;
    ReadSettings(f.g);
    EXPECT_FALSE(f.g.settings.Window.Known) << c.name << "=" << c.value;
  }
  TempConfigDir tmp;
  // An unparsable Display value falls back to display 0.
  StoreValue("Display", "two");
  GameFixture f;
  ReadSettings(f.g);
  EXPECT_EQ(f.g.settings.Window.Display, 0);
}

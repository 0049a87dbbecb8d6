// The player's controls as a record: binding a key or a button swaps it with
// the action that had it, and the settings store keeps them, falling back to
// the defaults line by line where a stored value is damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "persist/control_settings.h"
#include "persist_test_support.h"
#include "platform/controls.h"

using namespace kelvarn;
using kelvarn::testing::StoredValue;
using kelvarn::testing::TempConfigDir;

namespace {

// The scancodes of F, Q and X as stored settings text: the cases write "9", "20" and "27" and
// expect exactly these constants back, and the written Key.Fire of the last test reads "9".
constexpr int32_t kScanF = 9, kScanQ = 20, kScanX = 27;

// Shortens ActionIndex, so that an action can index the per-action Keys and Buttons arrays of
// Controls.
size_t A(Action a) { return ActionIndex(a); }

// What `ReadControls` wrote on its error stream.
struct ErrorStream {
  // A temporary file gives ReadControls a real FILE* to write to; the destructor closes it, and
  // std::tmpfile files are removed on close.
  std::FILE* File = std::tmpfile();
  ~ErrorStream() { std::fclose(File); }
  // Text reads the whole stream from its start, so a second call returns the earlier lines as well
  // as any new ones. The check that a damaged line is named only once depends on this.
  std::string Text() const {
    // Flushing first makes bytes still held in the stream's buffer reach the file before it is
    // read back.
    std::fflush(File);
    std::rewind(File);
    std::string text;
    for (int c; (c = std::fgetc(File)) != EOF;) text += static_cast<char>(c);
    std::fseek(File, 0, SEEK_END);  // what comes next is written after it
    return text;
  }
};

// Counts newline characters, so one message that ends in a newline counts as one line.
int32_t Lines(const std::string& text) {
  int32_t n = 0;
  for (const char c : text) n += c == '\n';
  return n;
}

}  // namespace

// Some actions have two keys, such as Left and H for steering left, and the pause action has P,
// Pause and the pad's Start. F belongs to no action, so ActionOfKey returns -1 for it.
TEST(Controls, DefaultsAreTheKeysAndButtonsTheGameAlwaysHad) {
  const Controls c;
  EXPECT_TRUE(ControlsAreSound(c));
  EXPECT_EQ(ActionOfKey(c, kScanLeft), static_cast<int32_t>(Action::SteerLeft));
  EXPECT_EQ(ActionOfKey(c, kScanH), static_cast<int32_t>(Action::SteerLeft));
  EXPECT_EQ(ActionOfKey(c, kScanKeypad6), static_cast<int32_t>(Action::SteerRight));
  EXPECT_EQ(ActionOfKey(c, kScanP), static_cast<int32_t>(Action::Pause));
  EXPECT_EQ(ActionOfKey(c, kScanPause), static_cast<int32_t>(Action::Pause));
  EXPECT_EQ(ActionOfKey(c, kScanEscape), static_cast<int32_t>(Action::ExitBox));
  EXPECT_EQ(ActionOfKey(c, kScanS), static_cast<int32_t>(Action::Sound));
  EXPECT_EQ(ActionOfKey(c, kScanM), static_cast<int32_t>(Action::Music));
  EXPECT_EQ(ActionOfKey(c, kScanF), -1);
  EXPECT_EQ(ActionOfButton(c, PadButton::RightTrigger), static_cast<int32_t>(Action::Fire));
  EXPECT_EQ(ActionOfButton(c, PadButton::A), static_cast<int32_t>(Action::Fire));
  EXPECT_EQ(ActionOfButton(c, PadButton::Start), static_cast<int32_t>(Action::Pause));
  EXPECT_FALSE(c.MouseSwapped);
}

TEST(Controls, AKeyTakenFromAnotherActionGoesOverToItInExchange) {
  struct Case {
    const char* name;
    Action action;
    int32_t key;
    int32_t other;        // the action that had it, -1 for none
    int32_t otherGot;     // the key it has instead
  };
  // Each row binds one key and states what the returned Rebinding must report. In the H row,
  // SteerLeft ends with Space, the key Fire had before. In the Space row, Fire ends with P from
  // Pause. A free key, or the action's own key, reports no other action and a zero key.
  const Case cases[] = {
      {"a free key", Action::Fire, kScanF, -1, 0},
      {"steering's H to fire", Action::Fire, kScanH, static_cast<int32_t>(Action::SteerLeft), kScanSpace},
      {"fire's Space to pause", Action::Pause, kScanSpace, static_cast<int32_t>(Action::Fire), kScanP},
      {"the action's own key", Action::SteerLeft, kScanH, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Controls controls;
    const Rebinding r = BindKey(controls, c.action, c.key);
    EXPECT_EQ(r.Other, c.other);
    EXPECT_EQ(r.OtherGotKey, c.otherGot);
    // Whatever keys the action held before, the bound key ends up in the first slot and is its
    // only key.
    EXPECT_EQ(controls.Keys[A(c.action)][0], c.key);
    EXPECT_EQ(KeyCount(controls.Keys[A(c.action)]), 1);
    EXPECT_EQ(ActionOfKey(controls, c.key), static_cast<int32_t>(c.action));
    // Only after a swap does the handed-over key map back to the action that lost its own.
    if (c.other >= 0) {
      EXPECT_EQ(ActionOfKey(controls, c.otherGot), c.other);
    }
    EXPECT_TRUE(ControlsAreSound(controls)) << "every action keeps a key, no key does two";
  }
  Controls controls;
  // Zero and kScancodeCount lie outside the scancode range, so BindKey reports no other action,
  // and the controls must still equal the defaults.
  EXPECT_EQ(BindKey(controls, Action::Fire, 0).Other, -1);
  EXPECT_EQ(BindKey(controls, Action::Fire, kScancodeCount).Other, -1);
  EXPECT_EQ(controls, Controls{}) << "what is no key changes nothing";
}

// The three binds build on each other in the same Controls. Start and then A are taken from other
// actions, and finally Fire's last button goes to music.
TEST(Controls, AButtonTakenFromAnotherActionSwapsOrLeavesItWithout) {
  Controls c;
  // Pause's Start to the bomb: the bomb's left trigger goes to pause.
  Rebinding r = BindButton(c, Action::Bomb, PadButton::Start);
  EXPECT_EQ(r.Other, static_cast<int32_t>(Action::Pause));
  // The left trigger is the button Bomb held before the bind; it now sits in the first slot of
  // Pause.
  EXPECT_EQ(r.OtherGotButton, PadButton::LeftTrigger);
  EXPECT_EQ(c.Buttons[A(Action::Pause)][0], PadButton::LeftTrigger);
  // Fire's A to sound, which had none: fire keeps its right trigger.
  r = BindButton(c, Action::Sound, PadButton::A);
  EXPECT_EQ(r.Other, static_cast<int32_t>(Action::Fire));
  EXPECT_EQ(r.OtherGotButton, PadButton::None);
  EXPECT_EQ(c.Buttons[A(Action::Fire)][0], PadButton::RightTrigger);
  // Fire had the right trigger and A, so losing A leaves it one button. Nothing is handed back,
  // because Sound had no button to give.
  EXPECT_EQ(ButtonCount(c.Buttons[A(Action::Fire)]), 1);
  // Fire's last button to music: fire has none left, which a button may.
  BindButton(c, Action::Music, PadButton::RightTrigger);
  EXPECT_EQ(ButtonCount(c.Buttons[A(Action::Fire)]), 0);
  EXPECT_TRUE(ControlsAreSound(c));
}

// The store holds only an unrelated value, so ReadControls must return the defaults and leave the
// error stream empty.
TEST(ControlSettings, AStoreWithoutControlLinesPlaysAsBefore) {
  TempConfigDir dir;
  kelvarn::testing::StoreValue("Music", "100");
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  uint32_t named = 0;
  ErrorStream errors;
  EXPECT_EQ(ReadControls(key, named, errors.File), Controls{});
  EXPECT_EQ(errors.Text(), "");
}

TEST(ControlSettings, StoredLinesAreReadAndDamagedOnesFallBackAndAreNamed) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> lines;
    // Each expectation is built by a function from a fresh default Controls, so no case can change
    // another's expected value.
    Controls (*expect)();
    const char* named;  // what standard error names, "" for nothing
  };
  // A Key line replaces all keys of its action, with 0 in unused slots. A line is rejected and its
  // action falls back to the defaults if it has text that is no number, a number outside the
  // scancode range, a key twice, more than three keys, an empty part, or a key that another line
  // already took. A line that would leave a default action without any key is also rejected. Each
  // rejected line is named as name=value.
  const Case cases[] = {
      {"a key of its own", {{"Key.Fire", "9"}},
       [] { Controls c; c.Keys[A(Action::Fire)] = {kScanF, 0, 0}; return c; }, ""},
      {"three keys", {{"Key.Bomb", "9,20,27"}},
       [] { Controls c; c.Keys[A(Action::Bomb)] = {kScanF, kScanQ, kScanX}; return c; }, ""},
      {"a key a default had: the line wins, the default keeps the rest", {{"Key.Fire", "11"}},
       [] {
         // The stored 11 comes back as H. Fire gets it alone, and SteerLeft keeps its other two
         // keys with its last slot zeroed.
         Controls c;
         c.Keys[A(Action::Fire)] = {kScanH, 0, 0};
         c.Keys[A(Action::SteerLeft)] = {kScanLeft, kScanKeypad4, 0};
         return c;
       }, ""},
      {"not a number", {{"Key.Fire", "abc"}}, [] { return Controls{}; }, "Key.Fire=abc"},
      {"no scancode", {{"Key.Fire", "600"}}, [] { return Controls{}; }, "Key.Fire=600"},
      {"a key twice", {{"Key.Fire", "9,9"}}, [] { return Controls{}; }, "Key.Fire=9,9"},
      {"four keys", {{"Key.Fire", "9,20,27,4"}}, [] { return Controls{}; }, "Key.Fire=9,20,27,4"},
      {"an empty part", {{"Key.Fire", "9,"}}, [] { return Controls{}; }, "Key.Fire=9,"},
      {"two lines with one key: the later falls back", {{"Key.Fire", "9"}, {"Key.Bomb", "9"}},
       [] { Controls c; c.Keys[A(Action::Fire)] = {kScanF, 0, 0}; return c; }, "Key.Bomb=9"},
      {"a line that leaves a default without a key falls back", {{"Key.Fire", "5"}},
       [] { return Controls{}; }, "Key.Fire=5"},
      {"buttons by name", {{"Pad.Fire", "X"}, {"Pad.Sound", "Y,LeftShoulder"}},
       [] {
         // Button slots that no line fills hold PadButton::None.
         Controls c;
         c.Buttons[A(Action::Fire)] = {PadButton::X, PadButton::None};
         c.Buttons[A(Action::Sound)] = {PadButton::Y, PadButton::LeftShoulder};
         return c;
       }, ""},
      {"a button a default had", {{"Pad.Bomb", "RightTrigger"}},
       [] {
         // Bomb takes the right trigger from Fire, which keeps only A. Unlike BindButton, reading
         // hands Bomb's old left trigger to no one.
         Controls c;
         c.Buttons[A(Action::Bomb)] = {PadButton::RightTrigger, PadButton::None};
         c.Buttons[A(Action::Fire)] = {PadButton::A, PadButton::None};
         return c;
       }, ""},
      {"no button", {{"Pad.Pause", "None"}},
       [] { Controls c; c.Buttons[A(Action::Pause)] = {PadButton::None, PadButton::None}; return c; }, ""},
      {"an unknown button", {{"Pad.Fire", "Banana"}}, [] { return Controls{}; }, "Pad.Fire=Banana"},
      {"the mouse and the sticks", {{"MouseSwapped", "On"}, {"PadDeadZone", "30"}, {"PadAimSpeed", "200"}},
       [] { Controls c; c.MouseSwapped = true; c.DeadZone = 30; c.AimSpeed = 200; return c; }, ""},
      {"a dead zone out of range", {{"PadDeadZone", "70"}}, [] { return Controls{}; }, "PadDeadZone=70"},
      {"an aiming speed that is no number", {{"PadAimSpeed", "fast"}}, [] { return Controls{}; }, "PadAimSpeed=fast"},
      {"a swap that is neither On nor Off", {{"MouseSwapped", "Yes"}}, [] { return Controls{}; }, "MouseSwapped=Yes"},
  };
  // Each case gets a fresh temporary settings folder, so the lines of one case never reach the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempConfigDir dir;
    for (const auto& [name, value] : c.lines) kelvarn::testing::StoreValue(name, value);
    SettingsKey key;
    ASSERT_TRUE(key.Open());
    // named is passed by reference and kept from one read to the next. The second read below uses
    // the same variable.
    uint32_t named = 0;
    ErrorStream errors;
    const Controls read = ReadControls(key, named, errors.File);
    EXPECT_EQ(read, c.expect());
    // Even a read that falls back must give controls that pass ControlsAreSound.
    EXPECT_TRUE(ControlsAreSound(read));
    const std::string text = errors.Text();
    // An empty named string marks a case that must write nothing.
    if (*c.named == '\0') {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_NE(text.find(c.named), std::string::npos) << text;
      // One damaged line must give exactly one message line.
      EXPECT_EQ(Lines(text), 1) << text;
      // Read again in the same run: named only once.
      ReadControls(key, named, errors.File);
      // Text rereads the whole stream, so a count still at one shows that the second read wrote
      // nothing.
      EXPECT_EQ(Lines(errors.Text()), 1);
    }
  }
}

TEST(ControlSettings, WrittenControlsReadBackAlike) {
  TempConfigDir dir;
  Controls c;
  BindKey(c, Action::Fire, kScanF);
  BindKey(c, Action::SteerLeft, kScanSpace);  // fire's old key, now free
  BindButton(c, Action::Bomb, PadButton::Start);
  c.MouseSwapped = true;
  // The largest dead zone and the smallest aiming speed must survive the round trip unchanged.
  c.DeadZone = kMaxDeadZone;
  c.AimSpeed = kMinAimSpeed;
  Settings settings;
  settings.PlayerControls = c;
  EXPECT_FALSE(WriteControlSettings(settings).Failed);
  EXPECT_EQ(StoredValue("Key.Fire"), "9");
  EXPECT_EQ(StoredValue("Pad.Bomb"), "Start");
  // Sound has no pad button, and it is written as None rather than left out.
  EXPECT_EQ(StoredValue("Pad.Sound"), "None");
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  uint32_t named = 0;
  ErrorStream errors;
  EXPECT_EQ(ReadControls(key, named, errors.File), c);
  // The written values must read back without any line being named as damaged.
  EXPECT_EQ(errors.Text(), "");
}

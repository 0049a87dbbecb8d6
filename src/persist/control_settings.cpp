/*
 * Reads and writes the player's control settings as named text values: Key.<action> and
 * Pad.<action> lists plus the mouse and pad values. ReadControls parses each value, names each bad
 * one once through Complaints, then runs KeepOneActionEach over keys and over buttons so no item
 * belongs to two actions, filling unread actions from the defaults. WriteControls turns a Controls
 * back into the same texts, and WriteControlSettings stores them through the settings' store.
 */
#include "persist/control_settings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "persist/store_changes.h"
#include "persist/value_text.h"

namespace kelvarn {

namespace {

// Indexed by action index both for the value names and for ActionSettingName, so the order follows
// the action numbering.
constexpr std::array<const char*, kActionCount> kActionNames{
    "SteerLeft", "SteerRight", "Fire", "Bomb", "Pause", "ExitBox", "Sound", "Music", "FullScreen"};

// Bits of Settings::ControlWarnings: a key line per action, a button line per
// action, then the others.
constexpr uint32_t KeyBit(int32_t a) { return 1u << a; }
// With nine actions, key bits are 0..8, button bits 9..17, and the swapped, dead-zone and
// aim-speed bits 18, 19 and 20.
constexpr uint32_t PadBit(int32_t a) { return 1u << (kActionCount + a); }
constexpr uint32_t kSwappedBit = 1u << (2 * kActionCount);
constexpr uint32_t kDeadZoneBit = kSwappedBit << 1;
constexpr uint32_t kAimSpeedBit = kSwappedBit << 2;

constexpr std::string_view kNoButton = "None";

std::string KeyValueName(int32_t a) { return std::string("Key.") + kActionNames[static_cast<size_t>(a)]; }
std::string PadValueName(int32_t a) { return std::string("Pad.") + kActionNames[static_cast<size_t>(a)]; }

// Splits "a,b,c" into at most `n` parts; empty when there are more or one is empty.
template <size_t N>
std::optional<std::array<std::string_view, N>> SplitList(std::string_view text, size_t& count) {
  std::array<std::string_view, N> parts{};
  count = 0;
  // An empty part or one part too many ends in nullopt: "1,,2", "1," and, for N 2, "1,2,3" are all
  // rejected.
  for (;;) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    if (part.empty() || count == N) return std::nullopt;
    parts[count++] = part;
    if (comma == std::string_view::npos) return parts;
    text.remove_prefix(comma + 1);
  }
}

std::optional<ActionKeys> ParseKeys(std::string_view text) {
  size_t n = 0;
  const auto parts = SplitList<kKeysPerAction>(text, n);
  if (!parts) return std::nullopt;
  ActionKeys keys{};
  for (size_t i = 0; i < n; ++i) {
    // 0 marks an unused entry here and in StoredKeysText, so scancodes start at 1; a repeated code
    // such as "4,4" is rejected.
    const auto sc = ParseInRange((*parts)[i], 1, kScancodeCount - 1);
    if (!sc) return std::nullopt;
    for (size_t j = 0; j < i; ++j)
      if (keys[j] == *sc) return std::nullopt;
    keys[i] = static_cast<int16_t>(*sc);
  }
  return keys;
}

std::optional<ActionButtons> ParseButtons(std::string_view text) {
  ActionButtons buttons{PadButton::None, PadButton::None};
  // The word None stands for an empty list, because ReadControls takes an empty text as no value
  // at all.
  if (text == kNoButton) return buttons;
  size_t n = 0;
  const auto parts = SplitList<kButtonsPerAction>(text, n);
  if (!parts) return std::nullopt;
  for (size_t i = 0; i < n; ++i) {
    const auto b = PadButtonFromName((*parts)[i]);
    if (!b) return std::nullopt;
    for (size_t j = 0; j < i; ++j)
      if (buttons[j] == *b) return std::nullopt;
    buttons[i] = *b;
  }
  return buttons;
}

std::string StoredKeysText(const ActionKeys& keys) {
  std::string text;
  for (const int16_t k : keys)
    if (k != 0) text += (text.empty() ? "" : ",") + std::to_string(k);
  return text;
}

std::string StoredButtonsText(const ActionButtons& buttons) {
  std::string text;
  for (const PadButton b : buttons)
    if (b != PadButton::None) text += (text.empty() ? "" : ",") + std::string(PadButtonName(b));
  return text.empty() ? std::string(kNoButton) : text;
}

// Names a damaged value once a run.
struct Complaints {
  uint32_t& Named;
  std::FILE* Errors;
  void operator()(uint32_t bit, const std::string& name, const std::string& value, const char* why) const {
    // Named belongs to the caller, so a bit set by one ReadControls stays set for later calls; the
    // bit is set even when Errors is null.
    if (Named & bit) return;
    Named |= bit;
    if (Errors)
      std::fprintf(Errors, "kelvarn: settings: \"%s=%s\" %s; the default is used\n", name.c_str(), value.c_str(), why);
  }
};

// Makes every key (or button) one action's. A line the player's store gives
// (`read`) wins over a default; of two lines, the earlier. A default action
// gives up what a line took; when that leaves it without any and `mustHave`,
// the line that took them is the damaged one.
template <typename Item, size_t N>
void KeepOneActionEach(std::array<std::array<Item, N>, kActionCount>& lists,
                       const std::array<std::array<Item, N>, kActionCount>& defaults,
                       std::array<bool, kActionCount>& read, Item none, bool mustHave,
                       const std::function<void(int32_t)>& damaged) {
  // The lowest action below `before` that holds `item`, counting only read actions when readOnly;
  // -1 when there is none.
  auto owner = [&](Item item, int32_t before, bool readOnly) {
    for (int32_t o = 0; o < before; ++o)
      if (!readOnly || read[static_cast<size_t>(o)])
        for (const Item other : lists[static_cast<size_t>(o)])
          if (other == item) return o;
    return -1;
  };
  for (int32_t a = 0; a < kActionCount; ++a) {
    const size_t i = static_cast<size_t>(a);
    // First pass: a read line repeating an item of an earlier read line goes back to its defaults,
    // e.g. Fire read as 57 and Bomb read as 57 leave Bomb on its default.
    if (!read[i]) continue;
    for (const Item item : lists[i])
      if (item != none && owner(item, a, true) >= 0) {
        damaged(a);
        lists[i] = defaults[i];
        read[i] = false;
        break;
      }
  }
  // Second pass: each unread action keeps only the defaults no read action holds, packed to the
  // front in default order.
  for (bool again = true; again;) {
    again = false;
    for (int32_t a = 0; a < kActionCount && !again; ++a) {
      const size_t i = static_cast<size_t>(a);
      if (read[i]) continue;
      std::array<Item, N> kept;
      kept.fill(none);
      size_t n = 0;
      int32_t taker = -1;
      for (const Item item : defaults[i]) {
        if (item == none) continue;
        const int32_t o = owner(item, kActionCount, true);
        if (o >= 0)
          taker = o;
        else
          kept[n++] = item;
      }
      lists[i] = kept;
      // A default action left with nothing sends the read line that took its last item back to
      // defaults; each restart turns one read action unread, so there are at most kActionCount
      // restarts.
      if (n == 0 && taker >= 0 && mustHave) {
        damaged(taker);
        lists[static_cast<size_t>(taker)] = defaults[static_cast<size_t>(taker)];
        read[static_cast<size_t>(taker)] = false;
        again = true;  // the defaults put back may free keys of others
      }
    }
  }
}

}  // namespace

const char* ActionSettingName(Action action) { return kActionNames[ActionIndex(action)]; }

Controls ReadControls(const SettingsKey& key, uint32_t& named, std::FILE* errors) {
  const Complaints complain{named, errors};
  Controls c;
  std::array<bool, kActionCount> keysRead{}, buttonsRead{};
  for (int32_t a = 0; a < kActionCount; ++a) {
    const size_t i = static_cast<size_t>(a);
    if (const std::string* text = key.Read(KeyValueName(a)); text && !text->empty()) {
      if (const auto keys = ParseKeys(*text)) {
        c.Keys[i] = *keys;
        keysRead[i] = true;
      } else {
        complain(KeyBit(a), KeyValueName(a), *text, "names no keys");
      }
    }
    if (const std::string* text = key.Read(PadValueName(a)); text && !text->empty()) {
      if (const auto buttons = ParseButtons(*text)) {
        c.Buttons[i] = *buttons;
        buttonsRead[i] = true;
      } else {
        complain(PadBit(a), PadValueName(a), *text, "names no controller buttons");
      }
    }
  }
  // damaged runs before the list is reset, so the message shows the stored keys rather than the
  // defaults.
  KeepOneActionEach(c.Keys, kDefaultKeys, keysRead, int16_t{0}, true, [&](int32_t a) {
    complain(KeyBit(a), KeyValueName(a), StoredKeysText(c.Keys[static_cast<size_t>(a)]), "gives a key another action has");
  });
  // Buttons pass mustHave false, so an action may end up with no button.
  KeepOneActionEach(c.Buttons, kDefaultButtons, buttonsRead, PadButton::None, false, [&](int32_t a) {
    complain(PadBit(a), PadValueName(a), StoredButtonsText(c.Buttons[static_cast<size_t>(a)]),
             "gives a button another action has");
  });
  if (!ControlsAreSound(c)) {  // cannot happen; a store is never trusted, though
    c.Keys = kDefaultKeys;
    c.Buttons = kDefaultButtons;
  }

  if (const std::string* text = key.Read("MouseSwapped"); text && !text->empty()) {
    // Only the exact texts On and Off count.
    if (*text == "On" || *text == "Off")
      c.MouseSwapped = *text == "On";
    else
      complain(kSwappedBit, "MouseSwapped", *text, "is neither On nor Off");
  }
  if (const std::string* text = key.Read("PadDeadZone"); text && !text->empty()) {
    // A value ParseInRange refuses is named, and c keeps its DeadZone.
    if (const auto v = ParseInRange(*text, kMinDeadZone, kMaxDeadZone))
      c.DeadZone = *v;
    else
      complain(kDeadZoneBit, "PadDeadZone", *text, "is no percentage 5..50");
  }
  if (const std::string* text = key.Read("PadAimSpeed"); text && !text->empty()) {
    if (const auto v = ParseInRange(*text, kMinAimSpeed, kMaxAimSpeed))
      c.AimSpeed = *v;
    else
      complain(kAimSpeedBit, "PadAimSpeed", *text, "is no percentage 25..300");
  }
  return c;
}

void WriteControls(SettingsTable& values, const Controls& c) {
  for (int32_t a = 0; a < kActionCount; ++a) {
    // An action with no buttons writes None and reads back as an empty list, while one with no
    // keys writes an empty text.
    values.Set(KeyValueName(a), StoredKeysText(c.Keys[static_cast<size_t>(a)]));
    values.Set(PadValueName(a), StoredButtonsText(c.Buttons[static_cast<size_t>(a)]));
  }
  values.Set("MouseSwapped", c.MouseSwapped ? "On" : "Off");
  values.Set("PadDeadZone", std::to_string(c.DeadZone));
  values.Set("PadAimSpeed", std::to_string(c.AimSpeed));
}

SaveOutcome WriteControlSettings(Settings& settings) {
  StoreChanges changes;
  WriteControls(changes.Values, settings.PlayerControls);
  // The values are collected first and handed to Save in one StoreChanges; its outcome is returned
  // unchanged.
  return settings.Store->Save(ConfigDir(), std::move(changes));
}

}  // namespace kelvarn

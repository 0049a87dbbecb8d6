#pragma once
// The settings store: named string values kept in one small text file of the
// user's configuration folder, $XDG_CONFIG_HOME/Kvrn/ (~/.config/Kvrn/), or the
// folder named by KELVARN_CONFIG_DIR.
//
// File "settings.txt", UTF-8/bytes, one value per line:
//
//   # comment
//   Name=Value
//
// - Lines end with LF; a CR before the LF is ignored. Empty lines and lines
//   starting with '#' are ignored.
// - Name: 1 to 64 characters of A-Z a-z 0-9 _ . - (case matters).
// - Value: any bytes, escaped: "\\" is a backslash, "\n" LF, "\r" CR, "\t" tab,
//   "\xHH" the byte with hex value HH. The writer escapes the backslash, every
//   byte below 0x20 and 0x7F; all other bytes stand as they are.
// - A line that breaks these rules (no '=', a bad name, a bad escape, a value
//   longer than kMaxValueLength bytes) is damaged and skipped, as if the value
//   were absent. When a name appears twice the later line wins.
// - The whole file is read, line by line, whatever its size. A line longer
//   than kMaxLineLength cannot hold a good value, so it is skipped without
//   being kept in memory; no line is ever cut short and read as a value.
//
// Values are read and written by name through a SettingsKey that lives for one
// call: Open, Read/Write, Close. A save rewrites the whole file atomically
// (temporary file, flush, rename), so a crash never leaves a half-written store,
// under a lock that lets two games share the folder (settings_saves.h).
// Values the game does not know are kept. Only a regular file is read or
// replaced: a folder, a device or a named pipe in its place is refused.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvarn {

using SettingsValues = std::vector<std::pair<std::string, std::string>>;

inline constexpr size_t kMaxSettingNameLength = 64;
inline constexpr size_t kMaxValueLength = 4096;
// The longest line a good value can take: a name, '=', every byte as "\xHH", a CR.
inline constexpr size_t kMaxLineLength = kMaxSettingNameLength + 1 + 4 * kMaxValueLength + 1;
inline constexpr const char* kSettingsFileName = "settings.txt";

// The store's folder: KELVARN_CONFIG_DIR, else $XDG_CONFIG_HOME/Kvrn, else
// $HOME/.config/Kvrn. Empty when none of them is set.
std::string ConfigDir();

bool IsValidSettingName(std::string_view name);
std::string EscapeSettingValue(std::string_view value);
// False when the text holds a bad escape.
bool UnescapeSettingValue(std::string_view text, std::string& value);

// The values of a store in the order they were first seen, found by name in
// constant time (a store may hold many thousands of names).
class SettingsTable {
 public:
  const std::string* Find(std::string_view name) const;
  // Replaces the value of a name, or appends the name.
  void Set(std::string_view name, std::string_view value);
  // One line of the file without its LF; a damaged line is skipped.
  void AddLine(std::string_view line);
  const SettingsValues& Values() const { return values_; }
  SettingsValues TakeValues();

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  SettingsValues values_;
  std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> where_;
};

// The file's text for the values, in their order.
std::string FormatSettingsFile(const SettingsValues& values);
// The values of a file's text; damaged lines are skipped.
SettingsValues ParseSettingsFile(std::string_view text);

class SettingsStore;

// Reading and writing values by name: Open, Read/Write, Close.
class SettingsKey {
 public:
  SettingsKey();
  ~SettingsKey();  // a key left open gives its values back unsaved
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;

  // Opens the store in ConfigDir() / `dir`, creating the folder when missing:
  // through a game's store (settings_saves.h), whose values it reads while the
  // file is unchanged and whose unsaved changes it sees, or through a store of
  // the key's own. False when the folder cannot be made, the file exists but
  // cannot be read (or is not a regular file), or the store is held; then
  // nothing is read and nothing will be written.
  bool Open();
  bool Open(SettingsStore& store);
  bool Open(const std::string& dir, SettingsStore* store = nullptr);
  bool IsOpen() const { return open_; }

  // The value, or nullptr when it is absent.
  const std::string* Read(std::string_view name) const;
  // Sets a value (kept in memory until Close). Ignored for an invalid name or
  // a value longer than kMaxValueLength.
  void Write(std::string_view name, std::string_view value);
  // Saves what was written. False when that save (or, while the game's saver
  // writes in the background, an earlier one) failed; the old file is then
  // left untouched and the changes wait in the store for its next save.
  bool Close();

 private:
  std::string dir_;
  SettingsStore* store_ = nullptr;
  std::unique_ptr<SettingsStore> own_;
  uint64_t ticket_ = 0;
  SettingsTable table_;    // the file's values
  SettingsTable changed_;  // what unsaved changes of the store make of them
  SettingsTable written_;  // this key's writes
  bool open_ = false;
};

}  // namespace kelvarn

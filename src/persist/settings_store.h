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
//   were absent. When a name appears twice the later line wins. Only the first
//   kMaxFileBytes of the file are read.
//
// Values are read and written by name through a SettingsKey that lives for one
// call: Open, Read/Write, Close. Close saves the whole file atomically
// (temporary file, flush, rename), so a crash never leaves a half-written store.
// Values the game does not know are kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvarn {

using SettingsValues = std::vector<std::pair<std::string, std::string>>;

inline constexpr size_t kMaxValueLength = 4096;
inline constexpr size_t kMaxFileBytes = 256 * 1024;
inline constexpr const char* kSettingsFileName = "settings.txt";

// The store's folder: KELVARN_CONFIG_DIR, else $XDG_CONFIG_HOME/Kvrn, else
// $HOME/.config/Kvrn. Empty when none of them is set.
std::string ConfigDir();

bool IsValidSettingName(std::string_view name);
std::string EscapeSettingValue(std::string_view value);
// False when the text holds a bad escape.
bool UnescapeSettingValue(std::string_view text, std::string& value);

// The file's text for the values, in their order.
std::string FormatSettingsFile(const SettingsValues& values);
// The values of a file's text; damaged lines are skipped.
SettingsValues ParseSettingsFile(std::string_view text);

class SettingsKey {
 public:
  // Opens the store in ConfigDir() / `dir`, creating the folder when missing.
  // False when the folder cannot be made or the file exists but cannot be
  // read; then nothing is read and nothing will be written.
  bool Open();
  bool Open(const std::string& dir);
  bool IsOpen() const { return open_; }

  // The value, or nullptr when it is absent.
  const std::string* Read(std::string_view name) const;
  // Sets a value (kept in memory until Close). Ignored for an invalid name or
  // a value longer than kMaxValueLength.
  void Write(std::string_view name, std::string_view value);
  // Saves the file when something was written. False when that save failed
  // (the old file is then left untouched).
  bool Close();

 private:
  std::string path_;
  SettingsValues values_;
  bool open_ = false;
  bool changed_ = false;
};

}  // namespace kelvarn

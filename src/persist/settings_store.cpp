/*
 * Parses and writes the line-based settings text, and lends its values to a SettingsKey for one
 * Open/Read/Write/Close cycle. ParseSettingsFile splits text on LF and feeds each line to
 * SettingsTable::AddLine, which keeps only lines that ParseSettingLine accepts. FormatSettingsFile
 * writes the values back through EscapeSettingValue, whose output UnescapeSettingValue reverses. A
 * SettingsKey gets the file's values and the store's pending changes from SettingsStore::Lend
 * (using a store of its own when none is given), and layers its own writes over both when reading.
 * Close returns the table with GiveBack and hands the writes to Save; a key destroyed while open
 * gives back without saving.
 */
#include "persist/settings_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "persist/settings_saves.h"

namespace kelvarn {

namespace {

// An unset variable and a variable set to an empty string both yield an empty string, so ConfigDir
// treats them alike.
std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Returns -1 for any non-hex character so the caller can reject the escape; 'b' and 'B' both give
// 11.
int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The name and value of a good line.
bool ParseSettingLine(std::string_view line, std::string_view& name, std::string& value) {
  // Only one trailing CR is dropped, so CRLF files parse the same as LF files.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return false;
  // The first '=' splits the line, so a value may itself contain '=': "a=b=c" gives the name "a"
  // and the value "b=c".
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  name = line.substr(0, eq);
  if (!IsValidSettingName(name)) return false;
  // The length limit applies after unescaping, so "\x41" counts as one byte toward
  // kMaxValueLength.
  return UnescapeSettingValue(line.substr(eq + 1), value) && value.size() <= kMaxValueLength;
}

}  // namespace

std::string ConfigDir() {
  // This folder is used exactly as given, without "/Kvrn" appended and without checking that it is
  // absolute.
  if (std::string dir = EnvOrEmpty("KELVARN_CONFIG_DIR"); !dir.empty()) return dir;
  // A relative XDG_CONFIG_HOME is ignored and the HOME fallback is used instead.
  if (std::string xdg = EnvOrEmpty("XDG_CONFIG_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/Kvrn";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return home + "/.config/Kvrn";
  return {};
}

bool IsValidSettingName(std::string_view name) {
  // A name of exactly kMaxSettingNameLength (64) characters passes; 65 fails.
  if (name.empty() || name.size() > kMaxSettingNameLength) return false;
  for (const char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string EscapeSettingValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    // The cast to unsigned makes bytes 0x80 and above compare above 0x7F, so they are written raw
    // instead of being taken as control bytes.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // For example, byte 0x1B has high nibble 1 and low nibble 11, so it is written as "\x1B".
        if (c < 0x20 || c == 0x7F) {
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += ch;
        }
    }
  }
  return out;
}

bool UnescapeSettingValue(std::string_view text, std::string& value) {
  value.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      value += text[i];
      continue;
    }
    // A backslash at the very end of the text is a bad escape.
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\': value += '\\'; break;
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'x': {
        // With i on the 'x', both i+1 and i+2 must exist, so a truncated "\x4" fails.
        if (i + 2 >= text.size()) return false;
        const int hi = HexDigitValue(text[i + 1]);
        const int lo = HexDigitValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        // "\x7f" gives 7*16+15 = 127; lower- and upper-case hex digits both decode.
        value += static_cast<char>(hi * 16 + lo);
        // Skips the two hex digits; the loop's ++i then moves past the last one.
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

std::string FormatSettingsFile(const SettingsValues& values) {
  // The header starts with '#', so ParseSettingLine skips it when the file is read back.
  std::string text = "# Kelvarn settings: Name=Value, one per line; values escaped with \\\\ \\n \\r \\t \\xHH\n";
  for (const auto& [name, value] : values) {
    text += name;
    text += '=';
    text += EscapeSettingValue(value);
    text += '\n';
  }
  return text;
}

const std::string* SettingsTable::Find(std::string_view name) const {
  const auto it = where_.find(name);
  // The pointer goes into values_, so a later Set that appends and reallocates the vector
  // invalidates it.
  return it == where_.end() ? nullptr : &values_[it->second].second;
}

void SettingsTable::Set(std::string_view name, std::string_view value) {
  const auto it = where_.find(name);
  if (it != where_.end()) {
    // An existing name keeps its first-seen position; only its value changes.
    values_[it->second].second = value;
    return;
  }
  // The index is taken before the push, so it names the entry appended next.
  where_.emplace(std::string(name), values_.size());
  values_.emplace_back(std::string(name), std::string(value));
}

void SettingsTable::AddLine(std::string_view line) {
  std::string_view name;
  std::string value;
  // A damaged line leaves the table unchanged, so an earlier good value for that name survives.
  if (ParseSettingLine(line, name, value)) Set(name, value);
}

SettingsValues SettingsTable::TakeValues() {
  // The index is cleared because its positions would refer to the moved-out entries.
  where_.clear();
  return std::move(values_);
}

SettingsValues ParseSettingsFile(std::string_view text) {
  SettingsTable table;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    table.AddLine(text.substr(0, end));
    // "a\n\nb" yields the lines "a", "", "b"; a last line without LF is consumed whole when find
    // returns npos.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return table.TakeValues();
}

SettingsKey::SettingsKey() = default;

SettingsKey::~SettingsKey() {
  // The key's written values are dropped here; only Close passes them to Save.
  if (open_) store_->GiveBack(ticket_, std::move(table_));
}

bool SettingsKey::Open() { return Open(ConfigDir(), nullptr); }

bool SettingsKey::Open(SettingsStore& store) { return Open(ConfigDir(), &store); }

bool SettingsKey::Open(const std::string& dir, SettingsStore* store) {
  // Reopening first returns the table borrowed by the earlier Open.
  if (open_) store_->GiveBack(ticket_, std::move(table_));
  open_ = false;
  // The chained assignment resets all three tables before lending.
  table_ = changed_ = written_ = SettingsTable();
  if (!store) {
    // The key's own store is created once and reused by later Opens that pass no store.
    if (!own_) own_ = std::make_unique<SettingsStore>();
    store = own_.get();
  }
  store_ = store;
  dir_ = dir;
  // Lend fills table_ and changed_ and sets open_; the ticket is kept so GiveBack can return this
  // particular loan.
  ticket_ = store->Lend(dir, table_, changed_, open_);
  return open_;
}

const std::string* SettingsKey::Read(std::string_view name) const {
  // This key's writes come first, then the store's unsaved changes, then the file's values.
  if (const std::string* value = written_.Find(name)) return value;
  if (const std::string* value = changed_.Find(name)) return value;
  return table_.Find(name);
}

void SettingsKey::Write(std::string_view name, std::string_view value) {
  // Writes made before Open, or after an Open that failed, are silently dropped.
  if (!open_ || !IsValidSettingName(name) || value.size() > kMaxValueLength) return;
  written_.Set(name, value);
}

bool SettingsKey::Close() {
  if (!open_) return true;
  open_ = false;
  // The borrowed table goes back before the save is attempted.
  store_->GiveBack(ticket_, std::move(table_));
  table_ = changed_ = SettingsTable();
  // With nothing written, no save is made and Close reports success.
  if (written_.Values().empty()) return true;
  StoreChanges changes;
  changes.Values = std::move(written_);
  // written_ is reset because it was moved from.
  written_ = SettingsTable();
  return static_cast<bool>(store_->Save(dir_, std::move(changes)));
}

}  // namespace kelvarn

#include "persist/settings_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "persist/atomic_file.h"

namespace kelvarn {

namespace {

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

SettingsCache::Stamp StampOf(const struct stat& st) {
  SettingsCache::Stamp stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  stamp.ModifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

// The stamp of the file at `path`; false when it cannot be looked at (a
// missing file has a stamp that says so).
bool StampFile(const std::string& path, SettingsCache::Stamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    stamp = {};
    return errno == ENOENT;
  }
  stamp = StampOf(st);
  return true;
}

// Feeds every line of the file to the table, in pieces of a fixed size, so a
// file of any size is read whole without being held in memory. A line longer
// than kMaxLineLength is dropped as it streams past. A missing file is an
// empty store.
bool ReadStoreFile(const std::string& path, SettingsTable& table, SettingsCache::Stamp& stamp) {
  stamp = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT;
  struct stat st {};
  if (::fstat(::fileno(f), &st) != 0) {
    std::fclose(f);
    return false;
  }
  stamp = StampOf(st);
  std::vector<char> chunk(64 * 1024);
  std::string line;
  bool overlong = false;
  size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) {
    std::string_view rest(chunk.data(), n);
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      if (!overlong && line.size() + piece.size() <= kMaxLineLength) {
        line.append(piece);
      } else {
        overlong = true;
        line.clear();
      }
      if (end == std::string_view::npos) break;
      if (!overlong) table.AddLine(line);
      line.clear();
      overlong = false;
      rest.remove_prefix(end + 1);
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  if (!overlong && !line.empty()) table.AddLine(line);  // a last line without its LF
  return true;
}

// The name and value of a good line.
bool ParseSettingLine(std::string_view line, std::string_view& name, std::string& value) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return false;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  name = line.substr(0, eq);
  if (!IsValidSettingName(name)) return false;
  return UnescapeSettingValue(line.substr(eq + 1), value) && value.size() <= kMaxValueLength;
}

}  // namespace

std::string ConfigDir() {
  if (std::string dir = EnvOrEmpty("KELVARN_CONFIG_DIR"); !dir.empty()) return dir;
  if (std::string xdg = EnvOrEmpty("XDG_CONFIG_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/Kvrn";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return home + "/.config/Kvrn";
  return {};
}

bool IsValidSettingName(std::string_view name) {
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
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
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
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\': value += '\\'; break;
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'x': {
        if (i + 2 >= text.size()) return false;
        const int hi = HexDigitValue(text[i + 1]);
        const int lo = HexDigitValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        value += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

std::string FormatSettingsFile(const SettingsValues& values) {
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
  return it == where_.end() ? nullptr : &values_[it->second].second;
}

void SettingsTable::Set(std::string_view name, std::string_view value) {
  const auto it = where_.find(name);
  if (it != where_.end()) {
    values_[it->second].second = value;
    return;
  }
  where_.emplace(std::string(name), values_.size());
  values_.emplace_back(std::string(name), std::string(value));
}

void SettingsTable::AddLine(std::string_view line) {
  std::string_view name;
  std::string value;
  if (ParseSettingLine(line, name, value)) Set(name, value);
}

SettingsValues SettingsTable::TakeValues() {
  where_.clear();
  return std::move(values_);
}

SettingsValues ParseSettingsFile(std::string_view text) {
  SettingsTable table;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    table.AddLine(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return table.TakeValues();
}

bool SettingsKey::Open() { return Open(ConfigDir(), nullptr); }

bool SettingsKey::Open(SettingsCache& cache) { return Open(ConfigDir(), &cache); }

bool SettingsKey::Open(const std::string& dir, SettingsCache* cache) {
  open_ = changed_ = false;
  table_ = SettingsTable();
  cache_ = cache;
  if (cache && cache->Held) return false;
  if (dir.empty() || !MakeDirectories(dir)) return false;
  path_ = dir + "/" + kSettingsFileName;
  const bool cached =
      cache && cache->Valid && cache->Path == path_ && StampFile(path_, stamp_) && stamp_ == cache->FileStamp;
  // The values are this key's until Close hands them back; values written but
  // never saved must not pass for the file's contents.
  if (cache) cache->Valid = false;
  if (cached) {
    table_ = std::move(cache->Table);
  } else {
    if (!ReadStoreFile(path_, table_, stamp_)) return false;
    if (cache) ++cache->FileReads;
  }
  open_ = true;
  return true;
}

const std::string* SettingsKey::Read(std::string_view name) const { return table_.Find(name); }

void SettingsKey::Write(std::string_view name, std::string_view value) {
  if (!open_ || !IsValidSettingName(name) || value.size() > kMaxValueLength) return;
  changed_ = true;
  table_.Set(name, value);
}

bool SettingsKey::Close() {
  bool ok = true;
  if (open_ && changed_) ok = WriteFileAtomically(path_, FormatSettingsFile(table_.Values()));
  // The cache takes the values back only when they are what the file now holds.
  if (open_ && ok && cache_ && (!changed_ || StampFile(path_, stamp_))) {
    cache_->FileStamp = stamp_;
    cache_->Path = path_;
    cache_->Table = std::move(table_);
    cache_->Valid = true;
  }
  open_ = changed_ = false;
  table_ = SettingsTable();
  cache_ = nullptr;
  return ok;
}

}  // namespace kelvarn

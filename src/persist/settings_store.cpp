#include "persist/settings_store.h"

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

// Reads at most kMaxFileBytes. A missing file is an empty store.
bool ReadStoreFile(const std::string& path, std::string& text) {
  text.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return errno == ENOENT;
  text.resize(kMaxFileBytes);
  const size_t n = std::fread(text.data(), 1, text.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  text.resize(n);
  return !failed;
}

}  // namespace

std::string ConfigDir() {
  if (std::string dir = EnvOrEmpty("KELVARN_CONFIG_DIR"); !dir.empty()) return dir;
  if (std::string xdg = EnvOrEmpty("XDG_CONFIG_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/Kvrn";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) return home + "/.config/Kvrn";
  return {};
}

bool IsValidSettingName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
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

SettingsValues ParseSettingsFile(std::string_view text) {
  SettingsValues values;
  std::string value;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, eq);
    if (!IsValidSettingName(name)) continue;
    if (!UnescapeSettingValue(line.substr(eq + 1), value) || value.size() > kMaxValueLength) continue;
    bool replaced = false;
    for (auto& entry : values) {
      if (entry.first == name) {
        entry.second = value;
        replaced = true;
        break;
      }
    }
    if (!replaced) values.emplace_back(std::string(name), value);
  }
  return values;
}

bool SettingsKey::Open() { return Open(ConfigDir()); }

bool SettingsKey::Open(const std::string& dir) {
  open_ = changed_ = false;
  values_.clear();
  if (dir.empty() || !MakeDirectories(dir)) return false;
  path_ = dir + "/" + kSettingsFileName;
  std::string text;
  if (!ReadStoreFile(path_, text)) return false;
  values_ = ParseSettingsFile(text);
  open_ = true;
  return true;
}

const std::string* SettingsKey::Read(std::string_view name) const {
  for (const auto& entry : values_)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

void SettingsKey::Write(std::string_view name, std::string_view value) {
  if (!open_ || !IsValidSettingName(name) || value.size() > kMaxValueLength) return;
  changed_ = true;
  for (auto& entry : values_) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  values_.emplace_back(std::string(name), std::string(value));
}

bool SettingsKey::Close() {
  bool ok = true;
  if (open_ && changed_) ok = WriteFileAtomically(path_, FormatSettingsFile(values_));
  open_ = changed_ = false;
  values_.clear();
  return ok;
}

}  // namespace kelvarn

/*
 * Picks which levels.txt is in force and loads it. Any read fault or content fault becomes a
 * LevelTableError, whose text gathers every fault the table reader reported.
 */
#include "app/level_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "world/level_table.h"

namespace kelvarn {

std::string LevelTablePath(const std::string& dataDir, const std::string& settingsDir) {
  if (!settingsDir.empty()) {
    const std::filesystem::path own = std::filesystem::path(settingsDir) / kLevelTableName;
    std::error_code error;
    // Anything of that name counts, so that a folder or an unreadable file is named rather than passed over.
    if (std::filesystem::exists(own, error)) return own.string();
  }
  // The data folder's table is used when there is no settings folder or nothing of that name is in
  // it. It is also used when exists itself fails, which returns false.
  return (std::filesystem::path(dataDir) / kLevelTableName).string();
}

void LoadLevelTable(const std::string& path, LevelCompositions& out) {
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, error))
    throw LevelTableError("kelvarn: cannot read the level table " + path + "\n");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw LevelTableError("kelvarn: cannot read the level table " + path + "\n");
  const levels::LevelTable table = levels::ReadLevelTable(text.str(), path);
  if (!table.Errors.empty()) {
    std::string message;
    for (const std::string& e : table.Errors) message += "kelvarn: " + e + "\n";
    throw LevelTableError(message);
  }
  // `out` is assigned only here, after every check, so a throw leaves it as it was.
  out = levels::CompositionsOf(table);
}

}  // namespace kelvarn

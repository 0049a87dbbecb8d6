// makelevels TABLE HEADER: reads the designed levels (data/levels.txt), checks
// every line, and writes them as a header the game compiles in. A faulty table
// stops the build with each fault named by its line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "level_table.h"

using namespace kelvarn::levels;

namespace {

std::string HeaderText(const LevelTable& table, const std::string& source) {
  std::ostringstream out;
  out << "// Made by tools/makelevels from " << source << " at build time; edit that table, not this file.\n"
      << "#pragma once\n#include <cstdint>\n\nnamespace kelvarn::level_data {\n\n"
      << "struct Entry {\n  uint8_t GameType, Level, Type, Count;\n};\n\n"
      << "inline constexpr Entry kEntries[] = {\n";
  for (const LevelLine& line : table.Lines) {
    out << "    ";
    for (const auto* part : {&line.Aircraft, &line.Bonuses})
      for (const TypeCount& c : *part)
        out << "{" << line.GameType << ", " << line.Level << ", " << c.Type << ", " << c.Count << "}, ";
    out << "\n";
  }
  out << "};\n\n}  // namespace kelvarn::level_data\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: makelevels TABLE HEADER\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "makelevels: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const LevelTable table = ReadLevelTable(text.str(), argv[1]);
  for (const std::string& e : table.Errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!table.Errors.empty()) return 1;

  const std::string header = HeaderText(table, "data/levels.txt");
  // An unchanged table leaves the header alone, so nothing is compiled again.
  std::ifstream old(argv[2], std::ios::binary);
  std::ostringstream oldText;
  if (old) oldText << old.rdbuf();
  if (oldText.str() == header) return 0;
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << header;
  if (!file) {
    std::fprintf(stderr, "makelevels: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

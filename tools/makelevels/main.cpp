// makelevels TABLE COPY: checks the designed levels (data/levels.txt) line by
// line and, when they are sound, writes them to COPY, beside the game, which
// reads them at start. A faulty table stops the build with each fault named
// by its line, and leaves no copy behind.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "world/level_table.h"

using namespace kelvarn::levels;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: makelevels TABLE COPY\n");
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
  std::error_code ignored;
  if (!table.Errors.empty()) {
    std::filesystem::remove(argv[2], ignored);  // the game must not start on a stale copy
    return 1;
  }
  // Written whole under another name and renamed, so that the game never
  // reads half a table.
  const std::string part = std::string(argv[2]) + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << text.str();
    if (!file.flush()) {
      std::fprintf(stderr, "makelevels: cannot write %s\n", part.c_str());
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(part, argv[2], error);
  if (error) {
    std::fprintf(stderr, "makelevels: cannot write %s: %s\n", argv[2], error.message().c_str());
    std::filesystem::remove(part, ignored);
    return 1;
  }
  return 0;
}

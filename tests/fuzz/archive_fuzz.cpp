// The data archive reader on any file: opening it and reading every entry its
// index names either works or fails with DataFileError, and an entry read
// never lies outside the file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/archive.h"

namespace {

// The input as a file the reader opens by path, kept in memory.
const std::string& InputFile(int& fd) {
  static int file = memfd_create("archive-fuzz", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(file);
  if (file < 0) std::abort();
  fd = file;
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int fd = -1;
  const std::string& path = InputFile(fd);
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  kelvarn::Archive archive;
  try {
    archive.Open(path);
  } catch (const kelvarn::DataFileError&) {
    return 0;
  }
  std::vector<uint8_t> bytes;
  for (const kelvarn::ArchiveEntry& e : archive.Index().Entries()) {
    try {
      archive.Read(e.Name, bytes);
      if (bytes.size() > size) std::abort();
    } catch (const kelvarn::DataFileError&) {
    }
  }
  return 0;
}

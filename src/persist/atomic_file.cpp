/*
 * Implements atomic replacement and directory creation with POSIX calls; the temporary file is
 * made beside the target so the rename stays in one directory, and the first errno met is the
 * failure reported.
 */
#include "persist/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/file_write.h"

namespace kelvarn {

namespace {

std::string ParentOf(const std::string& path) {
  // "a/b/c" gives "a/b", "c" gives ".", and "/c" gives "/".
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, unsigned mode, int* error) {
  std::string pattern = path + ".tmp-XXXXXX";
  // mkstemp rewrites the XXXXXX in place, so it needs a writable, NUL-ended copy of the name.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int failure = 0;
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    failure = errno;
  } else {
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0 || !WriteAllBytes(fd, contents) || ::fsync(fd) != 0)
      failure = errno;
    // close runs even after a failure, but the earliest error is the one kept.
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(name.data(), path.c_str()) != 0) failure = errno;
    if (failure != 0) ::unlink(name.data());
  }
  if (error) *error = failure;
  if (failure != 0) return false;
  SyncDirectory(ParentOf(path));
  return true;
}

bool MakeDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  if (IsDirectory(dir)) return true;
  // Calls mkdir on each prefix ending before a slash and on the whole path: "a/b" tries "a" then
  // "a/b"; starting at 1 skips the empty prefix of "/a".
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos != dir.size() && dir[pos] != '/') continue;
    const std::string part = dir.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // EEXIST is let through above, so this rejects a path whose last part exists but is no
  // directory.
  return IsDirectory(dir);
}

}  // namespace kelvarn

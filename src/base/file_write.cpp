#include "base/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvarn {

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  int error = WriteAllBytes(fd, bytes) ? 0 : errno;
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // The close reports what a delayed write could not store (a full disk over NFS).
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  reason = std::strerror(error);
  // A cut-off file must not pass for a whole one; a device is left alone.
  if (regular) ::unlink(path.c_str());
  return false;
}

}  // namespace kelvarn

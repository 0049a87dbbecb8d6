/*
 * Handles the settings file on disk with POSIX calls: stamping it, streaming its lines, locking
 * the folder and clearing leftover temporary files. Every error is recorded in a StoreFault
 * through Fail, with SaveFaultOf choosing the kind. ReadStoreFile opens the file without blocking,
 * checks the opened descriptor with fstat, and passes it to ReadLines, which feeds the table in 64
 * KiB chunks. StoreLock holds an flock on the lock file until it is destroyed, and
 * RemoveStaleTempFiles takes that lock without waiting.
 */
#include "persist/store_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace kelvarn {

namespace {

StoreStamp StampOf(const struct stat& st) {
  StoreStamp stamp;
  stamp.Exists = true;
  stamp.Device = st.st_dev;
  stamp.Inode = st.st_ino;
  stamp.Size = st.st_size;
  // Widening to int64 before the multiply avoids overflow; 2 s and 5 ns give 2000000005.
  stamp.ModifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

// Always returns false so that callers can write return Fail(...).
bool Fail(StoreFault& fault, SaveFault kind, std::string reason) {
  fault.Kind = kind;
  fault.Reason = std::move(reason);
  return false;
}

bool Fail(StoreFault& fault, int error) { return Fail(fault, SaveFaultOf(error), std::strerror(error)); }

// A regular file passes; anything else is named.
bool CheckRegular(const struct stat& st, StoreFault& fault) {
  if (S_ISREG(st.st_mode)) return true;
  const char* what = S_ISDIR(st.st_mode)                          ? "it is a folder, not a file"
                     : S_ISFIFO(st.st_mode)                       ? "it is a named pipe, not a file"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "it is a device, not a file"
                     : S_ISSOCK(st.st_mode)                       ? "it is a socket, not a file"
                                                                  : "it is not a regular file";
  return Fail(fault, SaveFault::NotAFile, what);
}

// Streams the lines of the open file into the table.
bool ReadLines(int fd, SettingsTable& table, StoreFault& fault) {
  std::vector<char> chunk(64 * 1024);
  std::string line;
  bool overlong = false;
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(fault, errno);
    }
    if (n == 0) break;
    std::string_view rest(chunk.data(), static_cast<size_t>(n));
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      // A line that spans chunks accumulates in line only while its total stays within
      // kMaxLineLength.
      if (!overlong && line.size() + piece.size() <= kMaxLineLength) {
        line.append(piece);
      } else {
        // Once a line is overlong, the rest of it is discarded up to its LF.
        overlong = true;
        line.clear();
      }
      // If the chunk has no LF, the partial line is carried over into the next read.
      if (end == std::string_view::npos) break;
      if (!overlong) table.AddLine(line);
      line.clear();
      // Each LF resets the state, so a dropped line never affects the next one.
      overlong = false;
      rest.remove_prefix(end + 1);
    }
  }
  // The last line is fed only if it was not overlong.
  if (!overlong && !line.empty()) table.AddLine(line);  // a last line without its LF
  return true;
}

}  // namespace

SaveFault SaveFaultOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return SaveFault::DiskFull;
    case EACCES:
    case EPERM: return SaveFault::NoPermission;
    case EROFS: return SaveFault::ReadOnly;
    case EISDIR: return SaveFault::NotAFile;
    case ENOENT:
    case ENOTDIR: return SaveFault::NoFolder;
    default: return SaveFault::Other;
  }
}

bool StampStoreFile(const std::string& path, StoreStamp& stamp, StoreFault& fault) {
  stamp = {};
  struct stat st {};
  // A missing file is a success whose stamp says Exists is false; any other stat error fails.
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || Fail(fault, errno);
  if (!CheckRegular(st, fault)) return false;
  stamp = StampOf(st);
  return true;
}

bool ReadStoreFile(const std::string& path, SettingsTable& table, StoreStamp& stamp, StoreFault& fault) {
  stamp = {};
  // Opening a named pipe for reading would wait for a writer: never block here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || Fail(fault, errno);
  struct stat st {};
  // fstat checks the very descriptor that was opened, not the path a second time.
  bool ok = ::fstat(fd, &st) == 0 ? CheckRegular(st, fault) : Fail(fault, errno);
  if (ok) {
    stamp = StampOf(st);
    ok = ReadLines(fd, table, fault);
  }
  ::close(fd);
  return ok;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

bool StoreLock::Take(const std::string& dir, StoreFault& fault, bool wait) {
  const std::string path = dir + "/" + kStoreLockFileName;
  // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK avoids hanging on a named pipe; 0600 applies
  // only when the file is created.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return Fail(fault, SaveFaultOf(errno), std::string(std::strerror(errno)) + " (" + path + ")");
  constexpr int kStepMs = 10;
  for (int waited = 0;;) {
    // LOCK_NB never blocks; waiting is done by the retry loop below.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    const int error = errno;
    // An interrupted call is retried without counting toward the wait.
    if (error == EINTR) continue;
    // Gives up on any error other than contention, when not waiting, or after
    // kStoreLockPatienceMs; 10000 ms in 10 ms steps allows about 1000 tries.
    if (error != EWOULDBLOCK || !wait || waited >= kStoreLockPatienceMs) {
      ::close(fd_);
      fd_ = -1;
      if (error == EWOULDBLOCK) return Fail(fault, SaveFault::Busy, "another game keeps the folder locked");
      return Fail(fault, error);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    waited += kStepMs;
  }
}

int RemoveStaleTempFiles(const std::string& dir) {
  StoreLock lock;
  StoreFault fault;
  // The lock is not waited for, so while another game saves nothing is removed and 0 is returned.
  if (!lock.Take(dir, fault, false)) return 0;
  DIR* folder = ::opendir(dir.c_str());
  if (!folder) return 0;
  std::string prefix(kSettingsFileName);
  prefix += ".tmp-";  // (not a + of two strings, which GCC 12 warns of falsely when it inlines this)
  constexpr size_t kUniquePart = 6;  // mkstemp's XXXXXX
  int removed = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    // Only names of exactly the prefix length plus six characters that start with the prefix
    // qualify.
    if (name.size() != prefix.size() + kUniquePart || name.substr(0, prefix.size()) != prefix) continue;
    struct stat st {};
    const std::string path = dir + "/" + std::string(name);
    // lstat does not follow symbolic links, so only regular files are unlinked, and only
    // successful unlinks are counted.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(folder);
  return removed;
}

}  // namespace kelvarn

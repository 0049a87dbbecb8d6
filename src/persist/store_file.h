#pragma once
// The settings file on disk: reading it without ever blocking on something
// that is not a file, the stamp that tells whether it changed since, the lock
// under which a save reads, merges and replaces it (so two games may share a
// folder), and the clearing of temporary files that a killed save left.
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "persist/settings_store.h"

namespace kelvarn {

// Which file, and which version of it: a save elsewhere changes the stamp.
struct StoreStamp {
  bool Exists = false;
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  int64_t ModifiedNs = 0;
  bool operator==(const StoreStamp&) const = default;
};

// Why the store could not be used, in the few kinds a player can act on.
enum class SaveFault : uint8_t {
  None,
  DiskFull,      // no space left, or the quota is used up
  NoPermission,  // the folder or the file may not be written
  ReadOnly,      // the disk is mounted read-only
  NotAFile,      // "settings.txt" is a folder, a device or a named pipe
  Busy,          // another game kept the folder locked too long
  NoFolder,      // there is no settings folder, or it cannot be made
  Other,
};

// The kind of a system error (errno).
SaveFault SaveFaultOf(int error);

struct StoreFault {
  SaveFault Kind = SaveFault::None;
  std::string Reason;  // in words ("Permission denied", "it is a named pipe, not a file")
};

// The stamp of `path` as it is now; a missing file has a stamp that says so.
// False when it cannot be looked at or is not a regular file (a folder, a
// device, a named pipe): such a thing is never read and never replaced.
bool StampStoreFile(const std::string& path, StoreStamp& stamp, StoreFault& fault);

// Feeds every line of the file to `table`, in pieces of a fixed size, so that a
// file of any size is read whole without being held in memory; a line longer
// than kMaxLineLength is dropped as it streams past. A missing file is an
// empty store. False with `fault` as for StampStoreFile, or when reading fails.
bool ReadStoreFile(const std::string& path, SettingsTable& table, StoreStamp& stamp, StoreFault& fault);

// The file in the settings folder whose lock a save holds.
inline constexpr const char* kStoreLockFileName = "settings.lock";
// How long a save waits for another game's save to end.
inline constexpr int kStoreLockPatienceMs = 10000;

class StoreLock {
 public:
  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Takes the lock of the folder `dir`, waiting up to kStoreLockPatienceMs
  // for another game (or not at all). False with `fault` when it cannot.
  bool Take(const std::string& dir, StoreFault& fault, bool wait = true);

 private:
  int fd_ = -1;
};

// Removes from `dir` the temporary files ("settings.txt.tmp-XXXXXX") of saves
// that were killed before their rename. Only while no other game is saving:
// it does nothing when the lock is taken. Returns how many it removed.
int RemoveStaleTempFiles(const std::string& dir);

}  // namespace kelvarn

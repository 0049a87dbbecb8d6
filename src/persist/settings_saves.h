#pragma once
// The settings store of a running game: the file's values as last read or
// saved, so that saving a value or two need not read a large file again; the
// changes handed over and not yet saved, which a failed save keeps to try
// again at the next one; the outcome of the last save, for the game to show;
// and, once the game runs, a thread that saves in the background, so that no
// frame waits for the disk (a large store takes a second to write).
//
// A save takes the folder's lock, reads the file again when another program
// changed it, applies the changes (merging the progress and the scores, see
// store_changes.h) and replaces the file atomically.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "persist/settings_store.h"
#include "persist/store_changes.h"
#include "persist/store_file.h"

namespace kelvarn {

struct SaveOutcome {
  uint64_t Serial = 0;   // one more for every save tried and every read that failed
  bool Failed = false;
  bool Reading = false;  // the file could not even be read
  SaveFault Fault = SaveFault::None;
  std::string Path;      // what could not be read or written
  std::string Reason;    // why, in the system's words
  bool Unsaved = false;  // changes wait in memory for the next save

  explicit operator bool() const { return !Failed; }
};

class SettingsStore {
 public:
  SettingsStore() = default;
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A held store neither reads nor writes, and changes handed to it are
  // dropped: the computer's games, replays and the demonstration keep nothing.
  void Hold(bool held);
  bool Held() const;

  // For a key: the values of the file in `dir` (the folder is made when
  // missing), and as `changed` the values that changes not yet saved give
  // them. Waits for a save under way. `opened` is false when the store is held
  // or the file cannot be read (the outcome says why). Returns a ticket for
  // GiveBack, 0 when the values are the key's own copy.
  uint64_t Lend(const std::string& dir, SettingsTable& table, SettingsTable& changed, bool& opened);
  // Takes back the values Lend gave, unchanged.
  void GiveBack(uint64_t ticket, SettingsTable table);

  // Hands changes over to be saved into `dir`, with those an earlier save
  // could not write: at once, or by the saver when it runs (the outcome then
  // tells only of earlier saves).
  SaveOutcome Save(const std::string& dir, StoreChanges changes);

  // From now on saves are written by a thread of their own.
  void StartSaver();
  // Until every change handed over has been written or has failed.
  void WaitForSaves();
  // Writes what was handed over, then ends the thread; saves are written at once again.
  void StopSaver();

  SaveOutcome LastOutcome() const;
  uint64_t OutcomeSerial() const;  // LastOutcome().Serial, without copying it
  bool HasUnsavedChanges() const;
  int64_t FileReads() const;  // times the file was read and parsed

 private:
  // The file as last read or saved; while a save runs, the saver's alone.
  struct Cache {
    bool Valid = false;
    std::string Path;
    StoreStamp Stamp;
    SettingsTable Table;
  };

  void RunSaver();
  // Writes `changes` under the lock; the mutex is not held meanwhile.
  SaveOutcome WriteChanges(const std::string& dir, const StoreChanges& changes);
  // Records the outcome of a save of `job` (and keeps the job when it failed).
  void Settle(SaveOutcome outcome, StoreChanges job);
  bool LoadCache(const std::string& path, StoreFault& fault);

  mutable std::mutex mutex_;
  std::condition_variable wake_;   // work for the saver, or its end
  std::condition_variable idle_;   // a save ended
  std::thread saver_;
  bool saverRuns_ = false;
  bool stop_ = false;
  bool requested_ = false;  // changes were handed over since the saver last took them
  bool busy_ = false;       // a save is being written
  bool lent_ = false;       // a key holds the cache's values
  uint64_t generation_ = 0; // changes whenever the cache's values do
  bool held_ = false;

  StoreChanges pending_;
  std::string pendingDir_;
  SaveOutcome outcome_;
  uint64_t serial_ = 0;
  std::atomic<int64_t> fileReads_ = 0;  // counted by the saver too
  std::string sweptDir_;  // the folder whose stale temporary files were removed
  Cache cache_;
};

// A store of its own for each Settings made afresh; copies share it.
std::shared_ptr<SettingsStore> NewSettingsStore();

}  // namespace kelvarn

/*
 * SettingsStore keeps the file's values in a cache, the changes waiting to be saved, the last
 * outcome and the saver's flags, and one mutex guards them all. A key borrows the cached table
 * with Lend and returns it with GiveBack; generation_ tells whether a returned table still belongs
 * to the cache. Save merges changes into pending_ and either wakes the saver thread or writes them
 * itself with WriteChanges. WriteChanges takes the folder lock, reloads the cache when the file's
 * stamp changed, applies the changes and replaces the file. Settle records each outcome and keeps
 * a failed job for the next save.
 */
#include "persist/settings_saves.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "persist/atomic_file.h"

namespace kelvarn {

namespace {

std::string StorePathIn(const std::string& dir) { return dir + "/" + kSettingsFileName; }

// Serial and Unsaved are left unset here; Lend or Settle fill them in.
SaveOutcome Failure(const std::string& path, const StoreFault& fault, bool reading = false) {
  SaveOutcome outcome;
  outcome.Failed = true;
  outcome.Reading = reading;
  outcome.Fault = fault.Kind;
  outcome.Path = path;
  outcome.Reason = fault.Reason;
  return outcome;
}

SaveOutcome Failure(const std::string& path, int error) {
  return Failure(path, StoreFault{SaveFaultOf(error), std::strerror(error)});
}

StoreFault NoFolderFault() { return {SaveFault::NoFolder, "no folder for the settings (HOME is not set)"}; }

}  // namespace

SettingsStore::~SettingsStore() { StopSaver(); }

void SettingsStore::Hold(bool held) {
  std::lock_guard lock(mutex_);
  held_ = held;
}

bool SettingsStore::Held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

// The cache is reused only when it is valid, not lent, has the same path and has an unchanged
// stamp; otherwise the file is read again. Each reload raises generation_ and clears lent_, so a
// ticket issued earlier no longer matches and GiveBack drops that stale table.
bool SettingsStore::LoadCache(const std::string& path, StoreFault& fault) {
  StoreStamp now;
  if (!StampStoreFile(path, now, fault)) return false;
  if (cache_.Valid && !lent_ && cache_.Path == path && cache_.Stamp == now) return true;
  cache_.Valid = false;
  SettingsTable fresh;
  if (!ReadStoreFile(path, fresh, now, fault)) return false;
  ++fileReads_;
  cache_.Table = std::move(fresh);
  cache_.Path = path;
  cache_.Stamp = now;
  cache_.Valid = true;
  if (lent_) lent_ = false;  // what a key holds is no longer the cache's
  ++generation_;
  return true;
}

uint64_t SettingsStore::Lend(const std::string& dir, SettingsTable& table, SettingsTable& changed, bool& opened) {
  std::unique_lock lock(mutex_);
  // The saver uses cache_ without the mutex while busy_ is set, so a key must not borrow it then.
  idle_.wait(lock, [&] { return !busy_; });
  opened = false;
  // A held store returns without touching the outcome.
  if (held_) return 0;
  const std::string path = StorePathIn(dir);
  StoreFault fault;
  if (dir.empty()) {
    fault = NoFolderFault();
  } else if (!MakeDirectories(dir)) {
    fault = {SaveFaultOf(errno), std::strerror(errno)};
  } else {
    // Once a run: a save killed before its rename left its temporary file.
    if (sweptDir_ != dir) {
      RemoveStaleTempFiles(dir);
      sweptDir_ = dir;
    }
    uint64_t ticket = 0;
    StoreStamp stamp;
    // Ticket 0 makes GiveBack ignore this private copy.
    if (lent_) {
      // Another key holds the cache: this one reads for itself.
      if (ReadStoreFile(path, table, stamp, fault)) {
        ++fileReads_;
        opened = true;
      }
    } else if (LoadCache(path, fault)) {
      table = std::move(cache_.Table);
      cache_.Table = SettingsTable();
      lent_ = true;
      ticket = generation_;
      opened = true;
    }
    if (opened) {
      // The values that the pending changes would give, so a key sees edits not yet on disk.
      changed = pending_.Empty() ? SettingsTable() : ChangedValues(table, pending_);
      return ticket;
    }
  }
  outcome_ = Failure(dir.empty() ? path : (fault.Kind == SaveFault::NoFolder ? dir : path), fault, true);
  // Each failed read counts as an outcome of its own, so the game can notice it by its serial.
  outcome_.Serial = ++serial_;
  outcome_.Unsaved = !pending_.Empty();
  return 0;
}

void SettingsStore::GiveBack(uint64_t ticket, SettingsTable table) {
  {
    std::lock_guard lock(mutex_);
    // A zero ticket, a store not lent, or a cache reloaded since the lend all leave the cache as
    // it is.
    if (ticket == 0 || !lent_ || ticket != generation_) return;
    cache_.Table = std::move(table);
    lent_ = false;
  }
  // The saver waits for !lent_ before it writes.
  wake_.notify_all();
}

SaveOutcome SettingsStore::WriteChanges(const std::string& dir, const StoreChanges& changes) {
  const std::string path = StorePathIn(dir);
  if (dir.empty()) return Failure(path, NoFolderFault());
  if (!MakeDirectories(dir)) return Failure(dir, errno);
  StoreLock folderLock;
  StoreFault fault;
  // The folder lock keeps saves apart across running games; the mutex_ alone only orders this
  // process.
  if (!folderLock.Take(dir, fault)) return Failure(path, fault);
  // Under the lock the file is the one every game last saved: read it again
  // when another game changed it, so that its values are kept.
  if (!LoadCache(path, fault)) return Failure(path, fault);
  ApplyChanges(cache_.Table, changes);
  // When the write fails the cache stays invalid, so the next LoadCache reads the file rather than
  // keeping values that never reached it.
  cache_.Valid = false;  // until the file holds these values
  ++generation_;
  int error = 0;
  if (!WriteFileAtomically(path, FormatSettingsFile(cache_.Table.Values()), 0600, &error))
    return Failure(path, error);
  // Stamping the new file lets the next LoadCache skip reading what was just written.
  cache_.Valid = StampStoreFile(path, cache_.Stamp, fault);
  return SaveOutcome{};
}

void SettingsStore::Settle(SaveOutcome outcome, StoreChanges job) {
  if (outcome.Failed) {
    // Kept to be tried again, under what was handed over since.
    MergeChanges(job, std::move(pending_));
    pending_ = std::move(job);
  }
  outcome.Unsaved = !pending_.Empty();
  outcome.Serial = ++serial_;
  outcome_ = std::move(outcome);
}

SaveOutcome SettingsStore::Save(const std::string& dir, StoreChanges changes) {
  std::unique_lock lock(mutex_);
  // Changes handed to a held store are dropped here, and the last outcome is returned unchanged.
  if (held_ || (changes.Empty() && pending_.Empty())) return outcome_;
  MergeChanges(pending_, std::move(changes));
  pendingDir_ = dir;
  if (saverRuns_) {
    requested_ = true;
    wake_.notify_all();
    return outcome_;
  }
  // Without a saver the caller writes, as the saver would.
  StoreChanges job = std::move(pending_);
  pending_ = StoreChanges();
  SaveOutcome outcome = WriteChanges(pendingDir_, job);
  Settle(std::move(outcome), std::move(job));
  return outcome_;
}

void SettingsStore::RunSaver() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // When stopped, the loop writes one last job only if one was requested and no key holds the
    // cache.
    wake_.wait(lock, [&] { return (requested_ && !lent_) || stop_; });
    if (!requested_ || lent_) return;  // stopped with nothing left to write
    requested_ = false;
    // busy_ makes Lend and WaitForSaves wait until this write ends.
    busy_ = true;
    StoreChanges job = std::move(pending_);
    pending_ = StoreChanges();
    const std::string dir = pendingDir_;
    // The mutex is released for the disk write, so Save can keep queuing changes meanwhile.
    lock.unlock();
    SaveOutcome outcome = WriteChanges(dir, job);
    lock.lock();
    Settle(std::move(outcome), std::move(job));
    busy_ = false;
    idle_.notify_all();
  }
}

void SettingsStore::StartSaver() {
  std::lock_guard lock(mutex_);
  if (saverRuns_) return;
  stop_ = false;
  // Where no thread can be had (a browser without threads, a process at its
  // limit) saves go on being written at once, in the caller's frame.
  try {
    saver_ = std::thread([this] { RunSaver(); });
    saverRuns_ = true;
  } catch (const std::system_error&) {
    saverRuns_ = false;
  }
}

void SettingsStore::WaitForSaves() {
  std::unique_lock lock(mutex_);
  // Without a saver, Save writes before it returns, so only a running saver can leave a request to
  // wait for.
  idle_.wait(lock, [&] { return !busy_ && !(requested_ && saverRuns_); });
}

void SettingsStore::StopSaver() {
  {
    std::lock_guard lock(mutex_);
    if (!saverRuns_) return;
    stop_ = true;
  }
  wake_.notify_all();
  // Joined outside the mutex, which the saver needs in order to finish.
  saver_.join();
  std::lock_guard lock(mutex_);
  saverRuns_ = false;
  idle_.notify_all();
}

SaveOutcome SettingsStore::LastOutcome() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

uint64_t SettingsStore::OutcomeSerial() const {
  std::lock_guard lock(mutex_);
  return outcome_.Serial;
}

bool SettingsStore::HasUnsavedChanges() const {
  std::lock_guard lock(mutex_);
  return !pending_.Empty();
}

// fileReads_ is atomic, so this read takes no lock.
int64_t SettingsStore::FileReads() const { return fileReads_; }

std::shared_ptr<SettingsStore> NewSettingsStore() { return std::make_shared<SettingsStore>(); }

}  // namespace kelvarn

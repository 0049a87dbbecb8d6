#pragma once
// The data archive shared by pdata.dat, mdata.dat and m2data.dat: an 8-byte
// little-endian header (index offset, index length), the entries stored whole,
// then a "name=offset" text index with one closing line past the last entry.
// An entry's length is the next line's offset minus its own.
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvarn {

// A damaged or missing data file. The message names the file, the key and the fault.
class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ArchiveEntry {
  std::string Name;
  int64_t Offset = 0;
};

// The index of an archive, parsed from its text. Lookups ignore letter case
// and take the first matching line.
class ArchiveIndex {
 public:
  // Parses the index text; throws DataFileError naming `fileName` on a malformed line.
  void Parse(const std::string& fileName, const char* text, size_t length);
  const std::vector<ArchiveEntry>& Entries() const { return entries_; }
  // Position of the first line with this name, or -1.
  int32_t Find(const std::string& name) const;

 private:
  std::vector<ArchiveEntry> entries_;
};

class Archive {
 public:
  Archive() = default;
  ~Archive() { Close(); }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // Opens the file and reads its index. Throws DataFileError.
  void Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  const ArchiveIndex& Index() const { return index_; }

  bool Contains(const std::string& name) const { return index_.Find(name) >= 0; }
  // Copies the named entry's bytes into `out` (reusing its storage). Throws DataFileError.
  void Read(const std::string& name, std::vector<uint8_t>& out);
  // Offset and length of the named entry, checked against the file. Throws DataFileError.
  void Locate(const std::string& name, int64_t& offset, int64_t& length) const;

 private:
  [[noreturn]] void Fail(const std::string& key, const std::string& fault) const;

  std::string path_;
  FILE* file_ = nullptr;
  int64_t fileSize_ = 0;
  ArchiveIndex index_;
};

// Builds an archive in memory, entries in the order added, and writes it out.
class ArchiveWriter {
 public:
  void Add(const std::string& name, const std::vector<uint8_t>& bytes);
  std::vector<uint8_t> Build() const;
  // Writes atomically (temporary file, then rename). Throws DataFileError.
  void Write(const std::string& path) const;

 private:
  std::vector<std::pair<std::string, std::vector<uint8_t>>> entries_;
};

}  // namespace kelvarn

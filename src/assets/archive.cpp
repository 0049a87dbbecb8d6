/*
 * Reads and writes the data archive: ArchiveIndex parses the text index, Archive opens a regular
 * file, checks its header against the file size, reads the index and serves entries by case-blind
 * name, and ArchiveWriter builds the same layout in memory and replaces a file through a
 * temporary. Every failure throws DataFileError carrying the path, the entry when there is one,
 * and the fault; when Open throws, the file is left closed. Read and Locate fail unless Open
 * succeeded.
 */
#include "assets/archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <charconv>
#include <cstring>

#include "base/file_write.h"
#include "base/text_excerpt.h"

namespace kelvarn {

namespace {

// Name of the line Build writes after the last entry; Add refuses it as an entry name so that line
// never stands for an entry.
constexpr const char* kClosingName = "~end";

// Each byte is folded with std::tolower before comparing, so "Sky.BMP" matches "sky.bmp";
// different lengths never match.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Assembles four bytes low first; a stored value of 0x80000000 or more comes out negative, which
// Open's range checks reject.
int32_t ReadLE32(const uint8_t* p) {
  return static_cast<int32_t>(uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
                              (uint32_t{p[3]} << 24));
}

void PutLE32(std::vector<uint8_t>& out, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

// Walks the text line by line, accepting LF or CRLF endings, skipping empty lines and still
// reading a last line with no newline. Each line splits at its first '=', and everything after it
// must be one decimal integer. Earlier entries are cleared first, and line numbers in messages
// count empty lines too.
void ArchiveIndex::Parse(const std::string& fileName, const char* text, size_t length) {
  entries_.clear();
  size_t pos = 0;
  int lineNo = 0;
  while (pos < length) {
    size_t end = pos;
    while (end < length && text[end] != '\n') ++end;
    size_t lineEnd = end;
    if (lineEnd > pos && text[lineEnd - 1] == '\r') --lineEnd;
    ++lineNo;
    std::string line(text + pos, lineEnd - pos);
    pos = end + 1;
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
      throw DataFileError(fileName + ": index line " + std::to_string(lineNo) + " has no '='");
    ArchiveEntry e;
    e.Name = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    const char* first = value.data();
    const char* last = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(first, last, e.Offset);
    if (ec != std::errc() || ptr != last || value.empty())
      throw DataFileError(fileName + ": index line " + std::to_string(lineNo) + " (\"" + TextExcerpt(e.Name) +
                          "\") has a bad offset \"" + TextExcerpt(value) + "\"");
    entries_.push_back(std::move(e));
  }
}

// Linear scan returning the first case-blind match, so of two lines with the same name only the
// earlier is ever found.
int32_t ArchiveIndex::Find(const std::string& name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (SameName(entries_[i].Name, name)) return static_cast<int32_t>(i);
  return -1;
}

void Archive::Fail(const std::string& key, const std::string& fault) const {
  std::string msg = path_;
  if (!key.empty()) msg += ": entry \"" + key + "\"";
  throw DataFileError(msg + ": " + fault);
}

void Archive::Open(const std::string& path) {
  Close();
  path_ = path;
  // Never wait on a named pipe; only a regular file is an archive.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail("", std::string("cannot open (") + std::strerror(errno) + ")");
  struct stat st {};
  // A failed fstat or a file that is not regular (folder, pipe, device) is refused; errno is saved
  // before close can change it, and st_mode, zeroed at the start, tells a failed fstat from a
  // wrong file type.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    ::close(fd);
    if (S_ISDIR(st.st_mode)) Fail("", "is a folder, not a file");
    if (st.st_mode != 0) Fail("", "is not a regular file");
    Fail("", std::string("cannot open (") + std::strerror(error) + ")");
  }
  file_ = ::fdopen(fd, "rb");
  if (!file_) {
    const int error = errno;
    ::close(fd);
    Fail("", std::string("cannot open (") + std::strerror(error) + ")");
  }
  // A failed seek gives -1, which the length check below rejects as too short.
  fileSize_ = std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : -1;
  uint8_t header[8];
  std::fseek(file_, 0, SEEK_SET);
  if (fileSize_ < 8 || std::fread(header, 1, 8, file_) != 8) {
    Close();
    path_ = path;
    Fail("", "file is shorter than its 8-byte header");
  }
  const int64_t indexOffset = ReadLE32(header);
  const int64_t indexLength = ReadLE32(header + 4);
  // The fields are widened to 64 bits so the sum cannot overflow; the index must start after the
  // header and end within the file. Example: a 100-byte file with offset 90 and length 20 fails,
  // since 110 > 100.
  if (indexOffset < 8 || indexLength < 0 || indexOffset + indexLength > fileSize_) {
    const int64_t fileSize = fileSize_;  // Close clears it
    Close();
    path_ = path;
    Fail("", "index (offset " + std::to_string(indexOffset) + ", length " + std::to_string(indexLength) +
                 ") lies outside the file of " + std::to_string(fileSize) + " bytes");
  }
  std::vector<char> text(static_cast<size_t>(indexLength));
  std::fseek(file_, static_cast<long>(indexOffset), SEEK_SET);
  if (!text.empty() && std::fread(text.data(), 1, text.size(), file_) != text.size()) {
    Close();
    path_ = path;
    Fail("", "index cannot be read");
  }
  // A malformed index closes the file before the error goes on; path_ stays set.
  try {
    index_.Parse(path_, text.data(), text.size());
  } catch (...) {
    Close();
    throw;
  }
}

void Archive::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  fileSize_ = 0;
  index_ = ArchiveIndex();
}

// An entry runs from its own offset to the offset of the index line after it, so the last line can
// name no entry of its own. Example: lines a=8, b=20, ~end=50 give a offset 8 and length 12, and b
// offset 20 and length 30.
void Archive::Locate(const std::string& name, int64_t& offset, int64_t& length) const {
  if (!file_) Fail(name, "archive is not open");
  const int32_t at = index_.Find(name);
  if (at < 0) Fail(name, "missing from the index");
  const auto& entries = index_.Entries();
  if (static_cast<size_t>(at) + 1 >= entries.size()) Fail(name, "has no following index line to end it");
  // The end is the offset of the line that follows, looked up by that line's name.
  const int32_t nextAt = index_.Find(entries[at + 1].Name);
  offset = entries[at].Offset;
  const int64_t end = entries[nextAt].Offset;
  if (offset < 8) Fail(name, "negative or header offset " + std::to_string(offset));
  if (end < offset) Fail(name, "offsets decrease (" + std::to_string(offset) + " then " + std::to_string(end) + ")");
  if (end > fileSize_) Fail(name, "ends at " + std::to_string(end) + ", past the end of the file");
  length = end - offset;
}

void Archive::Read(const std::string& name, std::vector<uint8_t>& out) {
  int64_t offset = 0, length = 0;
  Locate(name, offset, length);
  out.resize(static_cast<size_t>(length));
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) Fail(name, "cannot seek to its offset");
  if (length > 0 && std::fread(out.data(), 1, out.size(), file_) != out.size()) Fail(name, "cannot be read");
}

void ArchiveWriter::Add(const std::string& name, const std::vector<uint8_t>& bytes) {
  // A name the index cannot hold, or one a case-blind lookup would confuse with
  // an earlier entry, would make the written file unreadable.
  if (name.empty() || name.find_first_of("=\r\n") != std::string::npos)
    throw DataFileError("archive entry \"" + name + "\": name is empty or holds '=', CR or LF");
  if (SameName(name, kClosingName))
    throw DataFileError("archive entry \"" + name + "\": name is reserved for the closing line");
  for (const auto& e : entries_)
    if (SameName(e.first, name))
      throw DataFileError("archive entry \"" + name + "\": duplicate of \"" + e.first + "\"");
  entries_.emplace_back(name, bytes);
}

// Starts with an 8-byte header placeholder, appends each entry's bytes with an index line holding
// its starting offset, adds the closing line at the end offset, then patches the header with the
// index's offset and length. Example: entries a of 3 bytes and b of 5 give a=8, b=11, ~end=16,
// with the index starting at 16.
std::vector<uint8_t> ArchiveWriter::Build() const {
  std::vector<uint8_t> out(8, 0);
  std::string index;
  for (const auto& [name, bytes] : entries_) {
    index += name + "=" + std::to_string(out.size()) + "\r\n";
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  // The closing line marks the end of the last entry.
  index += std::string(kClosingName) + "=" + std::to_string(out.size()) + "\r\n";
  // The check covers the whole file, so both header fields fit a positive 32-bit value that
  // ReadLE32 reads back unchanged.
  if (out.size() + index.size() > static_cast<size_t>(INT32_MAX))
    throw DataFileError("archive too large for its 32-bit header");
  PutLE32(out, 0, static_cast<int32_t>(out.size()));
  PutLE32(out, 4, static_cast<int32_t>(index.size()));
  out.insert(out.end(), index.begin(), index.end());
  return out;
}

// Writing to path.tmp and renaming it over path leaves the old file in place when the write fails;
// the temporary is removed on either failure.
void ArchiveWriter::Write(const std::string& path) const {
  const std::vector<uint8_t> bytes = Build();
  const std::string tmp = path + ".tmp";
  std::string reason;
  if (!WriteWholeFile(tmp, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), reason)) {
    std::remove(tmp.c_str());
    throw DataFileError(path + ": cannot write: " + reason);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    reason = std::strerror(errno);
    std::remove(tmp.c_str());
    throw DataFileError(path + ": cannot replace: " + reason);
  }
}

}  // namespace kelvarn

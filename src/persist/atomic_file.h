#pragma once
// Replacing a file so that a reader sees either the old or the new contents,
// never a half-written file.
#include <string>
#include <string_view>

namespace kelvarn {

// Writes `contents` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`. On any failure the temporary file is removed, the
// old file stays as it was, and false is returned with the system's error
// (errno) in `error`. The new file gets `mode`.
bool WriteFileAtomically(const std::string& path, std::string_view contents, unsigned mode = 0600,
                         int* error = nullptr);

// Creates `dir` and its missing parents (mode 0700). True when it exists afterwards.
bool MakeDirectories(const std::string& dir);

}  // namespace kelvarn

#pragma once
// Writing a whole file and knowing that it was written: every write and the
// close are checked, and a failure keeps the system's reason for it.
#include <string>
#include <string_view>

namespace kelvarn {

// Writes `bytes` to `path`, created or emptied first. False when any step
// fails, with `reason` in the system's words ("No space left on device"); a
// regular file that could not be written whole is removed.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

// Writes `bytes` to the open descriptor `fd`, going on after interruptions.
// False with errno set when a write fails.
bool WriteAllBytes(int fd, std::string_view bytes);

}  // namespace kelvarn

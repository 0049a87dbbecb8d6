#include "platform/data_dir.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace kelvarn {

std::string ExecutableDir() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  const std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string DefaultDataDir() {
  if (const char* dir = std::getenv("KELVARN_DATA_DIR"); dir && *dir) return dir;
  return ExecutableDir();
}

}  // namespace kelvarn

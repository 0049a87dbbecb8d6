/*
 * Decides which folder holds the game's data. A set, non-empty environment variable wins; next
 * comes the executable's own folder, then an installed folder found relative to it. Either of the
 * last two is accepted only when pdata.dat is a regular file there. ExecutableDir finds the
 * executable's folder through the /proc/self/exe link, and DefaultDataLocation feeds all three
 * inputs for this process into FindDataLocation.
 */
#include "platform/data_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#ifndef KELVARN_INSTALLED_DATA_DIR
// A path relative to the executable's folder; a build may define another.
#define KELVARN_INSTALLED_DATA_DIR "../share/kelvarn"
#endif

namespace kelvarn {

namespace {

bool HoldsPictureArchive(const std::string& dir) {
  struct stat st;
  return ::stat((dir + "/pdata.dat").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string ExecutableDir() {
  char buf[PATH_MAX];
  // readlink writes no terminator, so one byte is kept spare and n sets the string's length;
  // failure or an empty link gives ".".
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  const std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // An executable at the root, such as /game, keeps "/" rather than an empty folder.
  return slash == 0 ? "/" : path.substr(0, slash);
}

DataLocation FindDataLocation(const char* dataDirVariable, const std::string& exeDir,
                              const std::string& installedRelative) {
  if (dataDirVariable && *dataDirVariable) return {dataDirVariable, false};
  if (HoldsPictureArchive(exeDir)) return {exeDir, false};
  // E.g. an executable folder of /usr/bin with ../share/kelvarn normalizes to /usr/share/kelvarn.
  const std::string installed = (std::filesystem::path(exeDir) / installedRelative).lexically_normal().string();
  if (HoldsPictureArchive(installed)) return {installed, true};
  // Found nowhere: the executable's folder, not marked installed.
  return {exeDir, false};
}

std::string DefaultDataDir() { return DefaultDataLocation().Dir; }

DataLocation DefaultDataLocation() {
  return FindDataLocation(std::getenv("KELVARN_DATA_DIR"), ExecutableDir(), KELVARN_INSTALLED_DATA_DIR);
}

}  // namespace kelvarn

/*
 * Checks how FindDataLocation chooses the data folder: a non-empty variable comes first, then the
 * executable's own folder if it holds the archive, then the installed folder. Each Tree is a new
 * temporary prefix with bin/ and share/kelvarn/, so no case sees another case's files.
 * ExecutableDir is also checked to give an existing absolute folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/data_dir.h"

using namespace kelvarn;
namespace fs = std::filesystem;

namespace {

// A prefix with bin/ and share/kelvarn/, and an archive placed where asked.
struct Tree {
  fs::path root;
  Tree() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer and
    // not a literal.
    std::string pattern = (fs::temp_directory_path() / "kelvarn-data-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/kelvarn");
  }
  ~Tree() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root, ec);
  }
  // The temporary stream is closed at the end of the statement, so the one-byte archive is on disk
  // before any lookup.
  void Archive(const char* dir) { std::ofstream(root / dir / "pdata.dat") << "x"; }
  std::string Bin() const { return (root / "bin").string(); }
  std::string Shared() const { return (root / "share/kelvarn").string(); }
};

}  // namespace

TEST(DataLocation, VariableThenBesideTheExecutableThenInstalled) {
  struct Case {
    const char* name;
    const char* variable;
    bool besideExe, installed;
    enum { Variable, Bin, Shared } where;
    bool expectInstalled;
  };
  // Each row gives the variable, the places that hold an archive and the expected winner. For
  // example, an empty variable with only the installed archive falls through to share/kelvarn and
  // reports Installed. With no archive anywhere, the result is still the folder beside the
  // executable.
  const Case cases[] = {
      {"a build folder", nullptr, true, false, Case::Bin, false},
      {"an installed game", nullptr, false, true, Case::Shared, true},
      {"beside the executable wins", nullptr, true, true, Case::Bin, false},
      {"the variable wins", "/elsewhere", true, true, Case::Variable, false},
      {"an empty variable counts as unset", "", false, true, Case::Shared, true},
      {"nowhere: named beside the executable", nullptr, false, false, Case::Bin, false},
  };
  for (const Case& c : cases) {
    Tree t;
    if (c.besideExe) t.Archive("bin");
    if (c.installed) t.Archive("share/kelvarn");
    // The installed folder is given relative to the executable folder. The expected value is the
    // joined root/share/kelvarn, so the returned Dir must not keep the "..".
    const DataLocation d = FindDataLocation(c.variable, t.Bin(), "../share/kelvarn");
    // The variable's value is returned as given, even though /elsewhere holds no archive.
    const std::string expected = c.where == Case::Variable ? "/elsewhere" : c.where == Case::Bin ? t.Bin() : t.Shared();
    EXPECT_EQ(d.Dir, expected) << c.name;
    EXPECT_EQ(d.Installed, c.expectInstalled) << c.name;
  }
}

TEST(DataLocation, AFolderNamedLikeTheArchiveIsNoArchive) {
  Tree t;
  // A directory named pdata.dat in bin must not count as an archive, so the installed folder still
  // wins.
  fs::create_directories(t.root / "bin/pdata.dat");
  t.Archive("share/kelvarn");
  EXPECT_EQ(FindDataLocation(nullptr, t.Bin(), "../share/kelvarn").Dir, t.Shared());
}

TEST(DataLocation, ExecutableFolderIsAnAbsoluteFolder) {
  const std::string dir = ExecutableDir();
  EXPECT_EQ(dir.front(), '/');
  EXPECT_TRUE(fs::is_directory(dir));
}

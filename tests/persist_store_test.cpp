/*
 * Checks the text form of the settings file and the key that reads and writes it.
 * FormatSettingsFile and ParseSettingsFile must round-trip any byte value, while the parser drops
 * each damaged or overlong line on its own and keeps the rest. SettingsKey sessions are checked
 * for keeping values they never touched, for refusing a store that is not a file, and for leaving
 * the old file whole when writing out fails. The tests also cover how ConfigDir chooses among
 * environment variables, and the atomic file helpers.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "persist/atomic_file.h"
#include "persist/settings_store.h"
#include "persist/store_file.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::ReadWholeFile;
using kelvarn::testing::TempConfigDir;

// Values 0 to 255 include '\n', '=' and '\\', so this proves that escaping keeps every one of them
// from breaking a line.
TEST(PersistStore, EveryByteSurvivesEscaping) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string text = FormatSettingsFile({{"All", all}, {"Empty", ""}, {"Plain", "On"}});
  // The newline byte inside All is escaped, so it adds no line of its own.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);  // header + one line per value
  const SettingsValues back = ParseSettingsFile(text);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0].second, all);
  EXPECT_EQ(back[1].second, "");
  EXPECT_EQ(back[2].second, "On");
}

TEST(PersistStore, DamagedLinesAreSkipped) {
  struct Case {
    const char* text;
    const char* expectMusic;  // nullptr: absent
  };
  // Each text is parsed alone. The fifth case decodes \x41 to A, a doubled backslash to one
  // backslash, and \n to a newline.
  const Case cases[] = {
      {"Music=12\n", "12"},
      {"Music=12", "12"},                       // no final newline
      {"Music=12\r\n", "12"},                   // edited with CR LF
      {"Music=1=2\n", "1=2"},                   // only the first '=' separates
      {"Music=\\x41\\\\\\n\n", "A\\\n"},
      {"Music=1\\q\n", nullptr},                // unknown escape
      {"Music=\\x4\n", nullptr},                // short hex escape
      {"Music=\\x4G\n", nullptr},               // bad hex digit
      {"Music=ends with \\\n", nullptr},        // lone backslash
      {"Music 12\n", nullptr},                  // no '='
      {"=12\n", nullptr},                       // no name
      {"Mu sic=12\n", nullptr},                 // bad name
      {"# Music=12\n", nullptr},                // comment
      {"\xff\xfe\x01garbage\nMusic=7\n", "7"},  // a binary line does not spoil the next
      {"Music=1\nMusic=2\n", "2"},              // the later line wins
  };
  for (const Case& c : cases) {
    const SettingsValues values = ParseSettingsFile(c.text);
    const std::string* music = nullptr;
    // Keeping the last match means the duplicate case passes whether the parser returns both lines
    // or only the later one.
    for (const auto& [n, v] : values)
      if (n == "Music") music = &v;
    SCOPED_TRACE(c.text);
    if (c.expectMusic) {
      ASSERT_NE(music, nullptr);
      EXPECT_EQ(*music, c.expectMusic);
    } else {
      EXPECT_EQ(music, nullptr);
    }
  }
}

TEST(PersistStore, EmbeddedNulAndOverlongLines) {
  // The escaped \x00 and the raw NUL byte must both come back as a NUL inside the value, not end
  // it.
  const std::string withNul = std::string("Name=A\\x00B\nOther=") + std::string(1, '\0') + "\n";
  const SettingsValues values = ParseSettingsFile(withNul);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].second, std::string("A\0B", 3));
  EXPECT_EQ(values[1].second, std::string(1, '\0'));

  // A value one byte over kMaxValueLength drops its whole line, but the next line is still read.
  const std::string longLine = "Scores=" + std::string(kMaxValueLength + 1, 'A') + "\nMusic=5\n";
  const SettingsValues kept = ParseSettingsFile(longLine);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].first, "Music");
}

// The second session touches only Music, yet Future survives it. A name with a space is never
// stored.
TEST(PersistStore, KeyRoundTripKeepsUnknownValues) {
  TempConfigDir tmp;
  {
    SettingsKey key;
    ASSERT_TRUE(key.Open());
    EXPECT_EQ(key.Read("Music"), nullptr);
    key.Write("Music", "100");
    key.Write("Future", "kept");
    key.Write("bad name", "ignored");
    EXPECT_TRUE(key.Close());
  }
  {
    SettingsKey key;
    ASSERT_TRUE(key.Open());
    key.Write("Music", "50");
    EXPECT_TRUE(key.Close());
  }
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  ASSERT_NE(key.Read("Music"), nullptr);
  EXPECT_EQ(*key.Read("Music"), "50");
  ASSERT_NE(key.Read("Future"), nullptr);
  EXPECT_EQ(*key.Read("Future"), "kept");
  EXPECT_EQ(key.Read("bad name"), nullptr);
  // The store file must not be readable by other users.
  EXPECT_EQ(std::filesystem::status(tmp.StorePath()).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
}

// KELVARN_CONFIG_DIR wins. Without it, an absolute XDG_CONFIG_HOME is used with /Kvrn appended,
// and a relative one falls back to HOME/.config/Kvrn.
TEST(PersistStore, ConfigDirFollowsTheEnvironment) {
  TempConfigDir tmp;
  EXPECT_EQ(ConfigDir(), tmp.Dir());
  const std::string saved = tmp.Dir();
  ::unsetenv("KELVARN_CONFIG_DIR");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(ConfigDir(), "/somewhere/config/Kvrn");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  const char* home = std::getenv("HOME");
  if (home) { EXPECT_EQ(ConfigDir(), std::string(home) + "/.config/Kvrn"); }
  // Both variables are put back so that later tests keep the temporary folder.
  if (xdg)
    ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("KELVARN_CONFIG_DIR", saved.c_str(), 1);
}

TEST(PersistStore, UnusableStoreOpensNothing) {
  TempConfigDir tmp;
  // The file exists but cannot be read (it is a folder): nothing may be
  // written over it either.
  std::filesystem::create_directories(tmp.StorePath());
  SettingsKey key;
  EXPECT_FALSE(key.Open());
  // After a failed Open, writes are dropped, Close reports success with nothing to save, and the
  // folder stays in place.
  key.Write("Music", "1");
  EXPECT_TRUE(key.Close());  // nothing to save
  EXPECT_TRUE(std::filesystem::is_directory(tmp.StorePath()));

  // The folder would have to be made under a regular file, so it can never be created.
  tmp.MakeUnusable();
  EXPECT_FALSE(key.Open());
}

TEST(PersistStore, FailedWriteLeavesTheOldFile) {
  TempConfigDir tmp;
  kelvarn::testing::StoreValue("Music", "100");
  const std::string before = ReadWholeFile(tmp.StorePath());
  ASSERT_NE(before.find("Music=100"), std::string::npos);

  // Let files grow to 64 bytes only: the new store cannot be written out.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ would otherwise end the process once the limit is passed. Ignored, it lets the write
  // fail with an error instead.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // This starts as true, so a failed Open also fails the check below; only a failed Close may pass
  // it.
  bool saved = true;
  {
    SettingsKey key;
    if (key.Open()) {
      key.Write("Music", "200");
      key.Write("Scores", std::string(1000, 'A'));
      saved = key.Close();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  // The old file must be unchanged byte for byte after the failed write.
  EXPECT_EQ(ReadWholeFile(tmp.StorePath()), before);
  // The store and the lock file that saves take, nothing else.
  for (const auto& entry : std::filesystem::directory_iterator(tmp.Dir()))
    if (entry.path().filename() != kStoreLockFileName) {
      // A temporary file left from the failed write would show up here.
      EXPECT_EQ(entry.path().filename(), kSettingsFileName) << "left behind: " << entry.path();
    }
}

TEST(PersistStore, AtomicWriteIntoMissingFolderFails) {
  TempConfigDir tmp;
  // WriteFileAtomically does not create missing parent folders; MakeDirectories is the call that
  // does.
  EXPECT_FALSE(WriteFileAtomically(tmp.Root() + "/missing/file.txt", "x"));
  EXPECT_TRUE(WriteFileAtomically(tmp.Root() + "/file.txt", "new", 0644));
  EXPECT_EQ(ReadWholeFile(tmp.Root() + "/file.txt"), "new");
  EXPECT_TRUE(MakeDirectories(tmp.Root() + "/a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp.Root() + "/a/b/c"));
}

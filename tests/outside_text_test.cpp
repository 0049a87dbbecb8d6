// Text from outside the program (input scripts, archive indexes) shown in
// messages: short, escaped, and never a crash or a raw control byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_script.h"
#include "base/text_excerpt.h"

using namespace kelvarn;

namespace {

// Accepts only bytes 0x20 to 0x7E. A byte of 0x80 or more fails whether char is signed (negative)
// or unsigned (too large).
bool AllPrintable(const std::string& s) {
  for (const char c : s)
    if (c < 0x20 || c >= 0x7F) return false;
  return true;
}

// A fresh folder under the temporary folder, removed at the end of the test.
struct TempDir {
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvarn-script-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place, which is why the pattern is held in a writable
    // string.
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

TEST(TextExcerpt, ShortEscapedAndMarkedWhenCut) {
  const struct {
    std::string In;
    std::string Out;
  } cases[] = {
      {"", ""},
      {"3 jump", "3 jump"},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(80, 'a') + "..."},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[2J\t\x7f", "\\x1B[2J\\x09\\x7F"},
      {"caf\xc3\xa9", "caf\\xC3\\xA9"},
      {std::string(79, 'a') + "\x01\x02", std::string(79, 'a') + "\\x01..."},
  };
  // The limit counts input bytes, not output. With 79 'a' followed by \x01\x02, the first 80 input
  // bytes are kept, \x01 escapes to four characters, and "..." marks the cut.
  for (const auto& c : cases) EXPECT_EQ(TextExcerpt(c.In), c.Out);
}

TEST(InputScript, ABadLineIsShownAsAShortSafeExcerpt) {
  std::string binary;
  // Every byte value except newline, which becomes 'x', so the script stays exactly two lines.
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i == '\n' ? 'x' : i);
  const struct {
    const char* What;
    std::string Line;
    std::string Shown;
  } cases[] = {
      {"a 5 MB line", "3 move " + std::string(5 << 20, '9'), "3 move " + std::string(73, '9') + "..."},
      {"control bytes", "3 key \x1b[31m", "3 key \\x1B[31m"},
      {"a NUL inside", std::string("3 ke\0y 13", 9), "3 ke\\x00y 13"},
      {"a binary file", binary, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::istringstream in("1 key 13\n" + c.Line + "\n");
    InputScript s;
    std::string err;
    ASSERT_FALSE(ParseInputScript(in, s, err));
    EXPECT_NE(err.find("line 2"), std::string::npos) << err.substr(0, 200);
    // 40 characters of message plus each excerpt byte escaped to at most four characters.
    EXPECT_LE(err.size(), 40 + 4 * kExcerptLength);
    EXPECT_TRUE(AllPrintable(err)) << err.substr(0, 200);
    // The binary case checks only length and printability.
    if (!c.Shown.empty()) {
      EXPECT_NE(err.find("\"" + c.Shown + "\""), std::string::npos) << err;
    }
  }
}

TEST(InputScript, AFolderIsRefusedLikeAMissingFile) {
  TempDir dir;
  std::ofstream(dir.path + "/good.txt") << "2 key 13\n";
  const struct {
    const char* What;
    std::string Path;
    bool Loads;
  } cases[] = {
      {"a script", dir.path + "/good.txt", true},
      {"a folder", dir.path, false},
      {"a missing file", dir.path + "/missing.txt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    InputScript s;
    std::string err;
    EXPECT_EQ(LoadInputScript(c.Path, s, err), c.Loads) << err;
    if (c.Loads) {
      EXPECT_EQ(s.Events.size(), 1u);
    } else {
      // A folder gives the same "cannot open" message as a missing file.
      EXPECT_NE(err.find("cannot open " + c.Path), std::string::npos) << err;
    }
  }
}

// The data archive: reading good and damaged files, and the writer's round trip.
#include "assets/archive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvarn {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Writes v into four bytes at `at`, lowest byte first. `out` must already hold those bytes.
void PutLE32(std::vector<uint8_t>& out, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Builds a file by hand: header, the body bytes, then the index text as given.
std::vector<uint8_t> HandMade(const std::string& body, const std::string& index) {
  // The header's two fields are the index's file offset, which is the size after the body, and
  // then the index length. With body "abcdef" the body spans 8..13 and the index starts at 14, so
  // index lines such as "One=8" name body offsets and "end=14" closes the last entry.
  std::vector<uint8_t> out(8, 0);
  out.insert(out.end(), body.begin(), body.end());
  PutLE32(out, 0, static_cast<int32_t>(out.size()));
  PutLE32(out, 4, static_cast<int32_t>(index.size()));
  out.insert(out.end(), index.begin(), index.end());
  return out;
}

class ArchiveTest : public ::testing::Test {
 protected:
  // Each name carries the process id and a per-fixture counter, so separate test processes and
  // repeated writes in one test get different paths. TearDown removes every path recorded here.
  std::string WriteFile(const std::vector<uint8_t>& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kelvarn_archive_test_" + std::to_string(::getpid()) + "_" +
                               std::to_string(counter_++) + ".dat"))
                                 .string();
    FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    // An empty vector still leaves an empty file behind, which the damage tests open.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    paths_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto& p : paths_) std::remove(p.c_str());
  }
  // The message of the error that `fn` throws, or "" when it throws none.
  template <typename Fn>
  static std::string ErrorOf(Fn fn) {
    // Only DataFileError is caught; any other exception escapes and fails the test.
    try {
      fn();
    } catch (const DataFileError& e) {
      return e.what();
    }
    return "";
  }

  std::vector<std::string> paths_;
  int counter_ = 0;
};

TEST_F(ArchiveTest, WriterRoundTripKeepsEveryEntryWhole) {
  ArchiveWriter writer;
  writer.Add("First", Bytes("hello"));
  writer.Add("Empty", {});
  std::vector<uint8_t> binary(300);
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<uint8_t>(i * 7);
  writer.Add("Binary", binary);
  const std::string path = WriteFile(writer.Build());

  Archive a;
  a.Open(path);
  std::vector<uint8_t> out;
  a.Read("First", out);
  EXPECT_EQ(out, Bytes("hello"));
  a.Read("Empty", out);
  EXPECT_TRUE(out.empty());
  a.Read("Binary", out);
  EXPECT_EQ(out, binary);
  // Entries lie in index order without gaps, and one closing line follows.
  ASSERT_EQ(a.Index().Entries().size(), 4u);
  // Four entries are the three added plus the closing line. First begins after the 8-byte header.
  // Empty and Binary both start at 13, because "hello" is 5 bytes and Empty adds none. The closing
  // line follows the 300 binary bytes.
  EXPECT_EQ(a.Index().Entries()[0].Offset, 8);
  EXPECT_EQ(a.Index().Entries()[1].Offset, 13);
  EXPECT_EQ(a.Index().Entries()[3].Offset, 13 + 300);
}

TEST_F(ArchiveTest, WriteReplacesTheFileAtomically) {
  ArchiveWriter writer;
  writer.Add("A", Bytes("abc"));
  const std::string path = WriteFile(Bytes("old contents"));
  // The target path already holds other bytes. The read below uses lower-case "a", so it depends
  // on case-blind lookup, and no ".tmp" file may be left beside the archive.
  writer.Write(path);
  Archive a;
  a.Open(path);
  std::vector<uint8_t> out;
  a.Read("a", out);
  EXPECT_EQ(out, Bytes("abc"));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ArchiveTest, WriterRefusesNamesTheIndexCannotHold) {
  // Empty names, names holding '=' or a line break, and "~END" are refused. So is a second name
  // that differs from an earlier one only in letter case.
  for (const char* bad : {"", "a=b", "line\nbreak", "cr\r", "~END"}) {
    ArchiveWriter writer;
    EXPECT_THROW(writer.Add(bad, {}), DataFileError) << bad;
  }
  ArchiveWriter writer;
  writer.Add("Sky1Fon", {});
  EXPECT_THROW(writer.Add("SKY1FON", {}), DataFileError);
}

TEST_F(ArchiveTest, LookupIgnoresLetterCase) {
  ArchiveWriter writer;
  writer.Add("BlackFon", Bytes("xyz"));
  Archive a;
  a.Open(WriteFile(writer.Build()));
  std::vector<uint8_t> out;
  a.Read("blackfon", out);
  EXPECT_EQ(out, Bytes("xyz"));
  EXPECT_TRUE(a.Contains("BLACKFON"));
}

TEST_F(ArchiveTest, BareLineFeedsAreAccepted) {
  Archive a;
  // The body "abcdef" spans 8..13. One reads 8..10 ("ab") and Two reads 10..14 ("cdef"); each ends
  // where the next line's offset starts.
  a.Open(WriteFile(HandMade("abcdef", "One=8\nTwo=10\nend=14\n")));
  std::vector<uint8_t> out;
  a.Read("Two", out);
  EXPECT_EQ(out, Bytes("cdef"));
  a.Read("One", out);
  EXPECT_EQ(out, Bytes("ab"));
}

TEST_F(ArchiveTest, FirstMatchingLineWins) {
  // "dup" appears twice; the first line (offset 8) is the entry. Its end is
  // looked up by the following line's name.
  Archive a;
  a.Open(WriteFile(HandMade("abcdef", "Dup=8\r\nNext=11\r\nDUP=12\r\nend=14\r\n")));
  std::vector<uint8_t> out;
  // Had the later DUP line been chosen, the read would have covered 12..14, "ef".
  a.Read("dup", out);
  EXPECT_EQ(out, Bytes("abc"));
}

TEST_F(ArchiveTest, EachDamageGivesAnErrorNamingFileKeyAndFault) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* key;       // entry to read, or nullptr when Open itself must fail
    const char* expected;  // part of the message
  };
  // Both damaged headers start from a well-formed file. One claims 500 index bytes and the other
  // puts the index at -5.
  std::vector<uint8_t> shortIndex = HandMade("abcdef", "One=8\r\nend=14\r\n");
  PutLE32(shortIndex, 4, 500);  // index runs past the end of the file
  std::vector<uint8_t> badOffset = HandMade("abcdef", "One=8\r\nend=14\r\n");
  PutLE32(badOffset, 0, -5);
  const std::vector<Case> cases = {
      {"empty file", {}, nullptr, "shorter than its 8-byte header"},
      {"truncated header", {1, 2, 3}, nullptr, "shorter than its 8-byte header"},
      {"index beyond the end", shortIndex, nullptr, "outside the file"},
      {"negative index offset", badOffset, nullptr, "outside the file"},
      {"line without equals", HandMade("ab", "One\r\nend=10\r\n"), nullptr, "has no '='"},
      {"offset not a number", HandMade("ab", "One=8x\r\nend=10\r\n"), nullptr, "bad offset"},
      {"missing key", HandMade("ab", "One=8\r\nend=10\r\n"), "Two", "missing from the index"},
      {"no closing line", HandMade("ab", "One=8\r\n"), "One", "no following index line"},
      {"negative offset", HandMade("ab", "One=-4\r\nend=10\r\n"), "One", "negative or header offset"},
      {"decreasing offsets", HandMade("abcd", "One=10\r\nend=9\r\n"), "One", "offsets decrease"},
      {"entry past the end", HandMade("ab", "One=8\r\nend=4000\r\n"), "One", "past the end of the file"},
      {"truncated file", {}, "One", "past the end of the file"},
  };
  // Cases without a key must fail inside Open. The others must open and then fail in Read, with
  // the key shown in quotes. Every message must name the file path.
  for (const auto& c : cases) {
    std::vector<uint8_t> file = c.file;
    if (std::string(c.what) == "truncated file") {
      // A whole archive cut short: the index still claims the last entry's bytes.
      ArchiveWriter w;
      w.Add("One", std::vector<uint8_t>(100, 7));
      file = w.Build();
      const std::string index(file.begin() + 108, file.end());
      file.resize(60);
      file.insert(file.end(), index.begin(), index.end());
      PutLE32(file, 0, 60);
    }
    const std::string path = WriteFile(file);
    Archive a;
    std::string msg;
    if (!c.key) {
      msg = ErrorOf([&] { a.Open(path); });
    } else {
      a.Open(path);
      std::vector<uint8_t> out;
      msg = ErrorOf([&] { a.Read(c.key, out); });
      EXPECT_NE(msg.find(std::string("\"") + c.key + "\""), std::string::npos) << c.what << ": " << msg;
    }
    EXPECT_NE(msg.find(path), std::string::npos) << c.what << ": " << msg;
    EXPECT_NE(msg.find(c.expected), std::string::npos) << c.what << ": " << msg;
  }
}

TEST_F(ArchiveTest, ABadHeaderReportsTheRealFileSize) {
  std::vector<uint8_t> file = HandMade("abcdef", "One=8\r\nend=14\r\n");
  // With the index length set to 500, the message must give the real size, here 8 + 6 + 15 = 29
  // bytes.
  PutLE32(file, 4, 500);
  const std::string msg = ErrorOf([&] { Archive().Open(WriteFile(file)); });
  EXPECT_NE(msg.find("outside the file of " + std::to_string(file.size()) + " bytes"), std::string::npos) << msg;
}

// An index of CR-only line ends reads as one line; its text from outside is
// shown as a short excerpt with unprintable bytes escaped.
TEST_F(ArchiveTest, IndexTextInMessagesIsAShortSafeExcerpt) {
  std::string index;
  // Without LF the whole index is one line. Its name is "One" and its offset text starts
  // "Entry0=8", which is a bad offset. That text runs to over 20000 bytes, and the message must
  // cut it short.
  for (int i = 0; i < 2000; ++i) index += "Entry" + std::to_string(i) + "=8\r";
  std::string binaryName(200, 'N');
  // An escape byte and a NUL sit inside the name, and the offset "x" makes the line fail.
  binaryName[3] = '\x1b';
  binaryName[4] = '\0';
  const struct {
    const char* What;
    std::string Index;
  } cases[] = {{"CR-only line ends", "One=" + index + "\n"}, {"binary name", binaryName + "=x\n"}};
  for (const auto& c : cases) {
    const std::string msg = ErrorOf([&] { Archive().Open(WriteFile(HandMade("ab", c.Index))); });
    SCOPED_TRACE(c.What);
    EXPECT_NE(msg.find("bad offset"), std::string::npos) << msg;
    EXPECT_LT(msg.size(), 400u) << msg;
    // char may be signed, so a byte of 0x80 or more reads as negative and fails the lower bound as
    // well.
    for (const char ch : msg) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "raw byte " << int(ch) << " in " << msg;
  }
  // Each unprintable byte must appear as a backslash, x and two upper-case hex digits, with the
  // neighbouring name bytes kept around it.
  const std::string msg = ErrorOf([&] { Archive().Open(WriteFile(HandMade("ab", binaryName + "=x\n"))); });
  EXPECT_NE(msg.find("NNN\\x1B\\x00NNN"), std::string::npos) << msg;
}

TEST_F(ArchiveTest, MissingFileNamesThePath) {
  Archive a;
  // The message must repeat the path, and the archive must be left closed.
  const std::string path = "/nonexistent/kelvarn/pdata.dat";
  const std::string msg = ErrorOf([&] { a.Open(path); });
  EXPECT_NE(msg.find(path), std::string::npos) << msg;
  EXPECT_FALSE(a.IsOpen());
}

TEST_F(ArchiveTest, AFailedOpenForgetsTheEarlierIndex) {
  ArchiveWriter writer;
  writer.Add("One", Bytes("x"));
  Archive a;
  a.Open(WriteFile(writer.Build()));
  EXPECT_TRUE(a.Contains("One"));
  // A two-byte file fails on its header, and the index from the earlier Open must be gone
  // afterwards.
  EXPECT_THROW(a.Open(WriteFile({1, 2})), DataFileError);
  EXPECT_FALSE(a.Contains("One"));
}

// A folder or a named pipe where the archive belongs is named for what it is,
// and opening a pipe never waits for a writer.
TEST_F(ArchiveTest, WhatIsNotAFileIsNamedForWhatItIs) {
  const std::string dir = (std::filesystem::temp_directory_path() /
                           ("kelvarn_archive_folder_" + std::to_string(::getpid())))
                              .string();
  // A folder takes the archive's name and a named pipe sits beside it. Each must give its own
  // exact message, and the archive stays closed after both.
  std::filesystem::create_directories(dir + "/pdata.dat");
  ASSERT_EQ(::mkfifo((dir + "/mdata.dat").c_str(), 0600), 0);
  Archive a;
  EXPECT_EQ(ErrorOf([&] { a.Open(dir + "/pdata.dat"); }), dir + "/pdata.dat: is a folder, not a file");
  EXPECT_EQ(ErrorOf([&] { a.Open(dir + "/mdata.dat"); }), dir + "/mdata.dat: is not a regular file");
  EXPECT_FALSE(a.IsOpen());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kelvarn

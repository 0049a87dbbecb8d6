/*
 * Checks the HTML score page in stages: HtmlEscape alone, then BuildScorePage's line layout for
 * empty and filled tables, then its escaping of name, host and code and its markup rules, and
 * finally SaveScorePage writing the page to disk. PageLines splits the page on CRLF and
 * Occurrences counts matches, so the assertions can address fixed line positions. The disk tests
 * use TempConfigDir as a scratch store and GameFixture for a game whose platform dataDir and
 * dataInstalled decide where the page goes. StoredValue reads back the scrambled Scores value that
 * the save stores and that the page's send link must carry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/scores_screen.h"
#include "persist/score_page.h"
#include "persist/scores.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::GameFixture;
using kelvarn::testing::ReadWholeFile;
using kelvarn::testing::StoredValue;
using kelvarn::testing::TempConfigDir;

namespace {

// Splits on CRLF only, so every line must end with CRLF; text after the last CRLF is not returned,
// and the EXPECT_EQ after the loop reports it instead of dropping it silently.
std::vector<std::string> PageLines(const std::string& page) {
  std::vector<std::string> lines;
  size_t start = 0;
  // start jumps over the two-character separator: on "a\r\nb\r\n" the loop yields "a" then "b" and
  // leaves start at 6, which equals the page size.
  for (size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(page.substr(start, end - start));
  EXPECT_EQ(start, page.size()) << "text after the last line end";
  return lines;
}

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search restarts one character past each hit, so overlapping matches count: "aa" occurs
  // twice in "aaa". No hit gives 0.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(PersistScorePage, Escaping) {
  const std::pair<const char*, const char*> cases[] = {
      {"ANNA", "ANNA"},
      {"<b>", "&lt;b&gt;"},
      {"A&B", "A&amp;B"},
      {"\"x\"", "&quot;x&quot;"},
      {"it's", "it&#39;s"},
      {"</strong><script>alert(1)</script>", "&lt;/strong&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"", ""},
  };
  // Each of & < > " ' gets its own entity, and text without them, including the empty string,
  // comes back unchanged.
  for (const auto& [raw, escaped] : cases) EXPECT_EQ(HtmlEscape(raw), escaped);
}

TEST(PersistScorePage, EmptyTableHasOnlyHeadAndFoot) {
  // An empty Scores still gives the complete head and foot, so its lines are the fixed frame that
  // the filled tests count against.
  const std::string page = BuildScorePage(Scores{}, "scores.example.org", "ABCD");
  const auto lines = PageLines(page);
  // 22 fixed lines; each shown entry adds 11 more, as the next test relies on.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
  EXPECT_EQ(lines[4].substr(0, 14), "\tborder-width ");
  EXPECT_EQ(lines[18], "<tr>\t<td><img src=\"img/scorehead.jpg\" alt=\"\" width=\"609\" height=\"116\" border=\"0\"></td>");
  EXPECT_NE(lines[19].find("<a href=\"http://scores.example.org/\">http://scores.example.org/</a></p></td> </tr>"),
            std::string::npos);
  EXPECT_EQ(lines[20], "</table> <br>");
  EXPECT_EQ(lines[21], "</body> </html>");
  // With no entry there is no block marker at all.
  EXPECT_EQ(Occurrences(page, "Begin score block"), 0u);
}

TEST(PersistScorePage, BlocksForNonEmptyEntriesOnly) {
  Scores s;
  s.ScoreTable[0] = TScores{"ANNA", 5000, 0, 3};
  // Zero points marks the entry as empty whatever its name, so it gets no block.
  s.ScoreTable[1] = TScores{"GHOST", 0, 1, 1};   // empty: never shown
  s.ScoreTable[2] = TScores{"BO", 70, 3, 0};
  // Index 10 is filled only to show that the page reads nothing past the ten places.
  s.ScoreTable[10] = TScores{"OUT", 10, 1, 1};   // the candidate is not part of the table
  const std::string page = BuildScorePage(s, "h.example", "C0DE");
  const auto lines = PageLines(page);
  // Two non-empty entries at 11 lines each, on top of the 22 fixed lines.
  ASSERT_EQ(lines.size(), 22u + 2 * 11);
  EXPECT_EQ(Occurrences(page, "GHOST"), 0u);
  EXPECT_EQ(Occurrences(page, "OUT"), 0u);

  const std::vector<std::string> first(lines.begin() + 20, lines.begin() + 31);
  EXPECT_EQ(first[0], "<!-- Begin score block -->");
  EXPECT_EQ(first[3], "<td>&nbsp;<strong>ANNA</strong></td>");
  // The difficulty picture is numbered Skill + 1: ANNA's Skill 3 gives difficulty4.gif, and BO's
  // Skill 0 gives difficulty1.gif below.
  EXPECT_EQ(first[4], "<td width=\"36\"><img src=\"img/difficulty4.gif\" alt=\"Difficulty\" width=\"36\" "
                      "height=\"36\" border=\"0\"></td>");
  // GameType 0 shows type3.gif here and GameType 3 shows type4.gif for BO, so the picture number
  // is not simply GameType + 1.
  EXPECT_EQ(first[5], "<td width=\"36\"><img src=\"img/type3.gif\" alt=\"Game type\" width=\"36\" "
                      "height=\"36\" border=\"0\"></td>");
  EXPECT_EQ(first[6], "<td align=\"center\" width=\"140\"><strong>5000</strong></td> <td width=\"11\"><a");
  // num is the table place counted from 1 and str is the code; the & between them is written as
  // &amp; inside the attribute.
  EXPECT_EQ(first[7], "href=\"http://h.example/addscores.php?num=1&amp;str=C0DE\"");
  EXPECT_EQ(first[8], "OnMouseOver=\"rolimg('but1','2')\" OnMouseOut=\"rolimg('but1','1')\"><img src=");
  EXPECT_EQ(first[9], "\"img/sendscore.jpg\" alt=\"Send score\" width=\"111\" height=\"38\" border=\"0\" "
                      "name=\"but1\"></a></td> </tr> </table> </td> </tr>");
  EXPECT_EQ(first[10], "<!-- End score block -->");

  const std::vector<std::string> second(lines.begin() + 31, lines.begin() + 42);
  EXPECT_EQ(second[3], "<td>&nbsp;<strong>BO</strong></td>");
  EXPECT_NE(second[4].find("difficulty1.gif"), std::string::npos);
  EXPECT_NE(second[5].find("type4.gif"), std::string::npos);
  EXPECT_NE(second[7].find("num=3&amp;str="), std::string::npos);  // numbered by its place in the table
}

TEST(PersistScorePage, TextFromOutsideIsEscaped) {
  Scores s;
  s.ScoreTable[0] = TScores{"<i>\"&'", 10, 3, 1};
  // Host and code are escaped like the name, so a quote in either cannot close the href attribute
  // early.
  const std::string page = BuildScorePage(s, "evil\"host", "AB\"<");
  EXPECT_NE(page.find("<strong>&lt;i&gt;&quot;&amp;&#39;</strong>"), std::string::npos);
  // No raw <i> remains anywhere in the page.
  EXPECT_EQ(page.find("<i>"), std::string::npos);
  EXPECT_EQ(page.find("evil\"host"), std::string::npos);
  EXPECT_NE(page.find("http://evil&quot;host/addscores.php?num=1&amp;str=AB&quot;&lt;\""), std::string::npos);
}

// The page checks clean as HTML: every '&' starts a character reference,
// and no element is left empty (a name may be).
TEST(PersistScorePage, MarkupIsWellFormed) {
  Scores s;
  // An empty name must still leave a filled cell: the page writes <td>&nbsp;</td>, which is
  // checked below.
  s.ScoreTable[0] = TScores{"", 5000, 0, 3};
  s.ScoreTable[1] = TScores{"A&B", 400, 1, 1};
  const std::string page = BuildScorePage(s, "h.example", "C0DE");
  // Anchored at the '&'. Eight characters are enough for every allowed reference, the longest
  // being &quot; and &nbsp; at six.
  static const std::regex reference("^&(amp|lt|gt|quot|nbsp|#[0-9]+);");
  for (size_t at = page.find('&'); at != std::string::npos; at = page.find('&', at + 1))
    EXPECT_TRUE(std::regex_search(page.substr(at, 8), reference)) << "bare '&' at " << page.substr(at, 20);
  // The backreference makes the closing tag match the opening one, with attributes allowed on the
  // opening tag only, so it catches cases such as <strong></strong> or <a href="x"></a>.
  static const std::regex empty("<(strong|td|a)( [^>]*)?></\\1>");
  EXPECT_FALSE(std::regex_search(page, empty));
  EXPECT_NE(page.find("<td>&nbsp;</td>"), std::string::npos);
  EXPECT_NE(page.find("<strong>A&amp;B</strong>"), std::string::npos);
}

TEST(PersistScorePage, WrittenBesideTheGameWithTheStoredCode) {
  TempConfigDir tmp;
  GameFixture f;
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 5000, 0, 3};
  // Set as if a name entry were running; the save must clear GameOver.
  f.g.frame.GameOver = true;
  f.g.scores.NameRank = 0;
  // With an explicit folder the page goes to that folder as Scores.html.
  ASSERT_TRUE(SaveScorePage(f.g, tmp.Root()));
  EXPECT_FALSE(f.g.frame.GameOver);
  EXPECT_EQ(f.g.scores.PageStatus, ScorePageStatus::Written);
  EXPECT_EQ(f.g.scores.PagePath, tmp.Root() + "/Scores.html");
  const std::string code = StoredValue("Scores");
  const std::string page = ReadWholeFile(f.g.scores.PagePath);
  // The file holds exactly what BuildScorePage makes from the same table and host and from the
  // Scores value just stored, so the send link carries the stored code.
  EXPECT_EQ(page, BuildScorePage(f.g.scores, f.g.settings.ScoreSiteHost, code));
  EXPECT_NE(page.find("&amp;str=" + code + "\""), std::string::npos);
  const auto perms = std::filesystem::status(f.g.scores.PagePath).permissions();
  // The file must be readable by others, not only by its owner.
  EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

// The page's links to its pictures (img/) are relative: it goes into the data
// folder, where the build puts them, wherever KELVARN_DATA_DIR points.
TEST(PersistScorePage, WrittenIntoTheDataFolderBesideItsPictures) {
  TempConfigDir tmp;
  GameFixture f;
  // Without a folder argument the page goes into platform.dataDir when the data is not marked
  // installed.
  f.platform.dataDir = tmp.Root();
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 5000, 0, 3};
  ASSERT_TRUE(SaveScorePage(f.g));
  EXPECT_EQ(f.g.scores.PagePath, tmp.Root() + "/Scores.html");
  EXPECT_TRUE(std::filesystem::exists(tmp.Root() + "/Scores.html"));
}

TEST(PersistScorePage, UnwritablePageIsReportedAndLosesNothing) {
  TempConfigDir tmp;
  GameFixture f;
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 5000, 0, 3};
  // The folder does not exist, so writing the page fails; the result is false and PageStatus
  // becomes Failed.
  EXPECT_FALSE(SaveScorePage(f.g, tmp.Root() + "/missing-folder"));
  EXPECT_EQ(f.g.scores.PageStatus, ScorePageStatus::Failed);
  // StoredValue gives "<absent>" for a missing key, so this shows that the Scores value was stored
  // even though the page failed; the table in memory is unchanged.
  EXPECT_NE(StoredValue("Scores"), "<absent>");  // the table was still stored
  EXPECT_EQ(f.g.scores.ScoreTable[0].Points, 5000);
}

// An installed game cannot write beside its data: the page goes beside the
// settings, with its pictures copied there, so every picture it names opens.
TEST(PersistScorePage, InstalledGameWritesBesideTheSettingsWithItsPictures) {
  TempConfigDir tmp;
  GameFixture f;
  const std::string data = tmp.Root() + "/share/kelvarn";
  std::filesystem::create_directories(data + "/img");
  // Each fake picture holds its own file name, so each copy can later be matched by its content.
  for (const char* name : {"scorehead.jpg", "sendout.jpg", "sendover.jpg", "sendscore.jpg", "difficulty4.gif",
                           "type4.gif"})
    std::ofstream(data + "/img/" + name) << name;
  // Only the owner may read this source picture; both runs below must still succeed over the copy
  // made from it.
  std::filesystem::permissions(data + "/img/scorehead.jpg", std::filesystem::perms::owner_read);
  f.platform.dataDir = data;
  f.platform.dataInstalled = true;
  // Type 3 and skill 3 make the block name type4.gif and difficulty4.gif, the two entry pictures
  // created above.
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 5000, 3, 3};

  for (int run = 0; run < 2; ++run) {  // a second save replaces the copies made read-only
    ASSERT_TRUE(SaveScorePage(f.g)) << "run " << run;
    EXPECT_EQ(f.g.scores.PageStatus, ScorePageStatus::Written);
    // The page lands in tmp.Dir(), the settings folder, and not in the data folder under
    // tmp.Root().
    EXPECT_EQ(f.g.scores.PagePath, tmp.Dir() + "/Scores.html");
  }
  EXPECT_FALSE(std::filesystem::exists(data + "/Scores.html"));
  const std::string page = ReadWholeFile(f.g.scores.PagePath);
  // Matches every src that names an img/ picture, quoted or not, with optional spaces around '=';
  // group 1 is the relative path.
  static const std::regex picture("src\\s*=\\s*\"?(img/[a-z0-9]+\\.(jpg|gif))");
  int pictures = 0;
  const std::sregex_iterator end;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), picture); it != end; ++it, ++pictures)
    EXPECT_EQ(ReadWholeFile(tmp.Dir() + "/" + (*it)[1].str()), (*it)[1].str().substr(4)) << (*it)[1];
  // The header, the entry's two icons and the send button give at least four src pictures.
  EXPECT_GE(pictures, 4);
}

TEST(PersistScorePage, InstalledGameWithoutASettingsFolderSavesNoPage) {
  TempConfigDir tmp;
  GameFixture f;
  f.platform.dataDir = tmp.Root();
  f.platform.dataInstalled = true;
  f.g.scores.ScoreTable[0] = TScores{"ANNA", 5000, 0, 3};
  // With the settings folder unusable an installed game has nowhere to put the page, and it does
  // not fall back to the data folder.
  tmp.MakeUnusable();
  EXPECT_FALSE(SaveScorePage(f.g));
  EXPECT_EQ(f.g.scores.PageStatus, ScorePageStatus::Failed);
  EXPECT_FALSE(std::filesystem::exists(tmp.Root() + "/Scores.html"));
}

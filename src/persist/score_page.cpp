/*
 * Builds the HTML score page as one string and writes it, and copies the page's pictures next to
 * it. PageText collects the text, with every line ending in CR LF. WriteHead writes the header and
 * styles, and WriteScoreBlock writes one table row per scored entry with a link that sends that
 * entry's rank and the stored table code to the score site. Each text that comes from outside (the
 * site address, names, host, code) goes through HtmlEscape. Both writers use WriteFileAtomically
 * and report failures through an error string instead of stopping.
 */
#include "persist/score_page.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "persist/atomic_file.h"

namespace kelvarn {

namespace {

// Picture number of a game type's icon on the score site.
int TypeIconNumber(int gameType) {
  static constexpr int kNumbers[4] = {3, 2, 1, 4};
  // Masking with 3 keeps any game type within the four-entry table.
  return kNumbers[gameType & 3];
}

// Collects the page text in memory; numbers are added through std::to_string.
class PageText {
 public:
  PageText& operator<<(std::string_view s) {
    text_ += s;
    return *this;
  }
  PageText& operator<<(long long n) {
    text_ += std::to_string(n);
    return *this;
  }
  void EndLine() { text_ += "\r\n"; }
  void Line(std::string_view s) {
    text_ += s;
    EndLine();
  }
  // Moves the text out, so the builder is left with nothing useful; call it once, at the end.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The address is shown both as the link target and as its visible text, escaped each time.
void WriteHead(PageText& p, const std::string& siteAddress) {
  p.Line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
  p.Line("<html> <head> <title>Kelvarn Scores</title>");
  p.Line("<style> body {margin: 20px; padding: 0px; font-family : Verdana, Geneva, Arial, Helvetica, sans-serif;}");
  p.Line(".scores {font-family : Verdana, Geneva, Arial, Helvetica, sans-serif; font-size : 25px; color : Black;");
  p.Line("\tborder-width : 1px; border-style: solid; text-align : left; border-color : #7F83FF;}");
  p.Line(".scores1 {font-family : Verdana, Geneva, Arial, Helvetica, sans-serif; font-size : 25px; color : Black;");
  p.Line("\tborder-width : 1px; border-style: solid; text-align : left; border-color : #ff0000;}");
  p.Line(".scores2 {font-family : Verdana, Geneva, Arial, Helvetica, sans-serif; font-size : 100%;");
  p.Line("\tcolor : Black; border-width : 1px; border-style: solid; text-align : center; border-color : #7F83FF;}");
  p.Line(".textmain {margin: 10px 1px 20px 1px; font-family : Verdana, Geneva, Arial, Helvetica, sans-serif; "
         "font-size : 87%; text-align: justify;}");
  p.Line("</style> <script language=\"JavaScript\">");
  p.Line("<!-- window.onerror=null;");
  p.Line("buttons = new Array(2); for (n=1; n<=2; n++) {buttons[n] = new Image();}");
  p.Line("buttons[1].src = \"img/sendout.jpg\"; buttons[2].src = \"img/sendover.jpg\";");
  p.Line("function rolimg(name,num) {document[name].src = buttons[num].src;}");
  p.Line("//--> </script>");
  p.Line("</head> <body>");
  p.Line("<table cellpadding=\"0\" cellspacing=\"5\" border=\"0\" width=\"609\">");
  p.Line("<tr>\t<td><img src=\"img/scorehead.jpg\" alt=\"\" width=\"609\" height=\"116\" border=\"0\"></td>");
  p << "</tr> <tr> <td><p class=\"textmain\">Use the button 'Send Score' to send your game's score to "
       "'High Score' form of the site "
    << "<a href=\"" << HtmlEscape(siteAddress) << "\">" << HtmlEscape(siteAddress) << "</a>"
    << "</p></td> </tr>";
  p.EndLine();
}

// `n` is the entry's 1-based rank. It is used as the query's num, and in "but<n>" as the name of
// the button image that the rollover script swaps.
void WriteScoreBlock(PageText& p, const TScores& e, long long n, std::string_view host, std::string_view code) {
  p.Line("<!-- Begin score block -->");
  p.Line("<tr> <td>");
  p.Line("<table cellpadding=\"0\" cellspacing=\"5\" border=\"0\" class=\"scores\" width=\"609\" "
         "onmouseover=\"this.className='scores1';\" onmouseout=\"this.className='scores';\"> <tr>");
  // An empty <strong> is an error to HTML checkers; a name may be empty.
  if (e.Name.empty())
    p << "<td>&nbsp;</td>";
  else
    p << "<td>&nbsp;<strong>" << HtmlEscape(e.Name) << "</strong></td>";
  p.EndLine();
  // Skill is masked to 0..3 and raised by one, so the images are difficulty1 to difficulty4.
  p << "<td width=\"36\"><img src=\"img/difficulty" << static_cast<long long>(e.Skill & 3) + 1
    << ".gif\" alt=\"Difficulty\" width=\"36\" height=\"36\" border=\"0\"></td>";
  p.EndLine();
  p << "<td width=\"36\"><img src=\"img/type" << static_cast<long long>(TypeIconNumber(e.GameType))
    << ".gif\" alt=\"Game type\" width=\"36\" height=\"36\" border=\"0\"></td>";
  p.EndLine();
  p << "<td align=\"center\" width=\"140\"><strong>" << static_cast<long long>(e.Points)
    << "</strong></td> <td width=\"11\"><a";
  p.EndLine();
  // Inside an attribute the query's '&' is written as a character reference.
  p << "href=\"http://" << HtmlEscape(host) << "/addscores.php?num=" << n << "&amp;str=" << HtmlEscape(code)
    << "\"";
  p.EndLine();
  p << "OnMouseOver=\"rolimg('but" << n << "','2')\" OnMouseOut=\"rolimg('but" << n << "','1')\"><img src=";
  p.EndLine();
  p << "\"img/sendscore.jpg\" alt=\"Send score\" width=\"111\" height=\"38\" border=\"0\" name=\"but" << n
    << "\"></a></td> </tr> </table> </td> </tr>";
  p.EndLine();
  p.Line("<!-- End score block -->");
}

}  // namespace

// Covers the five characters that can end an element or either kind of quoted attribute; for
// example "A&B" becomes "A&amp;B". Every other byte passes through unchanged.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string BuildScorePage(const Scores& scores, std::string_view host, std::string_view code) {
  PageText p;
  WriteHead(p, "http://" + std::string(host) + "/");
  for (int32_t i = 0; i < Scores::kTableSize; ++i) {
    const TScores& e = scores.ScoreTable[i];
    // Entries with no points get no row, but the numbering keeps the table position: after an
    // empty third entry the next row is numbered 4.
    if (e.Points != 0) WriteScoreBlock(p, e, i + 1, host, code);
  }
  p.Line("</table> <br>");
  p.Line("</body> </html>");
  return p.Take();
}

bool WriteScorePage(Scores& s, std::string_view host, std::string_view code, const std::string& dir,
                    std::string& error) {
  // Without this check the path would be "/Scores.html", at the root.
  if (dir.empty()) {  // no folder to write to: never the root's
    s.PagePath.clear();
    s.PageStatus = ScorePageStatus::Failed;
    error = "no folder for the page (HOME is not set)";
    return false;
  }
  // PagePath is set before the write, so it names the file even when the write fails.
  s.PagePath = dir + "/" + kScorePageFileName;
  int failure = 0;
  // WriteFileAtomically gives its error number through `failure`, which strerror turns into the
  // reason.
  const bool ok = WriteFileAtomically(s.PagePath, BuildScorePage(s, host, code), 0644, &failure);
  s.PageStatus = ok ? ScorePageStatus::Written : ScorePageStatus::Failed;
  if (!ok) error = "cannot write " + s.PagePath + ": " + std::strerror(failure);
  return ok;
}

bool CopyPagePictures(const std::string& from, const std::string& to, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A missing folder, or one whose state cannot be read, counts as nothing to copy and succeeds.
  if (!fs::is_directory(from, ec)) return true;
  if (!MakeDirectories(to)) {
    // errno is read right after MakeDirectories, before anything else can overwrite it.
    error = "cannot make " + to + ": " + std::strerror(errno);
    return false;
  }
  fs::directory_iterator files(from, ec);
  if (ec) {
    error = "cannot read " + from + ": " + ec.message();
    return false;
  }
  bool ok = true;
  for (const fs::directory_entry& e : files) {
    std::error_code fileError;
    // Folders, links to folders and entries whose type cannot be read are skipped without failing.
    if (!e.is_regular_file(fileError)) continue;
    // Written anew rather than copied over, so that a copy made read-only by
    // a read-only install is replaced too.
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string target = (fs::path(to) / e.path().filename()).string();
    int failure = 0;
    if (in.bad()) {
      error = "cannot read " + e.path().string();
    } else if (!WriteFileAtomically(target, bytes, 0644, &failure)) {
      error = "cannot write " + target + ": " + std::strerror(failure);
    } else {
      continue;
    }
    // One failed file does not stop the loop: the rest are still copied, and only `error` names
    // the last failure.
    ok = false;
  }
  return ok;
}

}  // namespace kelvarn

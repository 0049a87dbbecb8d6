/*
 * Parses the level table text line by line into LevelLine records, keeping every fault as a
 * message led by the name and line number rather than stopping at the first. ReadLevelTable strips
 * comments and blanks and passes each remaining line to ReadLine. ReadLine reads the game type and
 * level, then hands the words before the '|' to ReadCounts as aircraft and the words after it as
 * bonuses. A grid of first line numbers per game type and level catches duplicates and, after the
 * last line, names every level never given. CompositionsOf turns the accepted lines into count
 * rows indexed by unit type.
 */
#include "world/level_table.h"

#include <array>
#include <charconv>
#include <optional>

#include "base/text_excerpt.h"
#include "world/unit_kinds.h"

namespace kelvarn::levels {

namespace {

// Bonuses the flak battery cannot use: it has no armour, shield, launcher,
// cannon or hull, and steers nothing, so collecting them gives nothing.
constexpr std::array kUselessForBattery{98, 100, 101, 102, 104, 105, 107, 116};

// Strips spaces, tabs and the '\r' a CRLF line end leaves. The caller has already split the text
// at '\n'.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits at blanks; empty words are skipped.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// Accepts only a whole word of decimal digits with an optional leading minus. An empty word, a
// trailing remainder such as the 'x' of '3x', or a value beyond int32_t gives nullopt.
std::optional<int32_t> Number(std::string_view s) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// What was written, as a message shows it: short, and safe for a terminal.
// Built by appending: GCC 12 warns falsely of the sum of a literal and a string here.
std::string Quoted(std::string_view s) {
  std::string quoted = "'";
  quoted += TextExcerpt(s);
  quoted += '\'';
  return quoted;
}

struct Part {
  const char* What;  // "aircraft" or "bonus"
  int32_t First, Last, Most;
};
constexpr Part kAircraftPart{"aircraft", kFirstHelicopter, kLastBomber, kMostOfOneAircraft};
constexpr Part kBonusPart{"bonus", kFirstBonus, kLastBonus, kMostOfOneBonus};

// Reads "TYPExCOUNT" words into `out`; returns the first fault, or an empty string.
std::string ReadCounts(std::string_view part, const Part& kind, std::vector<TypeCount>& out) {
  for (std::string_view word : Words(part)) {
    // The first 'x' splits the word, so '12x3' gives type 12 and count 3. '12x3x4' fails because
    // '3x4' is not a whole number, and a word with no 'x' fails too.
    const size_t x = word.find('x');
    const auto type = x == std::string_view::npos ? std::nullopt : Number(word.substr(0, x));
    const auto count = x == std::string_view::npos ? std::nullopt : Number(word.substr(x + 1));
    if (!type || !count) return "expected TYPExCOUNT, found " + Quoted(word);
    // The article follows the part's name, giving 'an aircraft' or 'a bonus'.
    if (*type < kind.First || *type > kind.Last)
      return "type " + std::to_string(*type) + " is not " + (kind.What[0] == 'a' ? "an " : "a ") + kind.What +
             " type (" + std::to_string(kind.First) + ".." + std::to_string(kind.Last) + ")";
    if (*count < 1 || *count > kind.Most)
      return "count " + std::to_string(*count) + " of type " + std::to_string(*type) + " is out of range (1.." +
             std::to_string(kind.Most) + ")";
    // A linear search is enough, since out holds only distinct types within First..Last.
    for (const TypeCount& c : out)
      if (c.Type == *type) return "type " + std::to_string(*type) + " is given twice";
    out.push_back({*type, *count});
  }
  return {};
}

// Reads "GAME_TYPE LEVEL AIRCRAFT | BONUSES"; returns the first fault, or an empty string.
std::string ReadLine(std::string_view text, LevelLine& line) {
  // With no '|', bar is npos and substr takes the whole text as the head. The game type and level
  // are then still read and stored before the missing bar is reported.
  const size_t bar = text.find('|');
  const std::vector<std::string_view> head = Words(text.substr(0, bar));
  if (head.size() < 2) return "expected 'GAME_TYPE LEVEL' before the aircraft";
  const auto gameType = Number(head[0]);
  const auto level = Number(head[1]);
  if (!gameType || *gameType < 0 || *gameType >= kGameTypes)
    return "game type " + Quoted(head[0]) + " is not 0.." + std::to_string(kGameTypes - 1);
  if (!level || *level < 1 || *level > kLevels) return "level " + Quoted(head[1]) + " is not 1.." + std::to_string(kLevels);
  // Stored before the remaining checks, so that a line failing later still holds its level's place
  // in ReadLevelTable.
  line.GameType = *gameType;
  line.Level = *level;
  if (bar == std::string_view::npos) return "expected 'GAME_TYPE LEVEL AIRCRAFT | BONUSES', found no '|'";
  if (text.find('|', bar + 1) != std::string_view::npos) return "more than one '|'";
  // The aircraft part starts just past the level word, found from where that word's view lies
  // within text. For '2 17 3x4 | 98x1' it starts at index 4, the space after '17'.
  const size_t aircraftStart = static_cast<size_t>(head[1].data() + head[1].size() - text.data());
  if (std::string err = ReadCounts(text.substr(aircraftStart, bar - aircraftStart), kAircraftPart, line.Aircraft);
      !err.empty())
    return err;
  if (std::string err = ReadCounts(text.substr(bar + 1), kBonusPart, line.Bonuses); !err.empty()) return err;

  // Only aircraft count toward the total. Types are distinct and each count is at most 30, so the
  // sum cannot overflow.
  int32_t aircraft = 0;
  for (const TypeCount& c : line.Aircraft) aircraft += c.Count;
  if (aircraft == 0) return "the level has no enemies";
  if (aircraft > kMostAircraftInALevel)
    return "the level has " + std::to_string(aircraft) + " aircraft; the display shows at most " +
           std::to_string(kMostAircraftInALevel);
  // Game type 0 is the flak battery, which gains nothing from the bonuses listed in
  // kUselessForBattery.
  if (line.GameType == 0)
    for (const TypeCount& c : line.Bonuses)
      for (int32_t useless : kUselessForBattery)
        if (c.Type == useless) return "bonus " + std::to_string(c.Type) + " gives nothing in game type 0";
  return {};
}

}  // namespace

LevelTable ReadLevelTable(std::string_view text, std::string_view name) {
  LevelTable table;
  // Holds the line number where each game type and level first appeared. Zero means unseen, since
  // line numbers start at 1.
  std::array<std::array<int32_t, kLevels + 1>, kGameTypes> seenOnLine{};  // 0: not yet seen
  const std::string where(name);
  int32_t lineNumber = 0;
  while (!text.empty()) {
    // On a last line with no newline, find gives npos, so the whole rest is taken and text
    // empties, ending the loop.
    const size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Everything from the first '#' on is a comment. A line left empty is skipped but still
    // counted, so messages name the file's own line numbers.
    const std::string_view content = Trim(raw.substr(0, raw.find('#')));
    if (content.empty()) continue;

    // -1 marks the game type and level as unread, so a line whose head fails takes no place in the
    // grid.
    LevelLine line{-1, -1, lineNumber, {}, {}};
    std::string err = ReadLine(content, line);
    // A faulty line still holds its level's place, so that the level is not also called missing.
    if (line.GameType >= 0 && line.Level >= 1) {
      int32_t& seen = seenOnLine[static_cast<size_t>(line.GameType)][static_cast<size_t>(line.Level)];
      // A duplicate's message replaces any other fault ReadLine found on that line, and the first
      // line keeps the place.
      if (seen != 0)
        err = "game type " + std::to_string(line.GameType) + " level " + std::to_string(line.Level) +
              " is already on line " + std::to_string(seen);
      else
        seen = lineNumber;
    }
    // Faulty lines stay out of Lines, so CompositionsOf sees only lines that passed every check.
    if (!err.empty()) {
      table.Errors.push_back(where + ":" + std::to_string(lineNumber) + ": " + err);
      continue;
    }
    table.Lines.push_back(std::move(line));
  }
  // A table giving game type 1 only levels 1..62 yields one message: 'game type 1 has no line for
  // level 63, 64'.
  for (int32_t gt = 0; gt < kGameTypes; ++gt) {
    std::string missing;
    for (int32_t level = 1; level <= kLevels; ++level)
      if (seenOnLine[static_cast<size_t>(gt)][static_cast<size_t>(level)] == 0)
        missing += (missing.empty() ? "" : ", ") + std::to_string(level);
    if (!missing.empty())
      table.Errors.push_back(where + ": game type " + std::to_string(gt) + " has no line for level " + missing);
  }
  return table;
}

// Writes each count at row index Type, relying on ReadLine's range checks. Aircraft 0..74 and
// bonuses 96..117 never collide, and indices 75..95 stay 0. A table with errors still fills its
// accepted lines.
LevelCompositions CompositionsOf(const LevelTable& table) {
  LevelCompositions out;
  for (const LevelLine& line : table.Lines) {
    QueueRow& row = out.Rows[static_cast<size_t>(line.GameType)][static_cast<size_t>(line.Level)];
    for (const auto* part : {&line.Aircraft, &line.Bonuses})
      for (const TypeCount& c : *part) row[static_cast<size_t>(c.Type)] = c.Count;
  }
  return out;
}

}  // namespace kelvarn::levels

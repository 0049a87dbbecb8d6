#pragma once
// The score page: the table written as "Scores.html", with a link per score
// that sends it to the score site. The page goes into the data folder, where
// the build puts the pictures it shows (img/), so that its relative links
// find them wherever KELVARN_DATA_DIR points. An installed game's data folder
// belongs to the system: there the page goes beside the settings, with a copy
// of img/ beside it, so that it shows its pictures wherever it is opened and
// can be moved together with them.
#include <string>
#include <string_view>

#include "persist/scores_state.h"

namespace kelvarn {

struct Game;

inline constexpr const char* kScorePageFileName = "Scores.html";

// Text made safe inside HTML elements and quoted attributes.
std::string HtmlEscape(std::string_view text);

// The page's text for entries 0..9 of `scores`; `code` is the scrambled table
// as stored, sent by every link. Lines end with CR LF.
std::string BuildScorePage(const Scores& scores, std::string_view host, std::string_view code);

// Ends a running name entry and stores the table (WriteScores), then writes
// the page into `dir` (atomically). Sets g.scores.PageStatus and PagePath;
// false when the page could not be written, which loses nothing else.
bool WriteScorePage(Game& g, const std::string& dir);
// Into the data folder, or beside the settings for an installed game.
bool WriteScorePage(Game& g);

// Copies the regular files of `from` into `to` (made when missing). False
// when one could not be copied; a missing `from` has nothing to copy.
bool CopyPagePictures(const std::string& from, const std::string& to);

}  // namespace kelvarn

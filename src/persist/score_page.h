#pragma once
// The score page: the table written as "Scores.html", with a link per score
// that sends it to the score site. Its pictures are linked by the relative
// path img/, so the page shows them when img/ lies beside it.
#include <string>
#include <string_view>

#include "persist/scores_state.h"

namespace kelvarn {

inline constexpr const char* kScorePageFileName = "Scores.html";

// Text made safe inside HTML elements and quoted attributes.
std::string HtmlEscape(std::string_view text);

// The page's text for entries 0..9 of `scores`; `code` is the scrambled table
// as stored, sent by every link. Lines end with CR LF.
std::string BuildScorePage(const Scores& scores, std::string_view host, std::string_view code);

// Writes the page of `scores` with the stored table text `code` into `dir`
// (atomically). Sets PageStatus and PagePath; false with `error` ("cannot
// write PATH: REASON") when the page could not be written, which loses
// nothing else.
bool WriteScorePage(Scores& scores, std::string_view host, std::string_view code, const std::string& dir,
                    std::string& error);

// Copies the regular files of `from` into `to` (made when missing). False
// with `error` when one could not be copied; a missing `from` has nothing to copy.
bool CopyPagePictures(const std::string& from, const std::string& to, std::string& error);

}  // namespace kelvarn

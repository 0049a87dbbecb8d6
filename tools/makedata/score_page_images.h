#pragma once
// The pictures the score page (Scores.html, which the game writes into the
// data folder beside them) shows from its img/ folder: the head, the send
// buttons and the difficulty and game-type icons.
#include <string>
#include <vector>

#include "pictures.h"

namespace kelvarn::makedata {

struct NamedFile {
  std::string Name;  // file name inside img/
  std::vector<uint8_t> Bytes;
};

// Made from the game's own pictures ("Score" gives the icons).
std::vector<NamedFile> MakeScorePageImages(const std::vector<NamedPicture>& pictures);

}  // namespace kelvarn::makedata

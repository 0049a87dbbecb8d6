// makedata --out DIR [--preview DIR] [--only pdata|mdata|m2data]: writes pdata.dat,
// mdata.dat and m2data.dat (or only the one named), and with --preview every
// picture as PNG with a contact sheet and a mock game frame. With the pictures
// come the score page's (img/) and the desktop icons (icons/hicolor/).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app_icon.h"
#include "assets/archive.h"
#include "makedata.h"
#include "pictures.h"
#include "score_page_images.h"

using namespace kelvarn;
using namespace kelvarn::makedata;

static void WriteArchive(const std::string& path, const std::vector<DataEntry>& entries) {
  ArchiveWriter writer;
  for (const auto& e : entries) writer.Add(e.Name, e.Bytes);
  writer.Write(path);
}

// The score page's pictures go into img/ beside the data files, where the game writes the page.
static void WriteScorePageImages(const std::string& out, const std::vector<NamedPicture>& pictures) {
  const std::filesystem::path dir = std::filesystem::path(out) / "img";
  std::filesystem::create_directories(dir);
  for (const NamedFile& f : MakeScorePageImages(pictures)) {
    std::ofstream file(dir / f.Name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(f.Bytes.data()), static_cast<std::streamsize>(f.Bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + (dir / f.Name).string());
  }
}

int main(int argc, char** argv) {
  std::string out = ".";
  std::string preview;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc) {
      preview = argv[++i];
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: makedata [--out DIR] [--preview DIR] [--only pdata|mdata|m2data]\n");
      return 2;
    }
  }
  if (!only.empty() && only != "pdata" && only != "mdata" && only != "m2data") {
    std::fprintf(stderr, "makedata: --only takes pdata, mdata or m2data\n");
    return 2;
  }
  try {
    if (only.empty() || only == "pdata" || !preview.empty()) {
      const std::vector<NamedPicture> pictures = MakePictures(kSeed);
      if (!preview.empty()) WritePicturePreviews(pictures, preview);
      if (only.empty() || only == "pdata") {
        WriteArchive(out + "/pdata.dat", EncodePictures(pictures));
        WriteScorePageImages(out, pictures);
        WriteAppIcons(out + "/icons");
      }
    }
    if (only.empty() || only == "mdata") WriteArchive(out + "/mdata.dat", MakeSoundEntries(kSeed));
    if (only.empty() || only == "m2data") WriteArchive(out + "/m2data.dat", MakeMusicEntries(kSeed));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "makedata: %s\n", e.what());
    return 1;
  }
  return 0;
}

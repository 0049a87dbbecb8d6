// Draws every picture of the manifest and encodes it as the game reads it.
#include <stdexcept>

#include "assets/manifest.h"
#include "encode.h"
#include "pictures.h"
#include "painters.h"

namespace kelvarn::makedata {

// Each frame is drawn on a fresh canvas of one cell, and its colour goes to row 0 and its mask to
// row CellHeight at x = f * CellWidth, giving the colour-over-mask layout.
Picture24 PaintSheet(const PictureInfo& info, const FramePainter& draw) {
  Picture24 out = MakePicture(info.Width, info.Height);
  for (int32_t f = 0; f < info.Frames; ++f) {
    Canvas c(info.CellWidth, info.CellHeight);
    draw(c.Cr(), f, info.CellWidth, info.CellHeight);
    PutColourAndMask(out, c, f * info.CellWidth, 0, f * info.CellWidth, info.CellHeight);
  }
  return out;
}

Picture24 PaintPicture(const PictureInfo& info, uint64_t seed) {
  Picture24 out;
  // The || chain stops at the first painter that claims the key, so the order decides which family
  // wins and later painters are not called.
  const bool painted = PaintAircraft(info, seed, out) || PaintCraft(info, seed, out) ||
                       PaintOrdnance(info, seed, out) || PaintEffects(info, seed, out) ||
                       PaintInterface(info, seed, out) || PaintScreens(info, seed, out) ||
                       PaintBackdrop(info, seed, out);
  if (!painted) throw std::runtime_error(std::string("no painter for picture \"") + info.Key + "\"");
  // The check catches a painter that drew at its own size rather than the manifest's, and the
  // error names both sizes.
  if (out.Width != info.Width || out.Height != info.Height)
    throw std::runtime_error(std::string("picture \"") + info.Key + "\" drawn at " + std::to_string(out.Width) +
                             "x" + std::to_string(out.Height) + ", expected " + std::to_string(info.Width) + "x" +
                             std::to_string(info.Height));
  return out;
}

std::vector<NamedPicture> MakePictures(uint64_t seed) {
  std::vector<NamedPicture> pictures;
  // Every picture gets the same seed, so the painters vary their output per key themselves, for
  // example through Random(seed, key).
  for (const PictureInfo& info : PictureManifest()) pictures.push_back({info.Key, PaintPicture(info, seed)});
  return pictures;
}

std::vector<DataEntry> EncodePictures(const std::vector<NamedPicture>& pictures) {
  std::vector<DataEntry> entries;
  for (const auto& p : pictures) {
    const PictureInfo* info = FindPicture(p.Name);
    // Names that FindPicture does not find fall back to BMP, and JPEG is written at quality 92.
    const bool jpeg = info && info->Encoding == PictureEncoding::Jpeg;
    entries.push_back({p.Name, jpeg ? EncodeJpeg(p.Picture, 92) : EncodeBmp24(p.Picture)});
  }
  return entries;
}

std::vector<DataEntry> MakePictureEntries(uint64_t seed) { return EncodePictures(MakePictures(seed)); }

}  // namespace kelvarn::makedata

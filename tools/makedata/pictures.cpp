// Draws every picture of the manifest and encodes it as the game reads it.
#include <stdexcept>

#include "assets/manifest.h"
#include "encode.h"
#include "pictures.h"
#include "painters.h"

namespace kelvarn::makedata {

Picture24 PaintSheet(const PictureSpec& spec, const FramePainter& draw) {
  Picture24 out = MakePicture(spec.Width, spec.Height);
  for (int32_t f = 0; f < spec.Frames; ++f) {
    Canvas c(spec.CellWidth, spec.CellHeight);
    draw(c.Cr(), f, spec.CellWidth, spec.CellHeight);
    PutColourAndMask(out, c, f * spec.CellWidth, 0, f * spec.CellWidth, spec.CellHeight);
  }
  return out;
}

Picture24 PaintPicture(const PictureSpec& spec, uint64_t seed) {
  Picture24 out;
  const bool painted = PaintAircraft(spec, seed, out) || PaintCraft(spec, seed, out) ||
                       PaintOrdnance(spec, seed, out) || PaintEffects(spec, seed, out) ||
                       PaintInterface(spec, seed, out) || PaintScreens(spec, seed, out) ||
                       PaintBackdrop(spec, seed, out);
  if (!painted) throw std::runtime_error(std::string("no painter for picture \"") + spec.Key + "\"");
  if (out.Width != spec.Width || out.Height != spec.Height)
    throw std::runtime_error(std::string("picture \"") + spec.Key + "\" drawn at " + std::to_string(out.Width) +
                             "x" + std::to_string(out.Height) + ", expected " + std::to_string(spec.Width) + "x" +
                             std::to_string(spec.Height));
  return out;
}

std::vector<NamedPicture> MakePictures(uint64_t seed) {
  std::vector<NamedPicture> pictures;
  for (const PictureSpec& spec : PictureManifest()) pictures.push_back({spec.Key, PaintPicture(spec, seed)});
  return pictures;
}

std::vector<DataEntry> EncodePictures(const std::vector<NamedPicture>& pictures) {
  std::vector<DataEntry> entries;
  for (const auto& p : pictures) {
    const PictureSpec* spec = FindPicture(p.Name);
    const bool jpeg = spec && spec->Encoding == PictureEncoding::Jpeg;
    entries.push_back({p.Name, jpeg ? EncodeJpeg(p.Picture, 92) : EncodeBmp24(p.Picture)});
  }
  return entries;
}

std::vector<DataEntry> MakePictureEntries(uint64_t seed) { return EncodePictures(MakePictures(seed)); }

}  // namespace kelvarn::makedata

/*
 * Builds the image files for the score page: a painted head banner, three send-button images and
 * eight square icons cut from the "Score" picture. Head and SendButton each draw on a cairo Canvas
 * and copy it into a Picture24, which MakeScorePageImages encodes as JPEG at quality 92. The icons
 * are cropped straight from the picture and encoded as GIF. MakeScorePageImages throws if no
 * picture is named "Score".
 */
#include "score_page_images.h"

#include <stdexcept>

#include "art.h"
#include "encode.h"
#include "style.h"

namespace kelvarn::makedata {

namespace {

// Side of each square icon, and also the step between difficulty icons.
constexpr int kIcon = 36;

// Linear search where the first match wins. It throws when the name is missing rather than writing
// files without icons.
const Picture24& FindPicture(const std::vector<NamedPicture>& pictures, const std::string& name) {
  for (const NamedPicture& p : pictures)
    if (p.Name == name) return p.Picture;
  throw std::runtime_error("no picture " + name + " for the score page");
}

// Copies the w×h block at (x0, y0) byte for byte, 3 bytes per pixel, with no clipping, so the
// caller keeps the block inside from.
Picture24 Crop(const Picture24& from, int32_t x0, int32_t y0, int32_t w, int32_t h) {
  Picture24 out = MakePicture(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) out.Row(y)[3 * x + c] = from.Row(y0 + y)[3 * (x0 + x) + c];
  return out;
}

Picture24 Head() {
  Canvas canvas(609, 116);
  cairo_t* cr = canvas.Cr();
  style::SteelPanel(cr, 0, 0, 609, 116, 14);
  SelectFont(cr, Font::SansBold, 54);
  // 304.5 is half of the 609-px width, so the title is centred.
  TextFancy(cr, "KELVARN", 304.5, 66, Hex(0xe8f6ff), Hex(0x7ac8ff), Hex(0x0a1a2a), 3);
  SelectFont(cr, Font::SansBold, 18);
  SetColour(cr, style::kAmber);
  TextCentred(cr, "BEST SCORES", 304.5, 96);
  Picture24 out = MakePicture(609, 116);
  PutOpaque(out, canvas, 0, 0, false);
  return out;
}

Picture24 SendButton(style::ButtonLook look) {
  Canvas canvas(111, 38);
  cairo_t* cr = canvas.Cr();
  SetColour(cr, Hex(0xffffff));  // the page is white behind the button
  cairo_paint(cr);
  style::ButtonPlate(cr, 0, 0, 111, 38, look);
  // 55.5 is half of the 111-px width.
  style::ButtonLabel(cr, "SEND SCORE", 55.5, 0, 38, look, 13);
  Picture24 out = MakePicture(111, 38);
  PutOpaque(out, canvas, 0, 0, false);
  return out;
}

}  // namespace

std::vector<NamedFile> MakeScorePageImages(const std::vector<NamedPicture>& pictures) {
  std::vector<NamedFile> files;
  files.push_back({"scorehead.jpg", EncodeJpeg(Head(), 92)});
  files.push_back({"sendscore.jpg", EncodeJpeg(SendButton(style::ButtonLook::Normal), 92)});
  files.push_back({"sendout.jpg", EncodeJpeg(SendButton(style::ButtonLook::Normal), 92)});
  files.push_back({"sendover.jpg", EncodeJpeg(SendButton(style::ButtonLook::Highlight), 92)});
  // The icons of the scores screen: difficulty d at x 36 d, game types at 216, 180, 144, 252.
  const Picture24& icons = FindPicture(pictures, "Score");
  // Skill k writes difficulty(k + 1).gif from x 36k: skill 2 gives difficulty3.gif from x 72.
  for (int skill = 0; skill < 4; ++skill)
    files.push_back({"difficulty" + std::to_string(skill + 1) + ".gif",
                     EncodeGif(Crop(icons, kIcon * skill, 0, kIcon, kIcon))});
  // The page numbers the game types 3, 2, 1, 4 for types 0, 1, 2, 3.
  constexpr int kPageNumber[4] = {3, 2, 1, 4};
  constexpr int kIconX[4] = {216, 180, 144, 252};
  // Type 1 writes type2.gif from the icon at x 180, ending at x 216.
  for (int type = 0; type < 4; ++type)
    files.push_back({"type" + std::to_string(kPageNumber[type]) + ".gif",
                     EncodeGif(Crop(icons, kIconX[type], 0, kIcon, kIcon))});
  return files;
}

}  // namespace kelvarn::makedata

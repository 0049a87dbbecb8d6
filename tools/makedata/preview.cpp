// Preview PNGs of the generated pictures, so that a person can look at them:
// one per picture, a contact sheet of all, and a mock game frame.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "art.h"
#include "encode.h"
#include "pictures.h"

namespace kelvarn::makedata {

// Writes one PNG per picture into dir, then the contact sheet, then two scene frames;
// create_directories runs first so that every write has a folder.
void WritePicturePreviews(const std::vector<NamedPicture>& pictures, const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const auto& p : pictures) WritePng(p.Picture, dir + "/" + p.Name + ".png");

  // Contact sheet: every picture scaled into a labelled tile on a checkered ground.
  constexpr int32_t kTileW = 260, kTileH = 150, kColumns = 8;
  // Ceiling division so a part-filled last row still gets space: 17 pictures give (17 + 7) / 8 = 3
  // rows, and no pictures give 0 rows.
  const int32_t rows = static_cast<int32_t>((pictures.size() + kColumns - 1) / kColumns);
  Canvas sheet(kTileW * kColumns, kTileH * rows);
  cairo_t* cr = sheet.Cr();
  // One dark colour fills the whole sheet as the ground behind the tiles.
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto& pic = pictures[i].Picture;
    // Tile origin from the index: i = 10 is column 2, row 1, so (520, 150).
    const double x0 = static_cast<double>(i % kColumns) * kTileW, y0 = static_cast<double>(i / kColumns) * kTileH;
    Canvas img(pic.Width, pic.Height);
    {
      unsigned char* data = cairo_image_surface_get_data(img.Surface());
      const int stride = cairo_image_surface_get_stride(img.Surface());
      for (int32_t y = 0; y < pic.Height; ++y)
        for (int32_t x = 0; x < pic.Width; ++x) {
          const uint8_t* s = pic.Row(y) + x * 3;
          // Each picture pixel is 3 bytes, read here with s[2] as the top colour byte and s[0] as
          // the lowest. They are packed into one opaque native-endian word, which is the layout of
          // cairo's ARGB32.
          const uint32_t v = 0xff000000u | (uint32_t{s[2]} << 16) | (uint32_t{s[1]} << 8) | s[0];
          // Rows are addressed by cairo's stride, which can be wider than 4 × width.
          std::memcpy(data + static_cast<size_t>(y) * stride + x * 4, &v, 4);
        }
      // Cairo must be told that its pixels were written directly before the surface is used as a
      // source.
      cairo_surface_mark_dirty(img.Surface());
    }
    // Fits the picture into the tile, leaving 4 px at the sides and 24 px below for the label, and
    // never enlarges beyond 2×. For a 100×50 picture this gives min(2.52, 2.52, 2) = 2; for
    // 800×600 it gives 0.21.
    const double k = std::min({(kTileW - 8.0) / pic.Width, (kTileH - 24.0) / pic.Height, 2.0});
    // The save and restore keep the translate and scale from reaching the label drawn afterwards.
    cairo_save(cr);
    cairo_translate(cr, x0 + 4, y0 + 4);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img.Surface(), 0, 0);
    // Nearest-pixel sampling keeps enlarged pixels sharp, while GOOD smooths pictures that are
    // shrunk.
    cairo_pattern_set_filter(cairo_get_source(cr), k >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    SelectFont(cr, Font::Sans, 11);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    TextLeft(cr, pictures[i].Name + " " + std::to_string(pic.Width) + "x" + std::to_string(pic.Height), x0 + 4,
             y0 + kTileH - 6);
  }
  // Cairo paints on the canvas, but WritePng takes a Picture24, so the sheet is copied across.
  Picture24 out = MakePicture(sheet.Width(), sheet.Height());
  PutOpaque(out, sheet, 0, 0, false);
  WritePng(out, dir + "/contact.png");
  WriteScenePreview(pictures, 1, dir + "/scene1.png");
  WriteScenePreview(pictures, 2, dir + "/scene2.png");
}

}  // namespace kelvarn::makedata

#include "render/png_writer.h"

#include <png.h>

#include <string_view>
#include <vector>

#include "base/file_write.h"

namespace kelvarn {

namespace {

// libpng hands the encoded bytes here; the file is written whole afterwards,
// so that a write error is seen with its reason.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// An encoding fault is reported by the caller, not printed by libpng.
void QuietWarning(png_structp, png_const_charp) {}

// Encodes the rows into `png`; false when libpng fails. Only plain C data
// live in this frame, so the long jump out of libpng skips no destructor.
bool EncodeRows(png_structp png, png_infop info, const uint8_t* rgb, int32_t w, int32_t h,
                std::vector<uint8_t>* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendPngBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < h; ++y) png_write_row(png, rgb + static_cast<size_t>(y) * w * 3);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WriteSurfacePng(const Surface& surface, const std::string& path, std::string& error) {
  const int32_t w = surface.Width(), h = surface.Height();
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      surface.ColourAt(x, y, p[0], p[1], p[2]);
    }

  std::vector<uint8_t> encoded;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, QuietWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool ok = png && info && EncodeRows(png, info, rgb.data(), w, h, &encoded);
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    error = "cannot encode the picture for " + path;
    return false;
  }
  std::string reason;
  if (WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()), reason))
    return true;
  error = "cannot write " + path + ": " + reason;
  return false;
}

}  // namespace kelvarn
